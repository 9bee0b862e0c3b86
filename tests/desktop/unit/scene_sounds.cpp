/*
 * Parses each entry of a scene directory as JSON and walks the whole tree, since an audio clip may
 * sit at any depth, folding what it finds into one map shared by all scenes.
 */
#include "scene_sounds.hpp"

#include <algorithm>
#include <fstream>
#include <functional>
#include <nlohmann/json.hpp>
#include <sstream>

namespace ww::desktop {

// A file that can't be opened yields an empty string, on which the JSON parse below throws.
std::string ReadFile(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

std::map<std::string, double> SceneClipVolumes(const std::filesystem::path& scenes) {
    std::map<std::string, double> volumes;
    // A std::function, so that the lambda can call itself by name.
    const std::function<void(const nlohmann::json&)> collect = [&](const nlohmann::json& j) {
        if (j.is_object()) {
            if (j.contains("audio") && j["audio"].contains("clip")) {
                const std::string clip = j["audio"]["clip"].get<std::string>();
                const double volume = j["audio"].value("volume", 1.0);
                const auto [at, added] = volumes.emplace(clip, volume);
                // emplace keeps the earlier entry: 0.8 then 0.5 ends at 0.5.
                if (!added) at->second = std::min(at->second, volume);
            }
            for (const auto& [_, v] : j.items())
                collect(v);
        } else if (j.is_array()) {
            for (const auto& v : j)
                collect(v);
        }
    };
    for (const auto& entry : std::filesystem::directory_iterator(scenes))
        collect(nlohmann::json::parse(ReadFile(entry.path())));
    return volumes;
}

} // namespace ww::desktop
