/*
 * Builds the path of a sprite's SVG file from its name or its code points, and returns an empty
 * string for what it refuses.
 */
#include "view/picture_file.hpp"

#include "view/utf8.hpp"

#include <algorithm>
#include <cstdio>

namespace ww::view {

std::string PictureFile(std::string_view sprite) {
    if (sprite.starts_with("art:")) {
        const std::string_view name = sprite.substr(4);
        // Neither '/' nor '.' is allowed, so the name stays a single file directly under art/.
        const bool plain = !name.empty() && std::all_of(name.begin(), name.end(), [](char c) {
            return (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-';
        });
        return plain ? "art/" + std::string(name) + ".svg" : std::string{};
    }
    if (!sprite.starts_with("emoji:")) return {};
    std::string_view glyph = sprite.substr(6);
    std::string file = "art/";
    bool first = true;
    while (!glyph.empty()) {
        const auto [cp, bytes] = FirstCodePoint(glyph);
        // A length of zero would keep the loop from ever advancing.
        if (bytes == 0) return {};
        glyph.remove_prefix(bytes);
        if (cp == 0xFE0F) continue; // the emoji look is the only look there is
        char hex[12];
        std::snprintf(hex, sizeof hex, "%s%x", first ? "" : "-", unsigned(cp));
        file += hex;
        first = false;
    }
    // `first` still set means no code point was kept: an empty glyph or variation selectors alone.
    return first ? std::string{} : file + ".svg";
}

} // namespace ww::view
