#include "platform/desktop/sprite_cache.hpp"

#include <stdexcept>

namespace ww::desktop {

namespace {
constexpr int kEmojiBitmapSize = 109; // the only size the colour bitmaps come in
}

SpriteCache::SpriteCache(SDL_Renderer* renderer, const std::string& emojiFont) : renderer_(renderer) {
    font_.reset(TTF_OpenFont(emojiFont.c_str(), kEmojiBitmapSize));
    if (!font_) throw std::runtime_error("cannot open the emoji font " + emojiFont + ": " + TTF_GetError());
}

SDL_Texture* SpriteCache::Emoji(const std::string& glyph, int* width, int* height) {
    auto found = cache_.find(glyph);
    if (found == cache_.end()) {
        Entry entry;
        SurfacePtr surface(TTF_RenderUTF8_Blended(font_.get(), glyph.c_str(), SDL_Color{255, 255, 255, 255}));
        if (surface) {
            entry.texture.reset(SDL_CreateTextureFromSurface(renderer_, surface.get()));
            entry.width = surface->w;
            entry.height = surface->h;
            if (entry.texture) {
                SDL_SetTextureBlendMode(entry.texture.get(), SDL_BLENDMODE_BLEND);
                SDL_SetTextureScaleMode(entry.texture.get(), SDL_ScaleModeLinear);
            }
        }
        found = cache_.emplace(glyph, std::move(entry)).first; // a failure is remembered too
    }
    *width = found->second.width;
    *height = found->second.height;
    return found->second.texture.get();
}

} // namespace ww::desktop
