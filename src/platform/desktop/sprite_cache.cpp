/*
 * Supplies emoji as SDL textures for the sizes they are drawn at. Find renders a glyph once and
 * keeps its surface; Emoji stretches that surface in software and stores the texture under glyph
 * and size; EndFrame drops the sizes that have gone unused. EndFrame has to run once per frame, as
 * its counter is the only clock for those ages.
 */
#include "platform/desktop/sprite_cache.hpp"

#include <stdexcept>

namespace ww::desktop {

namespace {
constexpr int kLargestKept = 1024; // larger sizes are scaled by the renderer instead
constexpr long kKeepFrames = 30;

TexturePtr Texture(SDL_Renderer* renderer, SDL_Surface* surface) {
    TexturePtr texture(SDL_CreateTextureFromSurface(renderer, surface));
    if (texture) {
        SDL_SetTextureBlendMode(texture.get(), SDL_BLENDMODE_BLEND);
        SDL_SetTextureScaleMode(texture.get(), SDL_ScaleModeLinear);
    }
    return texture;
}
} // namespace

SpriteCache::SpriteCache(SDL_Renderer* renderer, const std::string& emojiFont) : renderer_(renderer) {
    font_.reset(TTF_OpenFont(emojiFont.c_str(), kEmojiBitmapSize));
    if (!font_) throw std::runtime_error("cannot open the emoji font " + emojiFont + ": " + TTF_GetError());
}

// The reference stays valid while more glyphs are added, since an unordered_map does not move its
// elements.
SpriteCache::Glyph& SpriteCache::Find(const std::string& glyph) {
    auto found = glyphs_.find(glyph);
    if (found != glyphs_.end()) return found->second;
    Glyph entry; // a glyph the font lacks is remembered too
    SurfacePtr rendered(TTF_RenderUTF8_Blended(font_.get(), glyph.c_str(), SDL_Color{255, 255, 255, 255}));
    if (rendered) entry.surface.reset(SDL_ConvertSurfaceFormat(rendered.get(), SDL_PIXELFORMAT_RGBA32, 0));
    return glyphs_.emplace(glyph, std::move(entry)).first->second;
}

bool SpriteCache::EmojiSize(const std::string& glyph, int* width, int* height) {
    const Glyph& g = Find(glyph);
    if (!g.surface) return false;
    *width = g.surface->w;
    *height = g.surface->h;
    return true;
}

SDL_Texture* SpriteCache::Emoji(const std::string& glyph, int width, int height) {
    Glyph& g = Find(glyph);
    if (!g.surface || width <= 0 || height <= 0) return nullptr;
    if (width > kLargestKept || height > kLargestKept) {
        // One texture per glyph, made on first need and kept outside scaled_, so EndFrame does not
        // drop it.
        if (!g.texture) g.texture = Texture(renderer_, g.surface.get());
        return g.texture.get();
    }
    key_ = glyph;
    key_ += '@' + std::to_string(width) + 'x' + std::to_string(height);
    auto found = scaled_.find(key_);
    if (found == scaled_.end()) {
        SurfacePtr sized(SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGBA32));
        if (!sized || SDL_SoftStretchLinear(g.surface.get(), nullptr, sized.get(), nullptr) != 0)
            return nullptr;
        found = scaled_.emplace(key_, Scaled{Texture(renderer_, sized.get()), frame_}).first;
    }
    found->second.lastUsed = frame_;
    return found->second.texture.get();
}

void SpriteCache::EndFrame() {
    ++frame_;
    // A size last used in frame 10 goes when the counter reaches 41. Its texture is destroyed
    // then, so callers should ask Emoji again each frame and not keep the pointer.
    std::erase_if(scaled_, [&](const auto& entry) { return frame_ - entry.second.lastUsed > kKeepFrames; });
}

} // namespace ww::desktop
