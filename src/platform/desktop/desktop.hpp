#pragma once

// The game in an SDL2 window: art, sound, mouse and touch, and on-screen stand-ins for adverts
// and the store.

#include "platform/launch_options.hpp"

namespace ww::desktop {

// Runs until the window closes (or, with --screenshot, until the picture is written). The
// process exit code.
int Run(const LaunchOptions& options);

} // namespace ww::desktop
