/*
 * Draws SVG files as textures through three stores: the file's text, a surface rendered at a
 * rounded size, and a texture at the size asked for. Picture goes down that chain and fills in
 * what is missing, so nearby sizes share one costly rendering. Surfaces and textures carry the
 * frame they were last used in, and EndFrame, meant to be called once a frame, drops the stale
 * ones. Texts stay as long as the cache does, and an emptied text marks a picture that cannot be
 * drawn.
 */
#include "platform/desktop/sprite_cache.hpp"

#include "platform/desktop/svg_size.hpp"

#include <SDL_image.h>
#include <algorithm>
#include <bit>
#include <cmath>
#include <fstream>
#include <iostream>
#include <sstream>

namespace ww::desktop {

namespace {
constexpr int kLargestKept = 2048; // larger sizes are scaled by the renderer from this one
constexpr long kKeepFrames = 30;

TexturePtr Texture(SDL_Renderer* renderer, SDL_Surface* surface) {
    TexturePtr texture(SDL_CreateTextureFromSurface(renderer, surface));
    if (texture) {
        // Blending lets the transparent parts show what lies behind; linear scaling smooths
        // pictures larger than kLargestKept, which the renderer has to enlarge.
        SDL_SetTextureBlendMode(texture.get(), SDL_BLENDMODE_BLEND);
        SDL_SetTextureScaleMode(texture.get(), SDL_ScaleModeLinear);
    }
    return texture;
}

SurfacePtr Render(const std::string& svg, int width, int height) {
    // The stream reads the string's own memory without copying it, so it is closed here, while
    // `svg` is still there.
    SDL_RWops* in = SDL_RWFromConstMem(svg.data(), int(svg.size()));
    if (!in) return nullptr;
    SurfacePtr rendered(IMG_LoadSizedSVG_RW(in, width, height));
    SDL_RWclose(in);
    return rendered;
}
} // namespace

// The renderer is only borrowed: it must outlive the cache, which creates textures on it.
SpriteCache::SpriteCache(SDL_Renderer* renderer, std::filesystem::path contentDir)
    : renderer_(renderer), contentDir_(std::move(contentDir)) {}

// The reference stays good while other files are added, because an unordered_map does not move its
// elements and nothing is erased from this one.
SpriteCache::Source& SpriteCache::Find(const std::string& file) {
    auto found = sources_.find(file);
    if (found != sources_.end()) return found->second;
    Source source; // a picture that cannot be drawn is remembered too
    std::ifstream in(contentDir_ / file, std::ios::binary);
    std::ostringstream bytes;
    bytes << in.rdbuf();
    if (in) source.svg = bytes.str();
    if (source.svg.empty()) {
        Broken(file, &source, "no such file");
    } else if (!SvgSize(source.svg, &source.width, &source.height)) {
        // The SVG states no usable size, so it is rendered once at its natural size just to
        // measure it.
        if (SurfacePtr natural = Render(source.svg, 0, 0)) {
            source.width = natural->w;
            source.height = natural->h;
        } else {
            Broken(file, &source, IMG_GetError());
        }
    }
    return sources_.emplace(file, std::move(source)).first->second;
}

void SpriteCache::Broken(const std::string& file, Source* source, const char* why) const {
    std::cerr << "wildwend: cannot draw the picture " << (contentDir_ / file).string() << ": " << why << "\n";
    source->svg.clear();
}

// Leaves `width` and `height` untouched when it returns false.
bool SpriteCache::PictureSize(const std::string& file, int* width, int* height) {
    const Source& s = Find(file);
    if (s.svg.empty()) return false;
    *width = s.width;
    *height = s.height;
    return true;
}

void SpriteCache::RenderedSize(int* width, int* height) {
    const int longest = std::max(*width, *height);
    if (longest > kLargestKept) {
        *width = std::max(1, int(std::lround(float(*width) * float(kLargestKept) / float(longest))));
        *height = std::max(1, int(std::lround(float(*height) * float(kLargestKept) / float(longest))));
        return;
    }
    // Steps of 1/32 of the size at most: drawn at most 3% smaller than rendered, which stays crisp.
    const int step = std::max(1, int(std::bit_floor(unsigned(longest))) / 32);
    const int bucket = (longest + step - 1) / step * step;
    if (bucket == longest) return;
    *width = std::max(1, int(std::lround(float(*width) * float(bucket) / float(longest))));
    *height = std::max(1, int(std::lround(float(*height) * float(bucket) / float(longest))));
}

SDL_Texture* SpriteCache::Picture(const std::string& file, int width, int height) {
    Source& s = Find(file);
    if (s.svg.empty() || width <= 0 || height <= 0) return nullptr;
    int rw = width, rh = height;
    RenderedSize(&rw, &rh);
    key_ = file;
    key_ += '@' + std::to_string(rw) + 'x' + std::to_string(rh);
    auto rendered = rendered_.find(key_);
    if (rendered == rendered_.end()) {
        SurfacePtr surface = Render(s.svg, rw, rh);
        if (!surface) { // a file whose root states its size may still not draw
            Broken(file, &s, IMG_GetError());
            return nullptr;
        }
        rendered = rendered_.emplace(key_, Rendered{std::move(surface), frame_}).first;
    }
    // Marked even when the texture is already there, so a surface outlives the textures scaled
    // from it and is at hand for the next nearby size.
    rendered->second.lastUsed = frame_;
    const bool between = rw > width || rh > height; // past the largest kept it is drawn scaled
    if (between) {
        // A size between two renderings: the larger one, smoothly scaled down once. A copy the
        // software renderer would scale at every frame costs more.
        key_ += '>' + std::to_string(width) + 'x' + std::to_string(height);
    }
    // The key is now like "a.svg@304x152>300x150", or without the last part when the rendering is
    // used as it is.
    auto found = sized_.find(key_);
    if (found == sized_.end()) {
        SDL_Surface* from = rendered->second.surface.get();
        SurfacePtr scaled;
        if (between) {
            scaled.reset(SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGBA32));
            // The stretch needs both surfaces in one format, hence RGBA32 above. A failure here
            // does not mark the file as broken, so the next call tries again.
            if (!scaled || SDL_SoftStretchLinear(from, nullptr, scaled.get(), nullptr) != 0) return nullptr;
            from = scaled.get();
        }
        found = sized_.emplace(key_, Sized{Texture(renderer_, from), frame_}).first;
    }
    found->second.lastUsed = frame_;
    return found->second.texture.get();
}

void SpriteCache::EndFrame() {
    ++frame_;
    // Something last used in frame 100 goes at the end of frame 130, when the counter reaches 131.
    // Its texture goes with it, so a pointer from Picture must not be kept past this call.
    std::erase_if(sized_, [&](const auto& entry) { return frame_ - entry.second.lastUsed > kKeepFrames; });
    std::erase_if(rendered_, [&](const auto& entry) { return frame_ - entry.second.lastUsed > kKeepFrames; });
}

} // namespace ww::desktop
