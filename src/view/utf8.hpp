#pragma once

// Reading UTF-8 text one code point at a time.

#include <cstddef>
#include <cstdint>
#include <string_view>
#include <utility>

namespace ww::view {

// The first code point of UTF-8 text and its length in bytes; 0 bytes when it is not UTF-8.
std::pair<uint32_t, std::size_t> FirstCodePoint(std::string_view s);

} // namespace ww::view
