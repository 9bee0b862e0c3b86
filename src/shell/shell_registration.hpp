// The shell's behaviour (MainController), its operation, tags and declared view.
#pragma once

#include "view/registry.hpp"

namespace ww {

void RegisterShell(view::Registry& registry);
// Every controller of the subsystem back to before start-up.
void ResetShell();

} // namespace ww
