// The scrapbook's behaviours, operations, tags and declared view.
#pragma once

#include "view/registry.hpp"

namespace ww {

void RegisterScrapbook(view::Registry& registry);
// Every controller of the subsystem back to before start-up.
void ResetScrapbook();

} // namespace ww
