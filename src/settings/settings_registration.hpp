// The settings screen's operations and declared view.
#pragma once

#include "view/registry.hpp"

namespace ww {

void RegisterSettings(view::Registry& registry);
// Every controller of the subsystem back to before start-up.
void ResetSettings();

} // namespace ww
