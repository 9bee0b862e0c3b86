#pragma once

// A text label. The markup <b>, </b>, <color=#RRGGBB>, </color> is drawn, not shown.

#include "view/component.hpp"
#include "view/geometry.hpp"
#include "view/markup.hpp"

#include <string>
#include <vector>

namespace ww::view {

enum class HAlign { Left, Center, Right };
enum class VAlign { Top, Middle, Bottom };

class Text : public ComponentT<Text> {
public:
    ComponentKind kind() const override { return ComponentKind::Text; }
    std::string text;
    float fontSize = 32; // pixels at the 750-pixel-wide reference screen
    Color color{0.15f, 0.12f, 0.1f, 1};
    bool bold = false;
    bool wrap = true;
    bool shrinkToFit = true; // smaller font rather than overflowing its rectangle
    HAlign hAlign = HAlign::Center;
    VAlign vAlign = VAlign::Middle;

    // The styled runs of `text`, parsed again only when the text has changed since.
    const std::vector<TextRun>& Runs() const;

private:
    mutable std::string parsedText_;
    mutable std::vector<TextRun> runs_;
    mutable bool parsed_ = false;
};

} // namespace ww::view
