// The store's, promotions' and coin packs' behaviours, operations, tags and declared views.
#pragma once

#include "view/registry.hpp"

namespace ww {

void RegisterStore(view::Registry& registry);
// Every controller of the subsystem back to before start-up.
void ResetStore();

} // namespace ww
