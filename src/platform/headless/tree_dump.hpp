#pragma once

// A readable listing of an object tree, for `dump tree` and for people debugging scenes.

#include "view/object.hpp"

#include <ostream>

namespace ww::platform {

// One line per object, two spaces of indent per level: name, "(hidden)" for an own flag off,
// "#tag", then its components.
void DumpTree(const view::Object& object, int depth, std::ostream& out);

} // namespace ww::platform
