/*
 * Decodes the UTF-8 sequence at the start of a string; length 0 marks empty, cut short or
 * malformed input.
 */
#include "view/utf8.hpp"

namespace ww::view {

std::pair<uint32_t, std::size_t> FirstCodePoint(std::string_view s) {
    if (s.empty()) return {0, 0};
    const auto c = static_cast<unsigned char>(s[0]);
    const std::size_t n = c < 0x80             ? 1
                          : (c & 0xE0) == 0xC0 ? 2
                          : (c & 0xF0) == 0xE0 ? 3
                          : (c & 0xF8) == 0xF0 ? 4
                                               : 0;
    if (n == 0 || s.size() < n) return {0, 0};
    // Drops the length bits: for E2 82 AC, 0xE2 & 0x0F leaves 2, and the loop builds 0x20AC.
    uint32_t cp = n == 1 ? c : c & (0x7F >> n);
    for (std::size_t i = 1; i < n; ++i) {
        const auto d = static_cast<unsigned char>(s[i]);
        if ((d & 0xC0) != 0x80) return {0, 0};
        cp = (cp << 6) | (d & 0x3F);
    }
    return {cp, n};
}

} // namespace ww::view
