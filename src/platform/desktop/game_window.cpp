/*
 * Paints the draw lists into a kept texture and sends that texture to the window only when
 * something changed. Draw compares the new lists with the last painted ones and repaints the whole
 * picture, the differing areas or nothing; Present copies the texture to the back buffer and shows
 * it. The flag changed_ links the two: Draw and Invalidate set it, Present clears it. Where no
 * target texture can be made, Draw paints straight into the window each time and ShowPicture does
 * nothing. ReadPixels and SavePng read the back buffer, so they belong between Draw and Present.
 */
#include "platform/desktop/game_window.hpp"

#include "platform/desktop/damaged_area.hpp"
#include "platform/desktop/renderer_choice.hpp"

#include <SDL_image.h>

namespace ww::desktop {

namespace {
const SDL_Color kBackdrop{250, 236, 214, 255}; // warm paper behind everything
}

GameWindow::GameWindow(const std::string& title, ScreenSize size, const std::filesystem::path& contentDir) {
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0"); // fingers are read as fingers, not twice
    // A click that brings the window into focus also counts as a click in the game.
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    // Without a GPU (the software renderer), SDL would put the window's pixels on screen through
    // Mesa's software GL: slower than the plain shared-memory image, and ~100 MB more. The
    // environment's SDL_FRAMEBUFFER_ACCELERATION still wins.
    SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    if (SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0)
        throw NoWindow(std::string("cannot open a display (is DISPLAY set? try xvfb-run -a): ") +
                       SDL_GetError());
    if (TTF_WasInit() == 0 && TTF_Init() != 0)
        throw std::runtime_error(std::string("SDL_ttf: ") + TTF_GetError());
    window_.reset(SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, size.width,
                                   size.height, SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI));
    if (!window_) throw NoWindow(std::string("cannot open a window: ") + SDL_GetError());
    SDL_SetWindowMinimumSize(window_.get(), 240, 400);
    renderer_.reset(CreateFittingRenderer(window_.get(), &rendererChoice_));
    if (!renderer_) throw NoWindow(std::string("cannot draw in the window: ") + SDL_GetError());
    frames_ = std::make_unique<FrameRenderer>(renderer_.get(), WW_TEXT_FONT, WW_BOLD_FONT, WW_EMOJI_FONT,
                                              contentDir);
}

GameWindow::~GameWindow() {
    // The frame renderer keeps a font open, and fonts have to be closed before TTF_Quit.
    frames_.reset();
    renderer_.reset();
    window_.reset();
    if (TTF_WasInit()) TTF_Quit();
    SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
}

ScreenSize GameWindow::PixelSize() const {
    int w = 0, h = 0;
    SDL_GetRendererOutputSize(renderer_.get(), &w, &h);
    return {w, h};
}

float GameWindow::PixelsPerPoint() const {
    int points = 0, h = 0;
    SDL_GetWindowSize(window_.get(), &points, &h);
    // An 800 pixel wide surface in a window 400 points wide gives 2; a window reporting no width
    // gives 1, which avoids dividing by zero.
    return points > 0 ? float(PixelSize().width) / float(points) : 1.0f;
}

void GameWindow::SetTitle(const std::string& title) {
    SDL_SetWindowTitle(window_.get(), title.c_str());
}

// Paints into whichever target is set: the kept picture, or the window itself when there is none.
// The overlay comes second, so it lies on top.
void GameWindow::Paint(const view::DrawList& game, const view::DrawList* overlay, const SDL_Rect* within) {
    SDL_Renderer* r = renderer_.get();
    SDL_SetRenderDrawColor(r, kBackdrop.r, kBackdrop.g, kBackdrop.b, kBackdrop.a);
    if (within) { // clearing ignores the clip: only the damaged part is filled
        // Without blending the backdrop replaces the old pixels outright; blending is then set
        // back for what follows.
        SDL_SetRenderDrawBlendMode(r, SDL_BLENDMODE_NONE);
        SDL_RenderFillRect(r, within);
        SDL_SetRenderDrawBlendMode(r, SDL_BLENDMODE_BLEND);
    } else {
        SDL_RenderClear(r);
    }
    const int height = PixelSize().height;
    frames_->Draw(game, height, within);
    if (overlay) frames_->Draw(*overlay, height, within);
}

void GameWindow::Draw(const view::DrawList& game, const view::DrawList* overlay) {
    static const view::DrawList kNothing;
    // A missing overlay is compared as an empty list, so one that appears or goes away shows up as
    // a difference.
    const view::DrawList& over = overlay ? *overlay : kNothing;
    const ScreenSize size = PixelSize();
    // A new texture holds nothing usable, so havePicture_ is cleared and the whole picture is
    // painted, even if the lists are unchanged.
    if (!picture_ || !(pictureSize_ == size)) {
        picture_.reset(SDL_CreateTexture(renderer_.get(), SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET,
                                         size.width, size.height));
        pictureSize_ = size;
        havePicture_ = false;
    }
    if (!picture_) { // a renderer without target textures draws every frame
        Paint(game, overlay, nullptr);
        frames_->EndFrame();
        ++drawn_;
        changed_ = true;
        return;
    }
    constexpr size_t kMostAreas = 6;
    // No value means the whole picture has to be painted; an empty vector means nothing differs
    // and the picture stays as it is.
    std::optional<std::vector<SDL_Rect>> damage;
    if (havePicture_) {
        damage = DamagedAreas(game, lastGame_, size.height, kMostAreas);
        // Both lists need usable areas: if either comparison gives no value, the whole picture is
        // painted.
        if (const auto more =
                damage ? DamagedAreas(over, lastOverlay_, size.height, kMostAreas) : std::nullopt) {
            damage->insert(damage->end(), more->begin(), more->end());
            const SDL_Rect screen{0, 0, size.width, size.height};
            // Cuts each area to the screen: one 20 wide at x = -10 becomes 10 wide at x = 0, and
            // one wholly outside becomes empty.
            for (SDL_Rect& area : *damage)
                if (!SDL_IntersectRect(&area, &screen, &area)) area = {0, 0, 0, 0};
            MergeAreas(*damage, kMostAreas);
        } else {
            damage.reset();
        }
    }
    if (!damage || !damage->empty()) {
        SDL_SetRenderTarget(renderer_.get(), picture_.get());
        if (!damage) {
            Paint(game, overlay, nullptr);
        } else {
            for (const SDL_Rect& area : *damage)
                Paint(game, overlay, &area);
            ++partly_;
        }
        frames_->EndFrame();
        ++drawn_;
        changed_ = true;
        SDL_SetRenderTarget(renderer_.get(), nullptr);
        // These must match what picture_ shows, as the next Draw works out its damage from them.
        lastGame_ = game;
        lastOverlay_ = over;
        havePicture_ = true;
    }
}

void GameWindow::ShowPicture() {
    if (!picture_) return; // drawn straight into the window already
    SDL_SetTextureBlendMode(picture_.get(), SDL_BLENDMODE_NONE);
    SDL_RenderCopy(renderer_.get(), picture_.get(), nullptr, nullptr);
}

void GameWindow::Present() {
    if (!changed_) return;
    ShowPicture();
    SDL_RenderPresent(renderer_.get());
    changed_ = false;
}

SurfacePtr GameWindow::ReadPixels() {
    // The back buffer may not hold the last drawing, since Draw paints into the texture, so the
    // picture is copied there before reading.
    ShowPicture();
    const ScreenSize size = PixelSize();
    SurfacePtr surface(
        SDL_CreateRGBSurfaceWithFormat(0, size.width, size.height, 32, SDL_PIXELFORMAT_RGBA32));
    if (!surface) return nullptr;
    if (SDL_RenderReadPixels(renderer_.get(), nullptr, SDL_PIXELFORMAT_RGBA32, surface->pixels,
                             surface->pitch) != 0)
        return nullptr;
    return surface;
}

bool GameWindow::SavePng(const std::filesystem::path& file, std::string* error) {
    SurfacePtr pixels = ReadPixels();
    if (!pixels) {
        if (error) *error = std::string("cannot read the window: ") + SDL_GetError();
        return false;
    }
    if (IMG_SavePNG(pixels.get(), file.string().c_str()) != 0) {
        if (error) *error = "cannot write " + file.string() + ": " + IMG_GetError();
        return false;
    }
    return true;
}

} // namespace ww::desktop
