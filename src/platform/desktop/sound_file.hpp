#pragma once

// The sounds of a content folder (its sounds.json), for every back end that plays them.

#include "platform/desktop/sound_synth.hpp"
#include "view/services.hpp"

#include <filesystem>
#include <vector>

namespace ww::desktop {

// None (and a log line) when the folder has no sounds.json. Throws SoundError for a sounds.json
// that is broken.
std::vector<SoundDescription> LoadSounds(const std::filesystem::path& contentDir, view::Log& log);

} // namespace ww::desktop
