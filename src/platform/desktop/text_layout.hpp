#pragma once

// Where the words of a text go inside its rectangle: word wrap, explicit line breaks, alignment,
// and a smaller font until the text fits when it should shrink to fit. Independent of SDL so it
// can be checked with made-up font metrics.

#include "view/draw_list.hpp"

#include <string>
#include <string_view>
#include <vector>

namespace ww::desktop {

class FontMetrics {
public:
    virtual ~FontMetrics() = default;
    virtual float Width(std::string_view text, bool bold, int size) = 0;
    virtual float LineHeight(int size) = 0;
};

struct PlacedWord {
    std::string text;
    bool bold = false;
    view::Color color;
    float x = 0; // from the rectangle's left edge
    float y = 0; // top of the line, from the rectangle's top edge (downwards)
};

struct TextBlock {
    int size = 0; // the font size used, after any shrinking
    float lineHeight = 0;
    std::vector<PlacedWord> words;
};

inline constexpr int kSmallestFont = 6;

// `width` and `height` are the rectangle's, in pixels.
TextBlock LayOutText(const view::DrawText& text, float width, float height, FontMetrics& metrics);

} // namespace ww::desktop
