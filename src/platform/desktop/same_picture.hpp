#pragma once

// Whether two draw lists would draw the same picture: every field of every command alike. A
// window whose lists have not changed shows its last picture again instead of drawing it anew.

#include "view/draw_list.hpp"

namespace ww::desktop {

bool SamePicture(const view::DrawList& a, const view::DrawList& b);
// Whether two commands are of one kind with every field alike.
bool SameCommand(const view::DrawCommand& a, const view::DrawCommand& b);

} // namespace ww::desktop
