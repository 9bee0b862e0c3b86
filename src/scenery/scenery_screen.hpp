// What the scenery behaviours read of the platform: the whole screen and the shared generator.
#pragma once

#include "view/geometry.hpp"

namespace ww {

// The full screen's width and height in pixels (not the safe area).
view::Vector2 ScreenSize();
// A uniform float from a to b, from the engine's shared generator (its own one when the engine has
// none).
float RandomBetween(float a, float b);
// Seconds since the previous frame.
float FrameSeconds();

} // namespace ww
