/*
 * Looks through the levels from the last listed down and stops at the first open one.
 */
#include "view/screen_row.hpp"

#include <algorithm>

namespace ww::view {

bool BackOutTopLevel(const std::vector<BackLevel>& levels) {
    for (auto level = levels.rbegin(); level != levels.rend(); ++level)
        if (level->isOpen()) {
            // Returning at once leaves lower levels open.
            level->close();
            return true;
        }
    return false;
}

bool AnyLevelOpen(const std::vector<BackLevel>& levels) {
    return std::any_of(levels.begin(), levels.end(), [](const BackLevel& level) { return level.isOpen(); });
}

} // namespace ww::view
