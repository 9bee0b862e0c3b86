#pragma once

// An SVG file's own size as its root element states it (width and height, each else its
// viewBox's), read without drawing it: a picture's shape is needed before it is rendered at the
// size it is shown, and rendering it once more only to measure it doubled the first frame's
// pictures.

#include <string_view>

namespace ww::desktop {

// Whole pixels, rounded up as a rendering at the natural size is. false when the root element
// states no size in plain pixels (a percentage, another unit, no size at all): the file then has
// to be drawn to be measured.
bool SvgSize(std::string_view svg, int* width, int* height);

} // namespace ww::desktop
