#pragma once

// What the scenes may name of the visits and the destination shop: the shop's row tags and the
// operations its authored buttons call.

#include "view/registry.hpp"

namespace ww {

void RegisterVisits(view::Registry& registry);

} // namespace ww
