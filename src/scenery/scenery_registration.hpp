// The scenery and swipe behaviours the scenes attach.
#pragma once

#include "view/registry.hpp"

namespace ww {

void RegisterScenery(view::Registry& registry);

} // namespace ww
