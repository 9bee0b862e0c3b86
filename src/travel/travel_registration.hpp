// The travel menu's and the loading screen's behaviours, operations, tags and declared views.
#pragma once

#include "view/registry.hpp"

namespace ww {

void RegisterTravel(view::Registry& registry);
// Every controller of the subsystem back to before start-up.
void ResetTravel();

} // namespace ww
