/*
 * Draws a list of view commands through an SDL renderer in list order, so later ones cover earlier
 * ones. Draw sets the height and outer limit that the other methods rely on, then hands each
 * command to Fill, Picture, the text drawer or Clip. Commands measure y up from the bottom and SDL
 * down from the top, so rectangles pass through Flip first. Reach tells how far a command's
 * drawing can extend and has to change along with Fill and Picture.
 */
#include "platform/desktop/frame_renderer.hpp"

#include "view/picture_file.hpp"

#include <algorithm>
#include <cmath>
#include <iostream>
#include <stdexcept>

namespace ww::desktop {

namespace {

constexpr float kPressedShade = 0.82f; // a held button is darker
constexpr float kPressedDrop = 2;      // and sits lower, by pixels

// Clamps before scaling, so an out-of-range colour cannot wrap round: 1.2 gives 255 and 0.5 gives
// 128.
Uint8 Byte(float v) {
    return Uint8(std::lround(std::clamp(v, 0.0f, 1.0f) * 255));
}

// The shade leaves alpha alone: pressed opaque white becomes 209, 209, 209 with alpha still 255.
SDL_Color ToSdl(const view::Color& c, float shade = 1) {
    return {Byte(c.r * shade), Byte(c.g * shade), Byte(c.b * shade), Byte(c.a)};
}

// Throws rather than returning null, since the constructor passes the bare pointer on to text_.
FontPtr OpenEmojiFont(const std::string& path) {
    FontPtr font(TTF_OpenFont(path.c_str(), kEmojiBitmapSize));
    if (!font) throw std::runtime_error("cannot open the emoji font " + path + ": " + TTF_GetError());
    return font;
}

} // namespace

FrameRenderer::FrameRenderer(SDL_Renderer* renderer, const std::string& textFont, const std::string& boldFont,
                             const std::string& emojiFont, const std::filesystem::path& contentDir)
    : renderer_(renderer), sprites_(renderer, contentDir), emojiFont_(OpenEmojiFont(emojiFont)),
      text_(renderer, textFont, boldFont, emojiFont_.get()), shapes_(renderer) {
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
}

// In a height of 800, a rectangle at y 100 and 50 high has its top at 650.
SDL_FRect FrameRenderer::Flip(const view::Rect& r, int height) {
    return {r.x, float(height) - (r.y + r.height), r.width, r.height};
}

// Fill and Reach both use this, so the measured area matches the drawn shadow. An opaque 400 by
// 100 button gets blur 6 and drop 2; pressed, blur 3 and drop 1, as if closer to the surface. A
// short side of 40 would give 2, which is raised to 3.
ShadowShape FrameRenderer::ShadowOf(const view::FillRect& fill, const SDL_Rect& p) {
    const int blur = std::clamp(int(std::lround(float(std::min(p.w, p.h)) * 0.06f)), 3, 12);
    return {p.w,
            p.h,
            std::clamp(int(std::lround(fill.cornerRadius)), 0, std::min(p.w, p.h) / 2),
            fill.pressed ? blur / 2 : blur,
            int(std::lround(float(blur) * (fill.pressed ? 0.15f : 0.4f))),
            int(Byte(0.28f * fill.color.a))};
}

SDL_Rect FrameRenderer::Reach(const view::DrawCommand& command, int height) {
    const auto [rect, pressed] = view::AreaOf(command);
    if (!rect) return {0, 0, 0, 0};
    const SDL_FRect f = Flip(*rect, height);
    // Edges are rounded outwards so that partly covered pixels count: x 10.4 with width 20.2 spans
    // 10 to 31.
    SDL_Rect r{int(std::floor(f.x)), int(std::floor(f.y)), 0, 0};
    r.w = int(std::ceil(f.x + f.w)) - r.x;
    r.h = int(std::ceil(f.y + f.h)) - r.y;
    if (pressed) r.h += int(kPressedDrop);
    const auto* fill = std::get_if<view::FillRect>(&command);
    if (fill && fill->shadow && fill->color.a > 0) {
        // Measured from the rectangle before the pressed drop, as Fill does. The blur spreads to
        // all sides but the drop goes only down, so it adds to the height alone.
        const ShadowShape s = ShadowOf(*fill, Pixels(f));
        r = {r.x - s.blur, r.y - s.blur, r.w + 2 * s.blur, r.h + 2 * s.blur + s.drop};
    }
    // A pixel more on each side for rounding: centred emoji, texts at fractional places.
    constexpr int kSlack = 2;
    return {r.x - kSlack, r.y - kSlack, r.w + 2 * kSlack, r.h + 2 * kSlack};
}

SDL_Rect FrameRenderer::Pixels(const SDL_FRect& r) {
    const int x0 = int(std::lround(r.x)), y0 = int(std::lround(r.y));
    return {x0, y0, int(std::lround(r.x + r.w)) - x0, int(std::lround(r.y + r.h)) - y0};
}

void FrameRenderer::RoundedRect(const SDL_FRect& area, float radius, SDL_Color color) {
    // Whole pixels, so the pieces meet without seams or overlaps.
    const SDL_Rect r = Pixels(area);
    if (r.w <= 0 || r.h <= 0) return;
    // Half the short side is the most a corner can take; a larger radius gives a pill.
    const int rad = std::clamp(int(std::lround(radius)), 0, std::min(r.w, r.h) / 2);
    // A translucent shape is drawn as one tinted texture, in a single blend. If there is none, the
    // pieces below are used instead.
    if (rad >= 1 && color.a < 255) {
        if (SDL_Texture* whole = shapes_.Rounded(r.w, r.h, rad)) {
            SDL_SetTextureColorMod(whole, color.r, color.g, color.b);
            SDL_SetTextureAlphaMod(whole, color.a);
            SDL_RenderCopy(renderer_, whole, nullptr, &r);
            return;
        }
    }
    SDL_Texture* circle = shapes_.Circle(rad, color);
    // Opaque fills need no blending, which a software renderer does pixel by pixel.
    SDL_SetRenderDrawBlendMode(renderer_, color.a == 255 ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
    SDL_SetRenderDrawColor(renderer_, color.r, color.g, color.b, color.a);
    if (!circle) {
        SDL_RenderFillRect(renderer_, &r);
        SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
        return;
    }
    // A middle column of full height and a strip on each side between the corners: 100 by 40 with
    // radius 10 gives 80 by 40 and two of 10 by 20. At the largest radius some parts have no size
    // and are skipped.
    const SDL_Rect parts[3] = {{r.x + rad, r.y, r.w - 2 * rad, r.h},
                               {r.x, r.y + rad, rad, r.h - 2 * rad},
                               {r.x + r.w - rad, r.y + rad, rad, r.h - 2 * rad}};
    for (const SDL_Rect& part : parts)
        if (part.w > 0 && part.h > 0) SDL_RenderFillRect(renderer_, &part);
    // Back to the mode set in the constructor, which later drawing expects.
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
    // The corners: the four quarters of a smooth circle of the colour.
    const int right = r.x + r.w - rad, bottom = r.y + r.h - rad;
    // Each row pairs a quarter of the circle's texture, 2 * rad wide, with its corner on the
    // screen.
    const SDL_Rect corners[4][2] = {{{0, 0, rad, rad}, {r.x, r.y, rad, rad}},
                                    {{rad, 0, rad, rad}, {right, r.y, rad, rad}},
                                    {{0, rad, rad, rad}, {r.x, bottom, rad, rad}},
                                    {{rad, rad, rad, rad}, {right, bottom, rad, rad}}};
    for (const auto& [src, dst] : corners)
        SDL_RenderCopy(renderer_, circle, &src, &dst);
}

void FrameRenderer::Fill(const view::FillRect& fill) {
    SDL_FRect r = Flip(fill.rect, height_);
    if (fill.shadow && fill.color.a > 0) {
        // Taken before the drop, so a pressed button sinks while its shadow stays in place.
        const SDL_Rect p = Pixels(r);
        shapes_.DrawShadow(ShadowOf(fill, p), p.x, p.y);
    }
    if (fill.pressed) r.y += kPressedDrop;
    RoundedRect(r, fill.cornerRadius, ToSdl(fill.color, fill.pressed ? kPressedShade : 1));
}

void FrameRenderer::Picture(const view::DrawImage& image) {
    SDL_FRect r = Flip(image.rect, height_);
    const float shade = image.pressed ? kPressedShade : 1;
    if (image.pressed) r.y += kPressedDrop;
    const std::string_view sprite = image.sprite;
    if (const std::string file = view::PictureFile(sprite); !file.empty()) {
        int w = 0, h = 0;
        if (!sprites_.PictureSize(file, &w, &h)) return;
        // Fitted inside the rectangle, centred, keeping the picture's shape.
        const float scale = std::min(r.w / float(w), r.h / float(h));
        // A 200 by 100 picture in a 120 by 120 space has scale 0.6, so it is drawn 120 by 60 with
        // 30 pixels free above and below.
        const int dw = int(std::lround(float(w) * scale)), dh = int(std::lround(float(h) * scale));
        SDL_Texture* texture = sprites_.Picture(file, dw, dh);
        if (!texture) return;
        const SDL_FRect dst{std::round(r.x + (r.w - float(dw)) / 2), std::round(r.y + (r.h - float(dh)) / 2),
                            float(dw), float(dh)};
        const SDL_Color c = ToSdl(image.color, shade);
        // SDL keeps these on the texture, so they are set at every draw; otherwise the tint of an
        // earlier use could remain.
        SDL_SetTextureColorMod(texture, c.r, c.g, c.b);
        SDL_SetTextureAlphaMod(texture, c.a);
        SDL_RenderCopyExF(renderer_, texture, nullptr, &dst, 0, nullptr,
                          image.flip ? SDL_FLIP_HORIZONTAL : SDL_FLIP_NONE);
        return;
    }
    if (sprite == "shape:circle") {
        const float d = std::min(r.w, r.h);
        // A rounded square whose radius is half its side is a circle, centred in the longer
        // direction.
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

// A rectangle pushes a clip and null pops one; a pop with nothing pushed is ignored. Each entry is
// already cut to the one around it, so the top of the stack alone is the clip to set.
void FrameRenderer::Clip(const view::Rect* push) {
    if (push) {
        const SDL_FRect f = Flip(*push, height_);
        SDL_Rect r{int(std::floor(f.x)), int(std::floor(f.y)),
                   int(std::ceil(f.x + f.w)) - int(std::floor(f.x)),
                   int(std::ceil(f.y + f.h)) - int(std::floor(f.y))};
        const SDL_Rect* outer = !clips_.empty() ? &clips_.back() : within_ ? &*within_ : nullptr;
        if (outer) {
            SDL_Rect both{};
            // Without an overlap an empty clip is still pushed, so the matching pop removes this
            // entry and not its parent.
            if (!SDL_IntersectRect(&r, outer, &both)) both = {r.x, r.y, 0, 0};
            r = both;
        }
        clips_.push_back(r);
    } else if (!clips_.empty()) {
        clips_.pop_back();
    }
    if (clips_.empty()) {
        SDL_RenderSetClipRect(renderer_, within_ ? &*within_ : nullptr);
    } else if (clips_.back().w <= 0 || clips_.back().h <= 0) {
        // An empty clip shows nothing; SDL would read a zero-sized one as "no clip".
        const SDL_Rect outside{-2, -2, 1, 1};
        SDL_RenderSetClipRect(renderer_, &outside);
    } else {
        SDL_RenderSetClipRect(renderer_, &clips_.back());
    }
}

// The clip state is reset both before and after, so a push left without its pop cannot affect the
// next list.
void FrameRenderer::Draw(const view::DrawList& list, int height, const SDL_Rect* within) {
    height_ = height;
    clips_.clear();
    within_.reset();
    if (within) within_ = *within;
    SDL_RenderSetClipRect(renderer_, within);
    for (const view::DrawCommand& command : list.commands) {
        if (const auto* fill = std::get_if<view::FillRect>(&command)) {
            Fill(*fill);
        } else if (const auto* image = std::get_if<view::DrawImage>(&command)) {
            Picture(*image);
        } else if (const auto* text = std::get_if<view::DrawText>(&command)) {
            text_.Draw(*text, Flip(text->rect, height_));
        } else if (const auto* clip = std::get_if<view::PushClip>(&command)) {
            Clip(&clip->rect);
        } else {
            // The remaining command ends the latest clip.
            Clip(nullptr);
        }
    }
    clips_.clear();
    within_.reset();
    SDL_RenderSetClipRect(renderer_, nullptr);
}

} // namespace ww::desktop
