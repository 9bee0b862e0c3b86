#pragma once

// A readable listing of an object tree, for `dump tree` and for people debugging scenes.

#include "view/object.hpp"

#include <ostream>

namespace ww::platform {

// One line per object, two spaces of indent per level: name, "(hidden)" for an own flag off,
// "#tag", then its components; with `rects`, then its screen rectangle "@ x,y wxh" (pixels,
// origin lower-left, one decimal).
void DumpTree(const view::Object& object, int depth, std::ostream& out, bool rects = false);

} // namespace ww::platform
