#pragma once

// A viewport (this object, which clips) over a content child that a drag scrolls.

#include "view/component.hpp"
#include "view/geometry.hpp"

#include <string>

namespace ww::view {

class ScrollView : public ComponentT<ScrollView> {
public:
    ComponentKind kind() const override { return ComponentKind::ScrollView; }
    std::string content; // path of the content below this object
    bool horizontal = false;
    bool vertical = true;
    // Moves the content by a drag of `delta` screen pixels, kept inside its bounds.
    void Scroll(Vector2 delta);
    // What a drag of `delta` would move the content by.
    Vector2 Move(Vector2 delta) const;
    // What the content moves by to bring `r` (screen pixels) whole into the viewport, or its top left
    // corner where it is larger, kept inside the content's bounds as a drag is.
    Vector2 MoveToShow(const Rect& r) const;
    // The content's object, if it holds `o` (or is it).
    const Object* ContentHolding(const Object& o) const;
    // What a drag can bring into view, in screen pixels: the content's rectangle and whatever of
    // its shown children reaches past it; the viewport alone where that is no larger.
    Rect Reach() const;
};

} // namespace ww::view
