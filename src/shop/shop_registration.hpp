// The destination shop's operations, tags and declared view.
#pragma once

#include "view/registry.hpp"

namespace ww {

void RegisterShop(view::Registry& registry);
// Every controller of the subsystem back to before start-up.
void ResetShop();

} // namespace ww
