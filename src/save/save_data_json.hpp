#pragma once

// The saved game as JSON, for people and for tools: wildwend-save, the scenario runner's "dump save"
// and the .NET peer all speak this form. Keys are the record's field names in declaration order; a
// date-time is {"ticks": N, "kind": K}; a missing text, list or record is null; a list is a plain array
// of its elements (its capacity and modification count are not kept); the incense and promotion kinds
// are numbers; Jobs is an array with null for an empty slot.

#include "save/save_data.hpp"

#include <nlohmann/json.hpp>
#include <stdexcept>
#include <string>

namespace ww {

// A JSON document that is not a saved game. path() names the offending entry ("Jobs[2].Reward").
class SaveJsonError : public std::runtime_error {
public:
    SaveJsonError(std::string path, std::string reason);
    const std::string& path() const { return path_; }
    const std::string& reason() const { return reason_; }

private:
    std::string path_;
    std::string reason_;
};

nlohmann::ordered_json ToJson(const SaveData& save);

// Every key must be present and no other; throws SaveJsonError.
SaveData FromJson(const nlohmann::ordered_json& json);
SaveData FromJson(const nlohmann::json& json);

} // namespace ww
