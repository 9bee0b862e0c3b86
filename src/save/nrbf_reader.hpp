#pragma once

// Reads a binary-format stream into an object graph. The input is treated as hostile:
// every count is checked against the bytes that remain before anything is allocated,
// nesting, object count and array lengths are bounded, and every refusal is a
// FormatError naming the offset and the reason.

#include "save/nrbf_format_error.hpp"
#include "save/nrbf_graph.hpp"

#include <cstddef>
#include <cstdint>
#include <span>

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

// The whole stream up to MessageEnd, with every reference checked to name an object. The
// graph's texts point into `bytes`: keep them while the graph is used.
Graph ReadGraph(std::span<const uint8_t> bytes, const ReadLimits& limits = {});

} // namespace ww::nrbf
