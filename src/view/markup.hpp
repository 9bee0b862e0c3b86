#pragma once

// The text markup <b>...</b> and <color=#RRGGBB>...</color>, nestable, turned into styled runs.
// A tag that is not well formed is shown as text.

#include "view/geometry.hpp"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace ww::view {

struct TextRun {
    std::string text;
    bool bold = false;
    std::optional<Color> color; // nothing: the Text's own colour
    friend bool operator==(const TextRun&, const TextRun&) = default;
};

std::vector<TextRun> ParseMarkup(std::string_view text);
// The text without its markup.
std::string PlainText(std::string_view text);

} // namespace ww::view
