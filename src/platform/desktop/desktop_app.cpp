#include "platform/desktop/desktop_app.hpp"

#include "platform/desktop/data_folder.hpp"
#include "platform/desktop/frame_pacing.hpp"
#include "platform/desktop/stand_in_words.hpp"
#include "shell/game_boot.hpp"
#include "shell/main_controller.hpp"
#include "view/backdrop.hpp"
#include "view/content_loader.hpp"

#include <cmath>
#include <cstdlib>
#include <fstream>
#include <random>
#include <sstream>

namespace ww::desktop {

namespace {

// Tab and Shift+Tab, the arrows, Enter and Space move the focus ring and press; a held Enter
// presses once.
std::optional<view::FocusKey> FocusKeyOf(SDL_Keycode key, Uint16 mod, bool repeat) {
    // Only Tab looks at the modifiers, and only a press looks at the repeat flag, so a held arrow
    // or Tab keeps walking the ring.
    switch (key) {
    case SDLK_TAB:
        return (mod & KMOD_SHIFT) ? view::FocusKey::Previous : view::FocusKey::Next;
    case SDLK_LEFT:
        return view::FocusKey::Left;
    case SDLK_RIGHT:
        return view::FocusKey::Right;
    case SDLK_UP:
        return view::FocusKey::Up;
    case SDLK_DOWN:
        return view::FocusKey::Down;
    case SDLK_RETURN:
    case SDLK_KP_ENTER:
    case SDLK_SPACE:
        if (repeat) return std::nullopt;
        return view::FocusKey::Press;
    default:
        return std::nullopt;
    }
}

} // namespace

std::string WindowTitle(double timeScale) {
    // Any other scale is named, a slowed clock too: 0.5 gives "Wildwend (time x 0.5)".
    if (timeScale == 1) return "Wildwend";
    std::ostringstream scale;
    scale << timeScale; // 60, 2.5, 0.5: no trailing zeros
    return "Wildwend (time x " + scale.str() + ")";
}

DesktopApp::DesktopApp(const LaunchOptions& options)
    : options_(options),
      dataFolder_(DataFolder(options.dataDir, std::getenv("XDG_DATA_HOME"), std::getenv("HOME"))),
      clock_(options.timeScale), random_(options.seed.value_or(std::random_device{}())) {
    // The folder has to exist before it can be locked, and be locked before anything below opens a
    // file in it.
    MakeDataFolder(dataFolder_);
    lock_ = std::make_unique<platform::FolderLock>(dataFolder_); // before the log opens
    log_ = std::make_unique<platform::HeadlessLog>(dataFolder_ / "wildwend.log");
    files_ = std::make_unique<view::FolderFileStore>(dataFolder_);
    // The notifications keep this bare log pointer; log_ is declared before them, so it is also
    // destroyed after them.
    notifications_ = std::make_unique<DesktopNotifications>(log_.get());
    web_ = std::make_unique<XdgWebOpener>(log_.get());
    const std::vector<SoundDescription> sounds = LoadSounds(options.contentDir, *log_);

    window_ = std::make_unique<GameWindow>(WindowTitle(options.timeScale), options.size, options.contentDir);
    if (!window_->rendererChoice().empty()) log_->Write(window_->rendererChoice());
    audio_ = std::make_unique<MixerAudio>(sounds, log_.get());

    UseTheGamesWords(adverts_, purchases_);
    engine_ = std::make_unique<view::Engine>();
    // The engine gets bare pointers in a fixed order, so everything listed must be built by now
    // and stay alive as long as the engine uses it.
    engine_->services() = {&clock_,     &random_,    files_.get(),         log_.get(),
                           &adverts_,   &purchases_, notifications_.get(), web_.get(),
                           audio_.get()};
    engine_->prefersReducedMotion = options.reducedMotion;
    view::SetCurrent(engine_.get());
    // The engine needs the real screen size before the game boots on it. gameBooted_ is still
    // false, so this call lays nothing out.
    Resize();
    log_->Write("data folder " + dataFolder_.string());
    BootGame(*engine_, options.contentDir);
    gameBooted_ = true;
}

// The game is reset while its engine still exists, then the engine goes before the audio it points
// to. The other members follow in reverse order of declaration, which leaves the folder lock until
// after the window, files and log.
DesktopApp::~DesktopApp() {
    if (gameBooted_) ResetGame();
    engine_.reset(); // its sounds stop before the mixer closes
    audio_.reset();
}

void DesktopApp::Resize() {
    const ScreenSize size = window_->PixelSize();
    placement_ = view::PlaceScreen(size.width, size.height, options_.safeArea);
    engine_->screen() = placement_.screen;
    // The layout is in pixels of the screen it saw: lay it all out again for the new size.
    if (gameBooted_) MainController::LayOutScreenAgain();
}

// Called after each window event, so it does nothing unless the state really flips: losing focus
// and then being minimised pauses once, and a restored window without focus stays paused. A flip
// in either direction drops the touch in progress, because its release may have gone to another
// window.
void DesktopApp::UpdatePause() {
    const bool paused = minimised_ || !focused_;
    if (paused == engine_->paused()) return;
    touches_.Cancel();
    // With no finger followed, later motion or release of the old finger matches nothing and is
    // ignored.
    fingerId_ = -1;
    engine_->SetPaused(paused);
    audio_->SetPaused(paused);
}

// Window points count down from the top, the game's pixels up from the bottom. With 2 pixels to a
// point and a window 1600 pixels high, the point (100, 300) becomes (200, 1000) before the
// placement is applied.
view::Vector2 DesktopApp::ToScreen(float windowX, float windowY) const {
    const float scale = window_->PixelsPerPoint();
    return view::WindowToScreen(placement_,
                                {windowX * scale, float(window_->PixelSize().height) - windowY * scale});
}

void DesktopApp::Wheel(float windowX, float windowY, view::Vector2 notches) {
    // A stand-in in front takes no wheel, as it takes no touches; a paused game none at all.
    if (adverts_.showing() || purchases_.showing() || engine_->paused()) return;
    // On a screen 1000 pixels wide a notch is 100 pixels, so one notch away from the player (y =
    // 1) scrolls by -100.
    const float step = kWheelStep * float(engine_->screen().width);
    // Turning the wheel away brings the top of a list into view: the content moves down, as
    // under a finger dragged down.
    engine_->ScrollAt(ToScreen(windowX, windowY), {-notches.x * step, -notches.y * step});
}

// Empties the whole queue even after a quit event, which only clears the result.
bool DesktopApp::HandleEvents() {
    SDL_Event e;
    bool open = true;
    while (SDL_PollEvent(&e)) {
        // FrameSeconds measures from this moment. Window events count as well, so a window just
        // resized or uncovered runs at the quick rate for a while.
        if (e.type == SDL_MOUSEBUTTONDOWN || e.type == SDL_MOUSEBUTTONUP || e.type == SDL_MOUSEMOTION ||
            e.type == SDL_FINGERDOWN || e.type == SDL_FINGERUP || e.type == SDL_FINGERMOTION ||
            e.type == SDL_KEYDOWN || e.type == SDL_KEYUP || e.type == SDL_WINDOWEVENT)
            lastInput_ = std::chrono::steady_clock::now();
        switch (e.type) {
        case SDL_QUIT:
            open = false;
            break;
        case SDL_WINDOWEVENT:
            // Whatever happened to the window, the next frame is shown again in full.
            window_->Invalidate();
            // Focus and visibility are separate flags because their events come independently;
            // UpdatePause below combines them.
            switch (e.window.event) {
            case SDL_WINDOWEVENT_SIZE_CHANGED:
                Resize();
                break;
            case SDL_WINDOWEVENT_FOCUS_LOST:
                focused_ = false;
                break;
            case SDL_WINDOWEVENT_FOCUS_GAINED:
                focused_ = true;
                break;
            case SDL_WINDOWEVENT_MINIMIZED:
            case SDL_WINDOWEVENT_HIDDEN:
                minimised_ = true;
                break;
            case SDL_WINDOWEVENT_RESTORED:
            case SDL_WINDOWEVENT_MAXIMIZED:
            case SDL_WINDOWEVENT_SHOWN:
                minimised_ = false;
                break;
            default:
                break;
            }
            UpdatePause();
            break;
        case SDL_MOUSEBUTTONDOWN:
            // SDL also reports touches as mouse events under this id. They are skipped here and
            // below, since the finger events already carry them.
            if (e.button.which != SDL_TOUCH_MOUSEID && e.button.button == SDL_BUTTON_LEFT)
                touches_.Down(ToScreen(float(e.button.x), float(e.button.y)));
            break;
        case SDL_MOUSEMOTION:
            // While a finger is followed, the mouse must not drag that finger's touch about.
            if (e.motion.which != SDL_TOUCH_MOUSEID && fingerId_ < 0)
                touches_.Move(ToScreen(float(e.motion.x), float(e.motion.y)));
            break;
        case SDL_MOUSEBUTTONUP:
            if (e.button.which != SDL_TOUCH_MOUSEID && e.button.button == SDL_BUTTON_LEFT && fingerId_ < 0)
                touches_.Up(ToScreen(float(e.button.x), float(e.button.y)));
            break;
        case SDL_MOUSEWHEEL:
            if (e.wheel.which != SDL_TOUCH_MOUSEID) {
                // A flipped wheel reports its values with the opposite sign; this turns them back,
                // so Wheel sees one convention.
                const float flip = e.wheel.direction == SDL_MOUSEWHEEL_FLIPPED ? -1.0f : 1.0f;
                Wheel(float(e.wheel.mouseX), float(e.wheel.mouseY),
                      {e.wheel.preciseX * flip, e.wheel.preciseY * flip});
            }
            break;
        case SDL_FINGERDOWN:
        case SDL_FINGERMOTION:
        case SDL_FINGERUP: {
            // Finger positions are fractions of the window.
            const ScreenSize window = window_->PixelSize();
            // The fractions are multiplied by the size in pixels, so no points scale is needed
            // here. A finger at y = 0.25 in a window 1600 pixels high is 1200 pixels above the
            // bottom.
            const view::Vector2 p = view::WindowToScreen(
                placement_, {e.tfinger.x * float(window.width), (1 - e.tfinger.y) * float(window.height)});
            // A finger is taken up only when neither another finger nor the mouse holds the touch.
            // Further fingers are ignored until the followed one lifts.
            if (e.type == SDL_FINGERDOWN && fingerId_ < 0 && !touches_.held()) {
                fingerId_ = long(e.tfinger.fingerId);
                touches_.Down(p);
            } else if (long(e.tfinger.fingerId) == fingerId_) {
                if (e.type == SDL_FINGERMOTION) {
                    touches_.Move(p);
                } else if (e.type == SDL_FINGERUP) {
                    touches_.Up(p);
                    fingerId_ = -1;
                }
            }
            break;
        }
        case SDL_KEYDOWN:
        case SDL_KEYUP:
            // Back is kept as a state rather than queued like the focus keys; FrameSeconds reads
            // it too and stays quick while it is held.
            if (e.key.keysym.sym == SDLK_ESCAPE || e.key.keysym.sym == SDLK_BACKSPACE ||
                e.key.keysym.sym == SDLK_AC_BACK)
                backHeld_ = e.type == SDL_KEYDOWN;
            if (e.type == SDL_KEYDOWN)
                if (const auto key = FocusKeyOf(e.key.keysym.sym, e.key.keysym.mod, e.key.repeat != 0))
                    focusKeys_.push_back(*key);
            break;
        default:
            break;
        }
    }
    return open;
}

void DesktopApp::Frame(double dt) {
    const view::Screen& screen = engine_->screen();
    const std::optional<view::Touch> touch = touches_.Sample();
    const view::InputState input =
        standInRouting_.Route(adverts_, purchases_, *engine_, touch, backHeld_, std::move(focusKeys_));
    // A moved-from vector has no promised contents, so it is emptied before new keys are added.
    // Keys pressed during a pause are dropped here too and do not reach the engine later.
    focusKeys_.clear();
    if (!engine_->paused()) {
        engine_->Frame(dt, input);
        // The advert's countdown waits while the game is in the background, as a video would.
        adverts_.Tick(dt);
        purchases_.Tick();
    }
    standInRouting_.Follow(adverts_, purchases_, *engine_); // one that came up takes the ring now
    // Outside the pause check on purpose of timing: notifications come due by the clock even while
    // the window is in the background.
    notifications_->Fire(clock_.Now());
    web_->Reap();
    engine_->TakeAnnouncements(); // no screen reader is reached from the window
    audio_->Follow(*engine_);

    const view::DrawList& game = engine_->BuildDrawList();
    overlay_.Clear();
    adverts_.Draw(overlay_, screen);
    purchases_.Draw(overlay_, screen);
    standInRouting_.DrawRing(overlay_, adverts_, purchases_, screen);
    if (engine_->paused()) {
        const float w = float(screen.width), h = float(screen.height);
        overlay_.commands.push_back(
            view::FillRect{{0, 0, w, h}, {0.1f, 0.07f, 0.05f, 0.35f}, 0, false, false});
        view::DrawText label;
        label.rect = {0, h * 0.45f, w, h * 0.1f};
        label.runs = {view::TextRun{"Paused", true, std::nullopt}};
        label.fontSize = w / 10;
        label.color = {1.0f, 0.96f, 0.9f, 1};
        overlay_.commands.push_back(std::move(label));
    }
    const ScreenSize window = window_->PixelSize();
    window_->Draw(
        view::InWindow(*engine_, placement_, window.width, window.height, game, true, windowGame_),
        &view::InWindow(*engine_, placement_, window.width, window.height, overlay_, false, windowOverlay_));
    // The window's count of drawn frames moves only when something was drawn; an unchanged count
    // lets FrameSeconds choose the slow rate.
    lastFrameChanged_ = window_->drawnFrames() != drawnBefore_;
    drawnBefore_ = window_->drawnFrames();
}

// Uses the steady clock, so the game's time scale does not alter the pace. A finger resting
// without moving still counts as following.
double DesktopApp::FrameSeconds() const {
    const double sinceInput =
        std::chrono::duration<double>(std::chrono::steady_clock::now() - lastInput_).count();
    return FramePacing::FrameSeconds(sinceInput, touches_.held() || backHeld_, lastFrameChanged_);
}

// With a frame of 1/30 second and 0.010 spent, 0.0233 is left and the wait is 23 ms. Rounding down
// avoids waiting past the due time, and less than a millisecond becomes no wait.
void DesktopApp::WaitForNextFrame(double spent) const {
    const double left = FrameSeconds() - spent;
    if (left <= 0) return;
    // Leaves the event in the queue for the next frame's HandleEvents.
    SDL_WaitEventTimeout(nullptr, int(left * 1000));
}

} // namespace ww::desktop
