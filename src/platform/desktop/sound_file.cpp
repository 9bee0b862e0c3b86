#include "platform/desktop/sound_file.hpp"

#include <fstream>
#include <sstream>

namespace ww::desktop {

std::vector<SoundDescription> LoadSounds(const std::filesystem::path& contentDir, view::Log& log) {
    const std::filesystem::path file = contentDir / "sounds.json";
    std::ifstream in(file, std::ios::binary);
    if (!in) {
        log.Write("no " + file.string() + ": the game is silent");
        return {};
    }
    std::ostringstream text;
    text << in.rdbuf();
    return ParseSounds(text.str(), file.string());
}

} // namespace ww::desktop
