#pragma once

// Pictures of the content: "emoji:<glyph>" is a glyph of Noto Color Emoji, rendered once at the
// font's one bitmap size, then smoothly scaled to each size it is drawn at and kept at that size
// while it is drawn (a scaled copy every frame is what costs most without a GPU).

#include "platform/desktop/sdl_handles.hpp"

#include <string>
#include <unordered_map>

namespace ww::desktop {

// The only size the colour emoji bitmaps come in.
inline constexpr int kEmojiBitmapSize = 109;

class SpriteCache {
public:
    // Throws std::runtime_error naming the emoji font when it cannot be opened.
    SpriteCache(SDL_Renderer* renderer, const std::string& emojiFont);
    // The glyph's size at the font's bitmap size; false when the font cannot draw it.
    bool EmojiSize(const std::string& glyph, int* width, int* height);
    // The glyph as a texture of exactly width x height pixels; nullptr when it cannot be drawn.
    SDL_Texture* Emoji(const std::string& glyph, int width, int height);
    // Drops the sizes not drawn for a while.
    void EndFrame();
    TTF_Font* font() const { return font_.get(); }
    size_t cachedTextures() const { return scaled_.size(); }

private:
    struct Glyph {
        SurfacePtr surface; // RGBA32, nullptr when the font has no such glyph
        TexturePtr texture; // at the bitmap size, for sizes too large to keep
    };
    struct Scaled {
        TexturePtr texture;
        long lastUsed = 0;
    };
    Glyph& Find(const std::string& glyph);

    SDL_Renderer* renderer_;
    FontPtr font_;
    std::unordered_map<std::string, Glyph> glyphs_;
    std::unordered_map<std::string, Scaled> scaled_;
    std::string key_;
    long frame_ = 0;
};

} // namespace ww::desktop
