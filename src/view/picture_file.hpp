#pragma once

// Which SVG file of the content folder draws a sprite: "emoji:<glyph>" is art/<code points>.svg
// (hex, joined by '-', variation selectors left out: "emoji:🐻‍❄️" is art/1f43b-200d-2744.svg),
// "art:<name>" is art/<name>.svg. Both back ends draw the file at the size it is shown at.

#include <string>
#include <string_view>

namespace ww::view {

// The file's path inside the content folder; "" for a sprite that is not a picture file (a plain
// box, a shape) or a name that could not be a file.
std::string PictureFile(std::string_view sprite);

} // namespace ww::view
