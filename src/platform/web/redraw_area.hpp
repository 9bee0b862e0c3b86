#pragma once

// The parts of the canvas a new frame changes, as on the desktop: where each changed command drew
// last time and where it draws now, as a few rectangles. Only those are drawn again over the kept
// picture; a frame whose lists are the same draws nothing.

#include "view/draw_list.hpp"

#include <optional>
#include <vector>

namespace ww::web {

// Canvas pixels, origin top-left.
struct PixelRect {
    int x = 0, y = 0, w = 0, h = 0;
    bool empty() const { return w <= 0 || h <= 0; }
    friend bool operator==(const PixelRect&, const PixelRect&) = default;
};

// The smallest rectangle holding both (an empty one holds nothing).
PixelRect Union(const PixelRect& a, const PixelRect& b);

// How a panel's shadow is drawn, from the panel's size in pixels.
struct PanelShadow {
    float blur = 0;  // reach past the panel
    float drop = 0;  // moved down by
    float alpha = 0; // at its darkest
};
PanelShadow ShadowOf(const view::FillRect& fill);
inline constexpr float kPressedDrop = 2; // a held button sits lower, by pixels
inline constexpr float kPressedShade = 0.82f;

// The pixels a command can touch, shadow and pressed drop included; empty for none.
PixelRect Reach(const view::DrawCommand& command, int height);

bool Overlap(const PixelRect& a, const PixelRect& b);

// At most `most` rectangles that do not overlap, so that small changes far apart (falling petals,
// a drifting cloud) are drawn again where they are rather than over the canvas between them.
// Empty when nothing changed; nothing when the lists are not the same sequence of kinds of command
// (something appeared or went), so that the whole canvas is drawn again.
std::optional<std::vector<PixelRect>> RedrawAreas(const view::DrawList& now, const view::DrawList& last,
                                                  int height, size_t most);
// The same as one rectangle around them all.
std::optional<PixelRect> RedrawArea(const view::DrawList& now, const view::DrawList& last, int height);

} // namespace ww::web
