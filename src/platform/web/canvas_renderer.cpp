#include "platform/web/canvas_renderer.hpp"

#include "platform/web/page_calls.hpp"
#include "view/picture_file.hpp"

#include <algorithm>
#include <cmath>

namespace ww::web {

namespace {

constexpr size_t kMostKeptWidths = 20000; // texts measured; forgotten all at once past this

} // namespace

float CanvasRenderer::Width(std::string_view text, bool bold, int size) {
    key_.assign(1, bold ? 'b' : 'r');
    key_ += std::to_string(size);
    key_ += ':';
    key_ += text;
    if (const auto found = widths_.find(key_); found != widths_.end()) return found->second;
    if (widths_.size() >= kMostKeptWidths) widths_.clear();
    const float w = ww_canvas_text_width(key_.c_str() + (key_.size() - text.size()), bold, size);
    widths_.emplace(key_, w);
    return w;
}

float CanvasRenderer::LineHeight(int size) {
    auto [at, fresh] = lineHeights_.try_emplace(size, 0.0f);
    if (fresh) at->second = ww_canvas_line_height(size);
    return at->second;
}

void CanvasRenderer::Fill(const view::FillRect& fill) {
    const view::Rect& r = fill.rect;
    if (r.width <= 0 || r.height <= 0) return;
    const float shade = fill.pressed ? kPressedShade : 1;
    const PanelShadow s = fill.shadow && fill.color.a > 0 ? ShadowOf(fill) : PanelShadow{};
    const float radius = std::clamp(fill.cornerRadius, 0.0f, std::min(r.width, r.height) / 2);
    ww_canvas_fill(r.x, Top(r) + (fill.pressed ? kPressedDrop : 0), r.width, r.height, radius,
                   fill.color.r * shade, fill.color.g * shade, fill.color.b * shade, fill.color.a, s.blur,
                   s.drop, s.alpha);
}

void CanvasRenderer::Picture(const view::DrawImage& image) {
    view::Rect r = image.rect;
    if (r.width <= 0 || r.height <= 0) return;
    const float shade = image.pressed ? kPressedShade : 1;
    const float top = Top(r) + (image.pressed ? kPressedDrop : 0);
    const view::Color& c = image.color;
    const std::string_view sprite = image.sprite;
    if (const std::string file = view::PictureFile(sprite); !file.empty()) {
        ww_canvas_picture((contentDir_ / file).c_str(), r.x, top, r.width, r.height, c.r * shade, c.g * shade,
                          c.b * shade, c.a, image.flip);
        return;
    }
    float radius = 0;
    if (sprite == "shape:circle") {
        const float d = std::min(r.width, r.height);
        ww_canvas_fill(r.x + (r.width - d) / 2, top + (r.height - d) / 2, d, d, d / 2, c.r * shade,
                       c.g * shade, c.b * shade, c.a, 0, 0, 0);
        return;
    }
    if (sprite == "shape:rounded") radius = std::min(r.width, r.height) * 0.2f;
    // An unknown picture still shows where it is.
    ww_canvas_fill(r.x, top, r.width, r.height, radius, c.r * shade, c.g * shade, c.b * shade, c.a, 0, 0, 0);
}

void CanvasRenderer::Text(const view::DrawText& text) {
    const view::Rect& r = text.rect;
    if (r.width <= 0 || r.height <= 0) return;
    const view::TextBlock block = view::LayOutText(text, r.width, r.height, *this);
    const float top = Top(r);
    for (const view::PlacedWord& w : block.words)
        ww_canvas_word(w.text.c_str(), r.x + w.x, top + w.y, block.size, w.bold, w.color.r, w.color.g,
                       w.color.b, w.color.a);
}

void CanvasRenderer::Execute(const view::DrawList& list) {
    for (const view::DrawCommand& command : list.commands) {
        if (const auto* fill = std::get_if<view::FillRect>(&command)) {
            Fill(*fill);
        } else if (const auto* image = std::get_if<view::DrawImage>(&command)) {
            Picture(*image);
        } else if (const auto* text = std::get_if<view::DrawText>(&command)) {
            Text(*text);
        } else if (const auto* clip = std::get_if<view::PushClip>(&command)) {
            ww_canvas_push_clip(clip->rect.x, Top(clip->rect), clip->rect.width, clip->rect.height);
        } else {
            ww_canvas_pop_clip();
        }
    }
}

void CanvasRenderer::Draw(const view::DrawList& game, const view::DrawList& overlay, int width, int height) {
    if (width != width_ || height != height_) havePicture_ = false;
    // A picture the page has finished loading since is drawn now where it was left out.
    if (const int loaded = ww_canvas_pictures_loaded(); loaded != picturesLoaded_) {
        picturesLoaded_ = loaded;
        havePicture_ = false;
    }
    width_ = width, height_ = height;
    PixelRect area{0, 0, width, height};
    if (havePicture_) {
        std::optional<PixelRect> changed = RedrawArea(game, lastGame_, height);
        const std::optional<PixelRect> more =
            changed ? RedrawArea(overlay, lastOverlay_, height) : std::nullopt;
        if (!more)
            changed.reset();
        else
            changed = Union(*changed, *more);
        if (changed && changed->empty()) return; // the picture on the canvas is this frame's
        if (changed) {
            const int x0 = std::max(0, changed->x), y0 = std::max(0, changed->y);
            area = {x0, y0, std::min(width, changed->x + changed->w) - x0,
                    std::min(height, changed->y + changed->h) - y0};
            if (area.empty()) return;
            ++partly_;
        } else {
            ++whole_;
        }
    } else {
        ++whole_;
    }
    ww_canvas_begin(float(area.x), float(area.y), float(area.w), float(area.h));
    Execute(game);
    Execute(overlay);
    ww_canvas_end();
    lastGame_ = game;
    lastOverlay_ = overlay;
    havePicture_ = true;
}

} // namespace ww::web
