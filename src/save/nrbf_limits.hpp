#pragma once

// How much of a save file a reader takes before it refuses the file as no save file.

#include "save/nrbf_format_error.hpp"

#include <cstddef>
#include <cstdint>

namespace ww::nrbf {

struct ReadLimits {
    std::size_t maxInputBytes = kMaxFileBytes;
    int maxDepth = 32; // objects written inside objects
    uint32_t maxObjects = 1u << 20;
    uint32_t maxArrayLength = 1u << 16; // one array's slots
    // All arrays' slots together may not exceed this many per input byte (plus a little):
    // null runs cost a few bytes however long they are.
    uint32_t arraySlotsPerByte = 8;
};

} // namespace ww::nrbf
