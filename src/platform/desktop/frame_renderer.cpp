#include "platform/desktop/frame_renderer.hpp"

#include <algorithm>
#include <cmath>
#include <iostream>
#include <numbers>

namespace ww::desktop {

namespace {

constexpr int kCornerSteps = 8;
constexpr float kPressedShade = 0.82f; // a held button is darker
constexpr float kPressedDrop = 2;      // and sits lower, by pixels

Uint8 Byte(float v) {
    return Uint8(std::lround(std::clamp(v, 0.0f, 1.0f) * 255));
}

SDL_Color ToSdl(const view::Color& c, float shade = 1) {
    return {Byte(c.r * shade), Byte(c.g * shade), Byte(c.b * shade), Byte(c.a)};
}

// The outline of a rounded rectangle, grown by `grow` on every side, corner by corner.
void Outline(const SDL_FRect& r, float radius, float grow, std::vector<SDL_FPoint>& out) {
    out.clear();
    const float cx[4] = {r.x + r.w - radius, r.x + radius, r.x + radius, r.x + r.w - radius};
    const float cy[4] = {r.y + radius, r.y + radius, r.y + r.h - radius, r.y + r.h - radius};
    for (int corner = 0; corner < 4; ++corner) {
        for (int step = 0; step <= kCornerSteps; ++step) {
            const double angle = (corner + double(step) / kCornerSteps) * std::numbers::pi / 2;
            // Screen y grows downwards: corner 0 is the top-right one.
            out.push_back({cx[corner] + float(std::cos(angle)) * (radius + grow),
                           cy[corner] - float(std::sin(angle)) * (radius + grow)});
        }
    }
}

} // namespace

FrameRenderer::FrameRenderer(SDL_Renderer* renderer, const std::string& textFont, const std::string& boldFont,
                             const std::string& emojiFont)
    : renderer_(renderer), sprites_(renderer, emojiFont),
      text_(renderer, textFont, boldFont, sprites_.font()) {
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
}

SDL_FRect FrameRenderer::Flip(const view::Rect& r) const {
    return {r.x, float(height_) - (r.y + r.height), r.width, r.height};
}

void FrameRenderer::RoundedRect(const SDL_FRect& r, float radius, SDL_Color color) {
    radius = std::clamp(radius, 0.0f, std::min(r.w, r.h) / 2);
    SDL_SetRenderDrawColor(renderer_, color.r, color.g, color.b, color.a);
    if (radius < 0.5f) {
        // Opaque fills need no blending, which a software renderer does pixel by pixel.
        if (color.a == 255) SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
        SDL_RenderFillRectF(renderer_, &r);
        if (color.a == 255) SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
        return;
    }
    // Straight parts as rectangles (fast everywhere), only the corners as triangles: a software
    // renderer walks each triangle's bounding box, so long thin fans would cost the whole panel.
    const SDL_FRect parts[3] = {{r.x + radius, r.y, r.w - 2 * radius, r.h},
                                {r.x, r.y + radius, radius, r.h - 2 * radius},
                                {r.x + r.w - radius, r.y + radius, radius, r.h - 2 * radius}};
    for (const SDL_FRect& part : parts)
        if (part.w > 0 && part.h > 0) SDL_RenderFillRectF(renderer_, &part);
    static thread_local std::vector<SDL_FPoint> outline;
    Outline(r, radius, 0, outline);
    vertices_.clear();
    indices_.clear();
    const float cx[4] = {r.x + r.w - radius, r.x + radius, r.x + radius, r.x + r.w - radius};
    const float cy[4] = {r.y + radius, r.y + radius, r.y + r.h - radius, r.y + r.h - radius};
    constexpr int kPerCorner = kCornerSteps + 1;
    for (int corner = 0; corner < 4; ++corner) {
        const int centre = int(vertices_.size());
        vertices_.push_back({{cx[corner], cy[corner]}, color, {0, 0}});
        for (int step = 0; step < kPerCorner; ++step)
            vertices_.push_back({outline[size_t(corner * kPerCorner + step)], color, {0, 0}});
        for (int step = 0; step < kCornerSteps; ++step)
            indices_.insert(indices_.end(), {centre, centre + 1 + step, centre + 2 + step});
    }
    SDL_RenderGeometry(renderer_, nullptr, vertices_.data(), int(vertices_.size()), indices_.data(),
                       int(indices_.size()));
}

void FrameRenderer::Shadow(const SDL_FRect& r, float radius, float blur, float drop, Uint8 alpha) {
    // A band from the panel's own edge (hidden under it) out to `blur` pixels past the panel moved
    // down by `drop`, fading to nothing: no fill under the panel, which would only be covered.
    radius = std::clamp(radius, 0.0f, std::min(r.w, r.h) / 2);
    static thread_local std::vector<SDL_FPoint> inner, outer;
    Outline(r, radius, 0, inner);
    SDL_FRect moved = r;
    moved.y += drop;
    Outline(moved, radius, blur, outer);
    vertices_.clear();
    indices_.clear();
    const int n = int(inner.size());
    for (int i = 0; i < n; ++i) {
        vertices_.push_back({inner[size_t(i)], {60, 35, 20, alpha}, {0, 0}});
        vertices_.push_back({outer[size_t(i)], {60, 35, 20, 0}, {0, 0}});
    }
    for (int i = 0; i < n; ++i) {
        const int a = 2 * i, b = 2 * ((i + 1) % n);
        indices_.insert(indices_.end(), {a, a + 1, b, b, a + 1, b + 1});
    }
    SDL_RenderGeometry(renderer_, nullptr, vertices_.data(), int(vertices_.size()), indices_.data(),
                       int(indices_.size()));
}

void FrameRenderer::Fill(const view::FillRect& fill) {
    SDL_FRect r = Flip(fill.rect);
    if (fill.shadow && fill.color.a > 0) {
        const float blur = std::clamp(std::min(r.w, r.h) * 0.06f, 3.0f, 12.0f);
        Shadow(r, fill.cornerRadius, fill.pressed ? blur * 0.5f : blur,
               fill.pressed ? blur * 0.15f : blur * 0.4f, Byte(0.28f * fill.color.a));
    }
    if (fill.pressed) r.y += kPressedDrop;
    RoundedRect(r, fill.cornerRadius, ToSdl(fill.color, fill.pressed ? kPressedShade : 1));
}

void FrameRenderer::Picture(const view::DrawImage& image) {
    SDL_FRect r = Flip(image.rect);
    const float shade = image.pressed ? kPressedShade : 1;
    if (image.pressed) r.y += kPressedDrop;
    const std::string_view sprite = image.sprite;
    if (sprite.starts_with("emoji:")) {
        const std::string glyph(sprite.substr(6));
        int w = 0, h = 0;
        if (!sprites_.EmojiSize(glyph, &w, &h)) return;
        // Fitted inside the rectangle, centred, keeping the glyph's shape.
        const float scale = std::min(r.w / float(w), r.h / float(h));
        const int dw = int(std::lround(float(w) * scale)), dh = int(std::lround(float(h) * scale));
        SDL_Texture* texture = sprites_.Emoji(glyph, dw, dh);
        if (!texture) return;
        const SDL_FRect dst{std::round(r.x + (r.w - float(dw)) / 2), std::round(r.y + (r.h - float(dh)) / 2),
                            float(dw), float(dh)};
        const SDL_Color c = ToSdl(image.color, shade);
        SDL_SetTextureColorMod(texture, c.r, c.g, c.b);
        SDL_SetTextureAlphaMod(texture, c.a);
        SDL_RenderCopyF(renderer_, texture, nullptr, &dst);
        return;
    }
    if (sprite == "shape:circle") {
        const float d = std::min(r.w, r.h);
        const SDL_FRect square{r.x + (r.w - d) / 2, r.y + (r.h - d) / 2, d, d};
        RoundedRect(square, d / 2, ToSdl(image.color, shade));
        return;
    }
    if (sprite == "shape:rounded") {
        RoundedRect(r, std::min(r.w, r.h) * 0.2f, ToSdl(image.color, shade));
        return;
    }
    // An unknown picture still shows where it is, and is named once.
    if (unknownShapes_.insert(std::string(sprite)).second)
        std::cerr << "wildwend: no picture \"" << sprite << "\"; drawn as a plain rectangle\n";
    RoundedRect(r, 0, ToSdl(image.color, shade));
}

void FrameRenderer::Clip(const view::Rect* push) {
    if (push) {
        const SDL_FRect f = Flip(*push);
        SDL_Rect r{int(std::floor(f.x)), int(std::floor(f.y)),
                   int(std::ceil(f.x + f.w)) - int(std::floor(f.x)),
                   int(std::ceil(f.y + f.h)) - int(std::floor(f.y))};
        if (!clips_.empty()) {
            SDL_Rect both{};
            if (!SDL_IntersectRect(&r, &clips_.back(), &both)) both = {r.x, r.y, 0, 0};
            r = both;
        }
        clips_.push_back(r);
    } else if (!clips_.empty()) {
        clips_.pop_back();
    }
    if (clips_.empty()) {
        SDL_RenderSetClipRect(renderer_, nullptr);
    } else if (clips_.back().w <= 0 || clips_.back().h <= 0) {
        // An empty clip shows nothing; SDL would read a zero-sized one as "no clip".
        const SDL_Rect outside{-2, -2, 1, 1};
        SDL_RenderSetClipRect(renderer_, &outside);
    } else {
        SDL_RenderSetClipRect(renderer_, &clips_.back());
    }
}

void FrameRenderer::Draw(const view::DrawList& list, int height) {
    height_ = height;
    clips_.clear();
    SDL_RenderSetClipRect(renderer_, nullptr);
    for (const view::DrawCommand& command : list.commands) {
        if (const auto* fill = std::get_if<view::FillRect>(&command)) {
            Fill(*fill);
        } else if (const auto* image = std::get_if<view::DrawImage>(&command)) {
            Picture(*image);
        } else if (const auto* text = std::get_if<view::DrawText>(&command)) {
            text_.Draw(*text, Flip(text->rect));
        } else if (const auto* clip = std::get_if<view::PushClip>(&command)) {
            Clip(&clip->rect);
        } else {
            Clip(nullptr);
        }
    }
    clips_.clear();
    SDL_RenderSetClipRect(renderer_, nullptr);
}

} // namespace ww::desktop
