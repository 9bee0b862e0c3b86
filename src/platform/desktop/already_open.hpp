#pragma once

// What a second start on a data folder in use shows: a window of its own saying that Wildwend is
// already open, until it is closed, clicked or a key is pressed; with --screenshot its picture.

#include "platform/headless/folder_lock.hpp"
#include "platform/launch_options.hpp"

namespace ww::desktop {

// The process exit code (1). Says it on stderr too, and only there without a display.
int ShowAlreadyOpen(const LaunchOptions& options, const platform::FolderInUse& inUse);

} // namespace ww::desktop
