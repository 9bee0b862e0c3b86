#pragma once

#include "view/geometry.hpp"

namespace ww::view {

struct Screen {
    int width = 750;
    int height = 1334;
    Rect safeArea{0, 0, 750, 1334}; // pixels, origin lower-left
};

// Pictures, fonts and fixed heights are authored for this phone screen.
inline constexpr float kReferenceWidth = 750;
inline constexpr float kReferenceHeight = 1334;

// How much larger than on the reference phone what is authored in its pixels is drawn: the
// screen's width over the reference width, as fonts are scaled.
inline float ReferenceScale(const Screen& screen) {
    return static_cast<float>(screen.width) / kReferenceWidth;
}

} // namespace ww::view
