/*
 * Computes circles, rounded rectangles and panel shadows pixel by pixel and caches them as
 * textures. Circle, Rounded and DrawShadow each build a string key and pass a maker function with
 * its parameters to Keep, which runs the maker only when the key is missing. EndFrame advances the
 * frame counter that Keep stamps on used textures and drops the stale ones. The cache owns the
 * textures, so a returned pointer should not be held across EndFrame.
 */
#include "platform/desktop/shape_textures.hpp"

#include <algorithm>
#include <cmath>

namespace ww::desktop {

namespace {

// Counted in EndFrame calls, not in time.
constexpr long kKeepFrames = 60;

// How far a point is outside a rounded rectangle (negative inside).
float Outside(float px, float py, float w, float h, float r) {
    // qx and qy are measured from the inner box whose corners are the centres of the rounding
    // arcs. For a 100 x 60 rectangle with r = 10, the point (100, 30) gives qx = 10 and qy = -20,
    // so the result is 10 + 0 - 10 = 0: exactly on the edge.
    const float qx = std::abs(px - w / 2) - (w / 2 - r);
    const float qy = std::abs(py - h / 2) - (h / 2 - r);
    const float ox = std::max(qx, 0.0f), oy = std::max(qy, 0.0f);
    return std::sqrt(ox * ox + oy * oy) + std::min(std::max(qx, qy), 0.0f) - r;
}

struct CircleLook {
    int radius;
    SDL_Color color;
};

SDL_Surface* MakeCircle(const void* what) {
    const auto& look = *static_cast<const CircleLook*>(what);
    const int r = look.radius;
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, 2 * r, 2 * r, 32, SDL_PIXELFORMAT_RGBA32);
    if (!s) return nullptr;
    for (int y = 0; y < 2 * r; ++y) {
        // Rows are stepped by pitch, in bytes, because a surface's rows may be padded beyond their
        // pixels.
        auto* row = reinterpret_cast<Uint32*>(static_cast<Uint8*>(s->pixels) + y * s->pitch);
        for (int x = 0; x < 2 * r; ++x) {
            // The added 0.5 measures from the pixel's centre. A centre right on the circle has d =
            // 0 and is half covered; half a pixel further in it is full, half a pixel further out
            // empty.
            const float d = std::hypot(float(x) + 0.5f - float(r), float(y) + 0.5f - float(r)) - float(r);
            const float cover = std::clamp(0.5f - d, 0.0f, 1.0f); // one pixel of soft edge
            row[x] = SDL_MapRGBA(s->format, look.color.r, look.color.g, look.color.b,
                                 Uint8(std::lround(cover * float(look.color.a))));
        }
    }
    return s;
}

struct RoundedSize {
    int width, height, radius;
};

SDL_Surface* MakeRounded(const void* what) {
    const auto& k = *static_cast<const RoundedSize*>(what);
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, k.width, k.height, 32, SDL_PIXELFORMAT_RGBA32);
    if (!s) return nullptr;
    for (int y = 0; y < k.height; ++y) {
        auto* row = reinterpret_cast<Uint32*>(static_cast<Uint8*>(s->pixels) + y * s->pitch);
        for (int x = 0; x < k.width; ++x) {
            const float d =
                Outside(float(x) + 0.5f, float(y) + 0.5f, float(k.width), float(k.height), float(k.radius));
            row[x] = SDL_MapRGBA(s->format, 255, 255, 255,
                                 Uint8(std::lround(std::clamp(0.5f - d, 0.0f, 1.0f) * 255)));
        }
    }
    return s;
}

// The whole shadow, panel included, in a picture of (w + 2b) x (h + 2b + drop).
SDL_Surface* MakeShadow(const void* what) {
    const ShadowShape& k = *static_cast<const ShadowShape*>(what);
    const int w = k.width + 2 * k.blur, h = k.height + 2 * k.blur + k.drop;
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_RGBA32);
    if (!s) return nullptr;
    for (int y = 0; y < h; ++y) {
        auto* row = reinterpret_cast<Uint32*>(static_cast<Uint8*>(s->pixels) + y * s->pitch);
        for (int x = 0; x < w; ++x) {
            // In this picture the panel starts at (blur, blur), and the shadow's shape lies drop
            // rows below it.
            const float d = Outside(float(x) + 0.5f - float(k.blur), float(y) + 0.5f - float(k.blur + k.drop),
                                    float(k.width), float(k.height), float(k.radius));
            // Falls from 1 at the shape's edge to 0 at blur pixels away, and is squared below for
            // a softer tail: with blur 8 and d = 4, t is 0.5 and a quarter of alpha remains. The
            // max avoids dividing by zero.
            const float t = std::clamp(1 - d / float(std::max(k.blur, 1)), 0.0f, 1.0f);
            // Nothing under the panel itself: a see-through panel must not show it.
            const float under = Outside(float(x) + 0.5f - float(k.blur), float(y) + 0.5f - float(k.blur),
                                        float(k.width), float(k.height), float(k.radius));
            const float outside = std::clamp(0.5f + under, 0.0f, 1.0f);
            row[x] = SDL_MapRGBA(s->format, 60, 35, 20, Uint8(std::lround(float(k.alpha) * t * t * outside)));
        }
    }
    return s;
}

} // namespace

SDL_Texture* ShapeTextures::Keep(const std::string& key, SDL_Surface* (*make)(const void*),
                                 const void* what) {
    auto found = kept_.find(key);
    if (found == kept_.end()) {
        SurfacePtr surface(make(what));
        // Failures are not cached, so the next call with this key tries again.
        if (!surface) return nullptr;
        TexturePtr texture(SDL_CreateTextureFromSurface(renderer_, surface.get()));
        if (!texture) return nullptr;
        SDL_SetTextureBlendMode(texture.get(), SDL_BLENDMODE_BLEND);
        found = kept_.emplace(key, Kept{std::move(texture), frame_}).first;
    }
    found->second.lastUsed = frame_;
    return found->second.texture.get();
}

SDL_Texture* ShapeTextures::Circle(int radius, SDL_Color color) {
    if (radius < 1) return nullptr;
    const CircleLook look{radius, color};
    // The leading letter keeps the kinds of shape apart in the shared map. The key must hold every
    // value the maker reads, or different shapes would share one texture.
    return Keep("c" + std::to_string(radius) + "," + std::to_string(color.r) + "," + std::to_string(color.g) +
                    "," + std::to_string(color.b) + "," + std::to_string(color.a),
                MakeCircle, &look);
}

SDL_Texture* ShapeTextures::Rounded(int width, int height, int radius) {
    if (width <= 0 || height <= 0) return nullptr;
    const RoundedSize size{width, height, radius};
    return Keep("r" + std::to_string(width) + "," + std::to_string(height) + "," + std::to_string(radius),
                MakeRounded, &size);
}

void ShapeTextures::DrawShadow(const ShadowShape& shape, int x, int y) {
    if (shape.width <= 0 || shape.height <= 0 || shape.blur <= 0 || shape.alpha <= 0) return;
    const std::string key = "s" + std::to_string(shape.width) + "," + std::to_string(shape.height) + "," +
                            std::to_string(shape.radius) + "," + std::to_string(shape.blur) + "," +
                            std::to_string(shape.drop) + "," + std::to_string(shape.alpha);
    SDL_Texture* texture = Keep(key, MakeShadow, &shape);
    if (!texture) return;
    const int b = shape.blur, r = shape.radius, d = shape.drop;
    const int w = shape.width + 2 * b, h = shape.height + 2 * b + d;
    // Corners reach in by the radius, where the panel's rounding leaves the shadow visible; the
    // edges between them only cover the band outside the panel.
    // The shadow is moved down by the drop: nothing of it lies in its top `drop` rows.
    const int side = std::min(b + r, w / 2);
    // With height 100, blur 8, radius 10 and drop 4, h is 120, top is 18 and bottom 22, which
    // leaves 80 rows for the side strips.
    const int top = std::min(b + r, h / 2), bottom = std::min(b + d + r, h - top);
    const int clear = std::min(d, top);
    // Two top corners, two bottom corners, the top and bottom bands, then the left and right ones.
    // They must not overlap, since blending the same spot twice would darken it.
    const SDL_Rect pieces[8] = {
        {0, clear, side, top - clear},          {w - side, clear, side, top - clear},
        {0, h - bottom, side, bottom},          {w - side, h - bottom, side, bottom},
        {side, clear, w - 2 * side, b - clear}, {side, h - b - d, w - 2 * side, b + d},
        {0, top, b, h - top - bottom},          {w - b, top, b, h - top - bottom}};
    for (const SDL_Rect& piece : pieces) {
        // Strips can come out empty: with a drop equal to the blur, the top band has no rows left.
        if (piece.w <= 0 || piece.h <= 0) continue;
        // The texture begins blur pixels left of and above the panel, so each piece is shifted
        // back by that much.
        const SDL_Rect dst{x - b + piece.x, y - b + piece.y, piece.w, piece.h};
        SDL_RenderCopy(renderer_, texture, &piece, &dst);
    }
}

void ShapeTextures::EndFrame() {
    ++frame_;
    // A texture last used in frame 100 survives until the counter reaches 161, when the difference
    // first exceeds 60.
    std::erase_if(kept_, [&](const auto& entry) { return frame_ - entry.second.lastUsed > kKeepFrames; });
}

} // namespace ww::desktop
