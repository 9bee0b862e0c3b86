#pragma once

// The operations of the destination shop that authored buttons may call (the shell's list holds
// the shop's tags and its close operation).

#include "view/registry.hpp"

namespace ww {

void RegisterVisits(view::Registry& registry);

} // namespace ww
