#pragma once

// A picture composed of layers, written in an Image's sprite: layers joined by " + ", each a
// sprite ("emoji:<glyph>", "art:<name>", "shape:<name>"; "" for a plain box is not allowed here)
// followed by optional words: "@x0,y0,x1,y1" the layer's box as fractions of the picture's
// rectangle (y up, default the whole of it), "#RRGGBB[AA]" a tint multiplied into the image's
// colour, "flip" drawn mirrored left to right. A sprite with none of these is one plain layer.
//
//   "emoji:🦌 + shape:circle @0.16,0.70,0.26,0.80 #E03A2F"   a deer with a red nose

#include "view/geometry.hpp"

#include <string>
#include <string_view>
#include <vector>

namespace ww::view {

struct PictureLayer {
    std::string sprite;
    Rect box{0, 0, 1, 1};
    Color tint{1, 1, 1, 1};
    bool flip = false;
    friend bool operator==(const PictureLayer&, const PictureLayer&) = default;
};

// Whether a sprite needs composing (more than one layer, or a box, tint or flip).
bool IsComposedPicture(std::string_view sprite);

// The layers of a sprite; a malformed one gives no layers and says why in `error`.
std::vector<PictureLayer> ParsePicture(std::string_view sprite, std::string* error = nullptr);

// Where a layer's box lands inside a rectangle.
Rect LayerRect(const Rect& whole, const Rect& box);

} // namespace ww::view
