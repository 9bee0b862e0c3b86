// Checking a content folder against what every controller declares it needs, without starting
// the game: the catalogue, every scene file, and each declared view of the main scene.
#pragma once

#include <filesystem>
#include <ostream>

namespace ww {

// Writes one line per fault to `err` ("FILE: WHO: the screen has no object ..."), and returns
// whether the folder has none.
bool CheckContent(const std::filesystem::path& contentDir, std::ostream& err);

} // namespace ww
