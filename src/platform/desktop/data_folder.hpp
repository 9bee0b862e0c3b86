#pragma once

// Where the desktop game keeps its save and log.

#include <filesystem>
#include <optional>

namespace ww::desktop {

// --data-dir if given, else $XDG_DATA_HOME/wildwend, else $HOME/.local/share/wildwend. Throws
// std::runtime_error when none can be named (no XDG_DATA_HOME and no HOME).
std::filesystem::path DataFolder(const std::optional<std::filesystem::path>& dataDir, const char* xdgDataHome,
                                 const char* home);

// The folder made if missing; throws std::runtime_error naming the folder and the reason.
void MakeDataFolder(const std::filesystem::path& folder);

} // namespace ww::desktop
