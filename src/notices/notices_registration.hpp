// The notices' behaviours, operations and declared view, by the names the scenes use.
#pragma once

#include "view/registry.hpp"

namespace ww {

void RegisterNotices(view::Registry& registry);

} // namespace ww
