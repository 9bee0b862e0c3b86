#pragma once

// The two readers that ReadSaveData puts together, apart for the tests that hold one to the
// other.

#include "save/save_data.hpp"

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace ww::nrbf {

// Straight from the stream in one pass, for a file laid out as the game's serializer lays one
// out. Nothing for any other file, readable or not: what this gives is what the graph reader
// gives for the same bytes.
std::optional<SaveData> ReadSaveDataInOnePass(std::span<const uint8_t> bytes);

// Through the file's object graph: any layout of the format, every fault named (FormatError).
SaveData ReadSaveDataByGraph(std::span<const uint8_t> bytes, std::vector<std::string>* dropped);

} // namespace ww::nrbf
