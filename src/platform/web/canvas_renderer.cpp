/*
 * Compares a frame's two draw lists with the last ones drawn and repaints either the whole canvas
 * or the few rectangles that changed. Draw makes that choice, then runs Execute over the game's
 * list and the overlay's for each rectangle; Execute passes over commands that cannot show there
 * and turns the rest into page calls. height_ has to be set before the lists run, because Top and
 * Reach flip the y axis with it. Text layout calls back into Width and LineHeight, which keep the
 * page's measurements.
 */
#include "platform/web/canvas_renderer.hpp"

#include "platform/desktop/merge_rects.hpp"
#include "platform/web/page_calls.hpp"
#include "view/picture_file.hpp"

#include <algorithm>
#include <cmath>

namespace ww::web {

namespace {

constexpr size_t kMostKeptWidths = 20000; // texts measured; forgotten all at once past this

} // namespace

float CanvasRenderer::Width(std::string_view text, bool bold, int size) {
    // Bold "Play" at size 24 gets the key "b24:Play". The colon ends the size's digits: without it
    // "4x" at size 2 and "x" at size 24 would share a key.
    key_.assign(1, bold ? 'b' : 'r');
    key_ += std::to_string(size);
    key_ += ':';
    key_ += text;
    if (const auto found = widths_.find(key_); found != widths_.end()) return found->second;
    if (widths_.size() >= kMostKeptWidths) widths_.clear();
    // The page needs a terminated string and a string_view need not be one, so the text is passed
    // as the tail of key_.
    const float w = ww_canvas_text_width(key_.c_str() + (key_.size() - text.size()), bold, size);
    widths_.emplace(key_, w);
    return w;
}

float CanvasRenderer::LineHeight(int size) {
    // One lookup both finds and inserts; the 0 stands only until the page is asked, once for each
    // size.
    auto [at, fresh] = lineHeights_.try_emplace(size, 0.0f);
    if (fresh) at->second = ww_canvas_line_height(size);
    return at->second;
}

void CanvasRenderer::Fill(const view::FillRect& fill) {
    const view::Rect& r = fill.rect;
    if (r.width <= 0 || r.height <= 0) return;
    const float shade = fill.pressed ? kPressedShade : 1;
    // The same condition as in Reach, so the shadow drawn stays within the area that gets redrawn.
    const PanelShadow s = fill.shadow && fill.color.a > 0 ? ShadowOf(fill) : PanelShadow{};
    // At most half the shorter side: a 100 by 40 panel asking for a radius of 30 gets 20.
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
    // An empty file name means the sprite is not a picture file, and it falls through to the
    // shapes below.
    if (const std::string file = view::PictureFile(sprite); !file.empty()) {
        ww_canvas_picture((contentDir_ / file).c_str(), r.x, top, r.width, r.height, c.r * shade, c.g * shade,
                          c.b * shade, c.a, image.flip);
        return;
    }
    float radius = 0;
    if (sprite == "shape:circle") {
        // The largest circle that fits, centred: in 60 by 40 it is 40 wide and starts 10 in from
        // the left.
        const float d = std::min(r.width, r.height);
        ww_canvas_fill(r.x + (r.width - d) / 2, top + (r.height - d) / 2, d, d, d / 2, c.r * shade,
                       c.g * shade, c.b * shade, c.a, 0, 0, 0);
        return;
    }
    if (sprite == "shape:rounded") radius = std::min(r.width, r.height) * 0.2f;
    // An unknown picture still shows where it is.
    ww_canvas_fill(r.x, top, r.width, r.height, radius, c.r * shade, c.g * shade, c.b * shade, c.a, 0, 0, 0);
}

PixelRect CanvasRenderer::WordsReach(const view::DrawText& text, const view::TextBlock& block) {
    const float top = Top(text.rect);
    // As the page keeps a word: its advance and line with a margin of 0.3 of its size all round.
    const float pad = std::ceil(float(block.size) * 0.3f) + 2;
    const float height = LineHeight(block.size) + 2 * pad;
    PixelRect reach;
    for (const view::PlacedWord& w : block.words) {
        const float x = std::floor(text.rect.x + w.x - pad), y = std::floor(top + w.y - pad);
        const float width = Width(w.text, w.bold, block.size) + 2 * pad;
        // The extra 2 makes up for x and y being rounded down: from 10.6 with a width of 20.5 the
        // word ends at 31.1, and the rectangle runs from 10 to 33.
        reach = Union(reach, {int(x), int(y), int(std::ceil(width)) + 2, int(std::ceil(height)) + 2});
    }
    return reach;
}

void CanvasRenderer::Text(const view::DrawText& text, const PixelRect* within) {
    const view::Rect& r = text.rect;
    if (r.width <= 0 || r.height <= 0) return;
    // Laid out even when nothing may be drawn, since only the placed words tell how far the text
    // reaches.
    const view::TextBlock block = view::LayOutText(text, r.width, r.height, *this);
    if (within && !Overlap(Union(Reach(text, height_), WordsReach(text, block)), *within)) return;
    const float top = Top(r);
    for (const view::PlacedWord& w : block.words)
        ww_canvas_word(w.text.c_str(), r.x + w.x, top + w.y, block.size, w.bold, w.color.r, w.color.g,
                       w.color.b, w.color.a);
}

void CanvasRenderer::Execute(const view::DrawList& list, const PixelRect* within) {
    int skippedClips = 0; // inside a clip that lets nothing of `within` through
    for (const view::DrawCommand& command : list.commands) {
        if (std::holds_alternative<view::PopClip>(command)) {
            if (skippedClips > 0)
                --skippedClips;
            else
                ww_canvas_pop_clip();
            continue;
        }
        if (skippedClips > 0) {
            // Clips nested in a skipped one are counted too, so that each pop meets its own push:
            // two skipped pushes swallow two pops, and the next pop goes to the page.
            if (std::holds_alternative<view::PushClip>(command)) ++skippedClips;
            continue;
        }
        if (const auto* text = std::get_if<view::DrawText>(&command)) {
            Text(*text, within); // its words may reach past its rectangle
            continue;
        }
        // With no `within` nothing counts as outside and the whole list is drawn.
        const bool outside = within && !Overlap(Reach(command, height_), *within);
        if (const auto* clip = std::get_if<view::PushClip>(&command)) {
            if (outside)
                ++skippedClips;
            else
                ww_canvas_push_clip(clip->rect.x, Top(clip->rect), clip->rect.width, clip->rect.height);
        } else if (outside) {
            continue;
        } else if (const auto* fill = std::get_if<view::FillRect>(&command)) {
            Fill(*fill);
        } else if (const auto* image = std::get_if<view::DrawImage>(&command)) {
            Picture(*image);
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
    // Set only after the size check above, and before Execute, which places everything by height_.
    width_ = width, height_ = height;
    std::optional<std::vector<PixelRect>> changed;
    if (havePicture_) {
        changed = RedrawAreas(game, lastGame_, height, kMostAreas);
        // Both lists must be comparable; if either is not, `changed` is reset and the whole canvas
        // is drawn.
        if (const auto more =
                changed ? RedrawAreas(overlay, lastOverlay_, height, kMostAreas) : std::nullopt) {
            changed->insert(changed->end(), more->begin(), more->end());
            for (PixelRect& area : *changed) {
                // Cut to the canvas: x = -5 with w = 20 becomes x = 0 with w = 15. An area wholly
                // off it ends with a width or height of 0 or less, which counts as empty.
                const int x0 = std::max(0, area.x), y0 = std::max(0, area.y);
                area = {x0, y0, std::min(width, area.x + area.w) - x0,
                        std::min(height, area.y + area.h) - y0};
            }
            // Each list may have given up to kMostAreas, and the two sets may overlap, so they are
            // merged once more as one.
            desktop::MergeRects(*changed, kMostAreas);
            // The kept lists and the frame counts stay as they are; WebApp reads unchanged counts
            // as a frame that drew nothing.
            if (changed->empty()) return; // the picture on the canvas is this frame's
        } else {
            changed.reset();
        }
    }
    if (changed) {
        ++partly_;
        for (const PixelRect& area : *changed) {
            // Begin clears the area, so unchanged commands reaching into it have to be drawn again
            // as well, the game's before the overlay's.
            ww_canvas_begin(float(area.x), float(area.y), float(area.w), float(area.h));
            Execute(game, &area);
            Execute(overlay, &area);
            ww_canvas_end();
        }
    } else {
        ++whole_;
        ww_canvas_begin(0, 0, float(width), float(height));
        Execute(game, nullptr);
        Execute(overlay, nullptr);
        ww_canvas_end();
    }
    lastGame_ = game;
    lastOverlay_ = overlay;
    havePicture_ = true;
}

} // namespace ww::web
