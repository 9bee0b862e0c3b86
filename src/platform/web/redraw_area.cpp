/*
 * Finds the canvas pixels that differ between two draw lists by comparing the commands at equal
 * positions. Reach gives the rectangle a command can touch, with ShadowOf supplying the same
 * shadow size the renderer draws with, and RedrawAreas joins the old and new reach of each changed
 * command. One height serves both lists, so they must belong to a canvas of the same size.
 */
#include "platform/web/redraw_area.hpp"

#include "platform/desktop/merge_rects.hpp"
#include "platform/desktop/same_picture.hpp"

#include <algorithm>
#include <cmath>

namespace ww::web {

PixelRect Union(const PixelRect& a, const PixelRect& b) {
    if (a.empty()) return b;
    if (b.empty()) return a;
    return desktop::RectUnion(a, b);
}

bool Overlap(const PixelRect& a, const PixelRect& b) {
    return desktop::RectsOverlap(a, b);
}

PanelShadow ShadowOf(const view::FillRect& fill) {
    const float small = std::min(std::abs(fill.rect.width), std::abs(fill.rect.height));
    // A raised 200 by 80 panel: 80 * 0.06 = 4.8 rounds to a blur of 5, and the drop is 2. Pressed,
    // they are 2.5 and 1.
    const float blur = std::clamp(std::round(small * 0.06f), 3.0f, 12.0f);
    return {fill.pressed ? blur / 2 : blur, std::round(blur * (fill.pressed ? 0.15f : 0.4f)),
            0.28f * fill.color.a};
}

PixelRect Reach(const view::DrawCommand& command, int height) {
    const auto [rect, pressed] = view::AreaOf(command);
    if (!rect) return {};
    const float top = float(height) - (rect->y + rect->height);
    PixelRect r{int(std::floor(rect->x)), int(std::floor(top)), 0, 0};
    // Taken from the rounded right edge, not the width: 10.4 to 20.2 covers pixels 10 to 21, so w
    // is 11, where rounding up the width of 9.8 would give 10.
    r.w = int(std::ceil(rect->x + rect->width)) - r.x;
    r.h = int(std::ceil(top + rect->height)) - r.y;
    if (pressed) r.h += int(kPressedDrop);
    const auto* fill = std::get_if<view::FillRect>(&command);
    if (fill && fill->shadow && fill->color.a > 0) {
        const PanelShadow s = ShadowOf(*fill);
        // The page keeps a shadow as a picture reaching one and a half blurs past the edge.
        const int b = int(std::ceil(s.blur * 1.5f)), d = int(std::ceil(s.drop));
        // With a blur of 5 and a drop of 2, b is 8: 8 more on each side, and 2 more below.
        r = {r.x - b, r.y - b, r.w + 2 * b, r.h + 2 * b + d};
    }
    constexpr int kSlack = 2; // anti-aliased edges, texts at fractional places
    return {r.x - kSlack, r.y - kSlack, r.w + 2 * kSlack, r.h + 2 * kSlack};
}

std::optional<std::vector<PixelRect>> RedrawAreas(const view::DrawList& now, const view::DrawList& last,
                                                  int height, size_t most) {
    if (now.commands.size() != last.commands.size()) return std::nullopt;
    std::vector<PixelRect> areas;
    for (size_t i = 0; i < now.commands.size(); ++i) {
        const view::DrawCommand& a = now.commands[i];
        const view::DrawCommand& b = last.commands[i];
        if (a.index() != b.index()) return std::nullopt;
        if (desktop::SameCommand(a, b)) continue;
        // The old place has to be cleared and the new one painted, so both are in the area.
        areas.push_back(Union(Reach(a, height), Reach(b, height)));
    }
    desktop::MergeRects(areas, most);
    return areas;
}

std::optional<PixelRect> RedrawArea(const view::DrawList& now, const view::DrawList& last, int height) {
    const auto areas = RedrawAreas(now, last, height, 1);
    if (!areas) return std::nullopt;
    // An empty rectangle means nothing changed, unlike nullopt, which asks for the whole canvas.
    return areas->empty() ? PixelRect{} : areas->front();
}

} // namespace ww::web
