// Sizes authored in pixels of the 750-wide reference phone, drawn at the size fonts are drawn at
// on the screen the game has now, so that a row keeps its shape around its words on a tablet.
#pragma once

#include "view/object.hpp"

namespace ww {

// The current screen's width over the reference phone's.
float ReferenceScale();

// An object hung from its parent's top or bottom edge by offsets authored in reference pixels:
// both vertical offsets scaled by ReferenceScale, so its height and its distance from that edge
// grow with the screen. Reads the offsets as authored, so it runs once per layout.
void ScaleFromReference(view::Object& object);

} // namespace ww
