#pragma once

// The loading screen's behaviours and the travel menu's operations that authored buttons may call
// (the shell's list holds the menu's tags, its close operation and the destination-name label).

#include "view/registry.hpp"

namespace ww {

void RegisterTravel(view::Registry& registry);

} // namespace ww
