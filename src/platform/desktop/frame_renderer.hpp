#pragma once

// Executes the engine's draw list on an SDL renderer: rounded panels with soft shadows and a
// pressed look, the content's pictures and shapes, text, and clip rectangles, in list order. The engine's
// y axis grows upwards from the lower-left corner; SDL's grows downwards from the top.

#include "platform/desktop/shape_textures.hpp"
#include "platform/desktop/sprite_cache.hpp"
#include "platform/desktop/text_painter.hpp"
#include "view/draw_list.hpp"

#include <filesystem>
#include <optional>
#include <set>
#include <string>
#include <vector>

namespace ww::desktop {

class FrameRenderer {
public:
    // Throws std::runtime_error naming the emoji font (for emoji inside texts) when it cannot be opened.
    FrameRenderer(SDL_Renderer* renderer, const std::string& textFont, const std::string& boldFont,
                  const std::string& emojiFont, const std::filesystem::path& contentDir);

    // Draws one list over what is there; `height` is the screen's, for flipping y. With `within`,
    // only the pixels inside it are touched.
    void Draw(const view::DrawList& list, int height, const SDL_Rect* within = nullptr);
    // The window pixels a command can touch, shadow and pressed drop included; empty for none.
    static SDL_Rect Reach(const view::DrawCommand& command, int height);
    // Once per drawn frame, after the last list.
    void EndFrame() {
        text_.EndFrame();
        sprites_.EndFrame();
        shapes_.EndFrame();
    }

    TextPainter& text() { return text_; }

private:
    static SDL_FRect Flip(const view::Rect& r, int height);
    static ShadowShape ShadowOf(const view::FillRect& fill, const SDL_Rect& panel);
    void Fill(const view::FillRect& fill);
    void Picture(const view::DrawImage& image);
    void RoundedRect(const SDL_FRect& r, float radius, SDL_Color color);
    static SDL_Rect Pixels(const SDL_FRect& r);
    void Clip(const view::Rect* push);

    SDL_Renderer* renderer_;
    SpriteCache sprites_;
    FontPtr emojiFont_; // before text_, which draws the emoji inside texts with it
    TextPainter text_;
    ShapeTextures shapes_;
    int height_ = 0;
    std::optional<SDL_Rect> within_; // the outermost clip of this drawing
    std::vector<SDL_Rect> clips_;
    std::set<std::string> unknownShapes_;
};

} // namespace ww::desktop
