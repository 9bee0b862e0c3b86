#pragma once

// Where the words of a text go inside its rectangle: word wrap, explicit line breaks, alignment,
// and a smaller font until the text fits when it should shrink to fit. Independent of any back end:
// the back ends draw with it and the layout check measures with it, each with its font metrics.

#include "view/draw_list.hpp"

#include <string>
#include <string_view>
#include <vector>

namespace ww::view {

class FontMetrics {
public:
    virtual ~FontMetrics() = default;
    virtual float Width(std::string_view text, bool bold, int size) = 0;
    virtual float LineHeight(int size) = 0;
};

struct PlacedWord {
    std::string text;
    bool bold = false;
    Color color;
    float x = 0; // from the rectangle's left edge
    float y = 0; // top of the line, from the rectangle's top edge (downwards)
};

struct TextBlock {
    int size = 0; // the font size used, after any shrinking
    float lineHeight = 0;
    bool fits = true; // every line within the width and all lines within the height
    std::vector<PlacedWord> words;
};

inline constexpr int kSmallestFont = 6;

// `width` and `height` are the rectangle's, in pixels.
TextBlock LayOutText(const DrawText& text, float width, float height, FontMetrics& metrics);

} // namespace ww::view
