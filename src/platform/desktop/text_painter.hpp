#pragma once

// Text runs drawn with DejaVu Sans (regular and bold). A laid-out text becomes one texture, kept
// while it is drawn frame after frame and dropped a while after it stops being drawn.

#include "platform/desktop/sdl_handles.hpp"
#include "view/text_layout.hpp"

#include <map>
#include <string>
#include <unordered_map>
#include <vector>

namespace ww::desktop {

// The only size the colour emoji bitmaps of texts come in.
inline constexpr int kEmojiBitmapSize = 109;

class TextPainter : public view::FontMetrics {
public:
    // Throws std::runtime_error naming a font file that cannot be opened. Characters the text
    // font lacks are drawn from `emoji` (the colour emoji font at its bitmap size) when it has them.
    TextPainter(SDL_Renderer* renderer, const std::string& regularFont, const std::string& boldFont,
                TTF_Font* emoji);

    // `target` is the text's rectangle in window pixels (origin top-left).
    void Draw(const view::DrawText& text, const SDL_FRect& target);
    // Drops the textures not drawn for a while.
    void EndFrame();

    float Width(std::string_view text, bool bold, int size) override;
    float LineHeight(int size) override;
    size_t cachedTexts() const { return cache_.size(); }

private:
    struct Cached {
        TexturePtr texture;
        int width = 0;
        int height = 0;
        long lastUsed = 0;
    };
    // A word in pieces: text of the text font, or emoji drawn from the emoji font.
    struct Segment {
        std::string text;
        bool emoji = false;
    };
    TTF_Font* Font(bool bold, int size);
    const std::vector<Segment>& Segments(std::string_view word);
    float EmojiScale(int size) const;
    void DrawWord(SDL_Surface* canvas, const view::PlacedWord& word, int size);
    TexturePtr Render(const view::DrawText& text, int width, int height);

    SDL_Renderer* renderer_;
    TTF_Font* emoji_;
    std::vector<Segment> segments_;
    std::string paths_[2];
    std::map<int, FontPtr> fonts_[2];
    std::unordered_map<std::string, Cached> cache_;
    std::unordered_map<std::string, float> widths_;
    std::string key_;
    long frame_ = 0;
};

} // namespace ww::desktop
