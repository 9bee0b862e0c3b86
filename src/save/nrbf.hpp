#pragma once

// The save file: one binary-format stream of the SaveData graph, laid out record for record
// as the game's own serializer lays it out, and read back from any stream of that format
// with the game's class and member names. A file that cannot be read raises FormatError.

#include "save/nrbf_format_error.hpp"
#include "save/save_data.hpp"

#include <cstdint>
#include <span>
#include <string>
#include <vector>

namespace ww::nrbf {

std::vector<uint8_t> WriteSaveData(const SaveData& save);
// What the file holds that the saved game cannot (a null in a list of text) is left out, and
// said in `dropped`, one line each with its offset, when given.
SaveData ReadSaveData(std::span<const uint8_t> bytes, std::vector<std::string>* dropped = nullptr);

} // namespace ww::nrbf
