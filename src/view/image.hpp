#pragma once

// A picture tinted by a colour. `sprite` names what to draw: "" a filled (optionally rounded)
// rectangle in `color`; "emoji:<glyph>" the glyph's picture and "art:<name>" one of our own,
// fitted into the rectangle (SVG files of the content, view/picture_file.hpp); "shape:<name>" an
// authored shape (circle, ...).

#include "view/component.hpp"
#include "view/geometry.hpp"

#include <string>

namespace ww::view {

class Image : public ComponentT<Image> {
public:
    ComponentKind kind() const override { return ComponentKind::Image; }
    std::string sprite;
    Color color{1, 1, 1, 1};
    float cornerRadius = 0;    // pixels at the reference screen
    bool shadow = false;       // a soft drop shadow under panels
    bool raycastTarget = true; // takes clicks (stops them reaching what lies below)
};

} // namespace ww::view
