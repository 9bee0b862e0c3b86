#pragma once

// The save file: one binary-format stream of the SaveData graph, laid out record for record
// as the game's own serializer lays it out, and read back from any stream of that format
// with the game's class and member names. A file that cannot be read raises FormatError.

#include "save/nrbf_format_error.hpp"
#include "save/save_data.hpp"

#include <cstdint>
#include <span>
#include <vector>

namespace ww::nrbf {

std::vector<uint8_t> WriteSaveData(const SaveData& save);
SaveData ReadSaveData(std::span<const uint8_t> bytes);

} // namespace ww::nrbf
