/*
 * Finds sounds.json in a content folder and passes its text and path to ParseSounds; a missing
 * file gives an empty list and a log line, not an error.
 */
#include "platform/desktop/sound_file.hpp"

#include "view/content_loader.hpp"

namespace ww::desktop {

std::vector<SoundDescription> LoadSounds(const std::filesystem::path& contentDir, view::Log& log) {
    const std::filesystem::path file = contentDir / "sounds.json";
    std::error_code ec;
    if (!std::filesystem::exists(file, ec)) {
        log.Write("no " + file.string() + ": the game is silent");
        return {};
    }
    return ParseSounds(view::ReadContentFile(file), file.string());
}

} // namespace ww::desktop
