// The job board's behaviours and operations, by the names the scenes use.
#pragma once

#include "view/registry.hpp"

namespace ww {

void RegisterJobs(view::Registry& registry);

} // namespace ww
