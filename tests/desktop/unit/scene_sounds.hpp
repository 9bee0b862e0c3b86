// The sounds the game's own content plays.
#pragma once

#include <filesystem>
#include <map>
#include <string>

namespace ww::desktop {

std::string ReadFile(const std::filesystem::path& file);

// Every clip the scene files below `scenes` play, each at the quietest volume a scene gives it.
std::map<std::string, double> SceneClipVolumes(const std::filesystem::path& scenes);

} // namespace ww::desktop
