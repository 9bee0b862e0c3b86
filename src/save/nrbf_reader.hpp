#pragma once

// Reads a binary-format stream into an object graph. The input is treated as hostile:
// every count is checked against the bytes that remain before anything is allocated,
// nesting, object count and array lengths are bounded, and every refusal is a
// FormatError naming the offset and the reason.

#include "save/nrbf_format_error.hpp"
#include "save/nrbf_graph.hpp"
#include "save/nrbf_limits.hpp"

#include <cstddef>
#include <cstdint>
#include <span>

namespace ww::nrbf {

// The whole stream up to MessageEnd, with every reference checked to name an object. The
// graph's texts point into `bytes`: keep them while the graph is used.
Graph ReadGraph(std::span<const uint8_t> bytes, const ReadLimits& limits = {});

} // namespace ww::nrbf
