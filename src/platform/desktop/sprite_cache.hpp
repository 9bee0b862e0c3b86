#pragma once

// The content's pictures: each SVG file of the content folder (view/picture_file.hpp) rendered at
// the size it is drawn at and kept at that size while it is drawn (a scaled copy every frame is
// what costs most without a GPU). Sizes close together share one rendering a few per cent larger,
// smoothly scaled down to each, so that a breathing animal does not render its SVG anew at every
// pixel of its breath.

#include "platform/desktop/sdl_handles.hpp"

#include <filesystem>
#include <string>
#include <unordered_map>

namespace ww::desktop {

class SpriteCache {
public:
    SpriteCache(SDL_Renderer* renderer, std::filesystem::path contentDir);
    // The picture's own size (its SVG's width and height); false when the file cannot be read or
    // drawn, which is said once on stderr.
    bool PictureSize(const std::string& file, int* width, int* height);
    // The picture as a texture of width x height pixels (larger than the largest size kept, of
    // that size, to be drawn scaled); nullptr when it cannot be drawn.
    SDL_Texture* Picture(const std::string& file, int width, int height);
    // The size a picture drawn at width x height is rendered at.
    static void RenderedSize(int* width, int* height);
    // Drops the sizes not drawn for a while.
    void EndFrame();
    size_t cachedTextures() const { return sized_.size(); }

private:
    struct Source {
        std::string svg; // empty when the file cannot be read or drawn
        int width = 0, height = 0;
    };
    struct Sized {
        TexturePtr texture;
        long lastUsed = 0;
    };
    struct Rendered {
        SurfacePtr surface; // RGBA32, at a size RenderedSize gives
        long lastUsed = 0;
    };
    Source& Find(const std::string& file);
    // Says once on stderr why the file cannot be drawn, and remembers that it cannot.
    void Broken(const std::string& file, Source* source, const char* why) const;

    SDL_Renderer* renderer_;
    std::filesystem::path contentDir_;
    std::unordered_map<std::string, Source> sources_;
    std::unordered_map<std::string, Rendered> rendered_;
    std::unordered_map<std::string, Sized> sized_;
    std::string key_;
    long frame_ = 0;
};

} // namespace ww::desktop
