#pragma once

// The game in a browser page: canvas drawing, touches, Web Audio, the save in IndexedDB and the
// page's menu for exporting and importing it. The page drives the frames (page/game.js).

#include <cstdint>
#include <optional>

namespace ww::web {

// Boots the game from the content packed with the page into the save folder read from the
// browser's storage; `seed` fixes the random numbers (play-testing, tests), else they are fresh;
// `reducedMotion`: the browser asks for less motion.
// The process exit code: 0 when the game runs, 1 when it could not start.
int Run(std::optional<uint64_t> seed, bool reducedMotion);

} // namespace ww::web
