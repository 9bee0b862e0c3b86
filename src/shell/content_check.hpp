// Checking a content folder against what every controller declares it needs, without starting
// the game: the catalogue, every scene file, and each declared view of the main scene.
#pragma once

#include <filesystem>
#include <ostream>
#include <string>
#include <vector>

namespace ww::view {
class Registry;
}

namespace ww {

// What the open scenes lack of every screen the registry declares: one message per screen that
// lacks required objects, and one per optional object absent. Start-up and the check both ask.
struct ScreenFaults {
    std::vector<std::string> required;
    std::vector<std::string> optional;
};
ScreenFaults MainSceneFaults(const view::Registry& registry);

// Writes one line per fault to `err` ("FILE: WHO: the screen has no object ..."), and returns
// whether the folder has none; an optional object absent is written as a note and passes.
bool CheckContent(const std::filesystem::path& contentDir, std::ostream& err);

} // namespace ww
