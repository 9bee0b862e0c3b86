#pragma once

// Textures for the shapes a panel is made of, made once per size and kept while drawn: the
// anti-aliased quarter circles of rounded corners, and the soft shadow around a panel in four
// strips (its inside is covered by the panel, so it is never drawn). Copying these is far
// cheaper without a GPU than filling triangles, and the edges come out smooth.

#include "platform/desktop/sdl_handles.hpp"

#include <string>
#include <unordered_map>

namespace ww::desktop {

struct ShadowShape {
    int width = 0, height = 0; // the panel's
    int radius = 0;            // its corners'
    int blur = 0;              // how far the shadow reaches past the panel
    int drop = 0;              // how far it is moved down
    int alpha = 0;             // 0..255 at its darkest
    bool operator==(const ShadowShape&) const = default;
};

class ShapeTextures {
public:
    explicit ShapeTextures(SDL_Renderer* renderer) : renderer_(renderer) {}

    // A circle of the radius and colour on a transparent square, 2r x 2r; nullptr for r < 1. The
    // colour is in the pixels, not a colour modulation, so it matches a plain fill exactly.
    SDL_Texture* Circle(int radius, SDL_Color color);
    // A whole white rounded rectangle, for see-through panels: drawn in one piece, its parts
    // cannot blend differently at their seams.
    SDL_Texture* Rounded(int width, int height, int radius);
    // The shadow around a panel at (x, y) of the shape, drawn at once.
    void DrawShadow(const ShadowShape& shape, int x, int y);
    void EndFrame();

private:
    struct Kept {
        TexturePtr texture;
        long lastUsed = 0;
    };
    SDL_Texture* Keep(const std::string& key, SDL_Surface* (*make)(const void*), const void* what);

    SDL_Renderer* renderer_;
    std::unordered_map<std::string, Kept> kept_;
    long frame_ = 0;
};

} // namespace ww::desktop
