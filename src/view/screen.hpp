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

// The phone platforms' smallest comfortable touch target, in points (a point is 1/375 of a
// portrait phone's width), and in the screen's pixels.
inline constexpr float kLeastTouchPoints = 44;
inline float LeastTouchPixels(const Screen& screen) {
    return kLeastTouchPoints * static_cast<float>(screen.width) / 375;
}

// The area a pressable object answers touches in: its rectangle, grown about its centre to the
// least touch target where it is smaller.
inline Rect TouchArea(const Rect& r, const Screen& screen) {
    const float least = LeastTouchPixels(screen);
    const float w = r.width < least ? least : r.width, h = r.height < least ? least : r.height;
    return {r.x + (r.width - w) / 2, r.y + (r.height - h) / 2, w, h};
}

// How much larger than on the reference phone what is authored in its pixels is drawn: the
// screen's width over the reference width, as fonts are scaled.
inline float ReferenceScale(const Screen& screen) {
    return static_cast<float>(screen.width) / kReferenceWidth;
}

} // namespace ww::view
