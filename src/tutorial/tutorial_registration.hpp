// The tutorial's behaviours, operations and declared view.
#pragma once

#include "view/registry.hpp"

namespace ww {

void RegisterTutorial(view::Registry& registry);
// Every controller of the subsystem back to before start-up.
void ResetTutorial();

} // namespace ww
