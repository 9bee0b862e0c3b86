// The visits' behaviours (the incense indicators), operations and declared view.
#pragma once

#include "view/registry.hpp"

namespace ww {

void RegisterVisits(view::Registry& registry);
// Every controller of the subsystem back to before start-up.
void ResetVisits();

} // namespace ww
