// The job board's behaviours, operations, tags and declared view.
#pragma once

#include "view/registry.hpp"

namespace ww {

void RegisterJobs(view::Registry& registry);
// Every controller of the subsystem back to before start-up.
void ResetJobs();

} // namespace ww
