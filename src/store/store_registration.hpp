// What the store's scenes may name: its behaviours and the operations its buttons call.
#pragma once

#include "view/registry.hpp"

namespace ww {

void RegisterStore(view::Registry& registry);

} // namespace ww
