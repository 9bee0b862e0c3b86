#pragma once

// Pictures of the content: "emoji:<glyph>" is a glyph of Noto Color Emoji, rendered once at the
// font's one bitmap size and scaled when drawn.

#include "platform/desktop/sdl_handles.hpp"

#include <string>
#include <unordered_map>

namespace ww::desktop {

class SpriteCache {
public:
    // Throws std::runtime_error naming the emoji font when it cannot be opened.
    SpriteCache(SDL_Renderer* renderer, const std::string& emojiFont);
    // The glyph's texture, or nullptr when the font cannot draw it.
    SDL_Texture* Emoji(const std::string& glyph, int* width, int* height);
    TTF_Font* font() const { return font_.get(); }

private:
    struct Entry {
        TexturePtr texture;
        int width = 0;
        int height = 0;
    };
    SDL_Renderer* renderer_;
    FontPtr font_;
    std::unordered_map<std::string, Entry> cache_;
};

} // namespace ww::desktop
