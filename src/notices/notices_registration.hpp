// The notices' behaviours, operations and declared view.
#pragma once

#include "view/registry.hpp"

namespace ww {

void RegisterNotices(view::Registry& registry);
// Every controller of the subsystem back to before start-up.
void ResetNotices();

} // namespace ww
