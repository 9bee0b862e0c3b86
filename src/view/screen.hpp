#pragma once

#include "view/geometry.hpp"

namespace ww::view {

struct Screen {
    int width = 750;
    int height = 1334;
    Rect safeArea{0, 0, 750, 1334}; // pixels, origin lower-left
};

} // namespace ww::view
