#include "view/scroll_view.hpp"

#include "view/object.hpp"

#include <algorithm>

namespace ww::view {

namespace {

// The move along one axis that keeps content [start, start+size) covering the viewport
// [viewStart, viewStart+viewSize), or, content no larger than the viewport, inside it (where it
// already is, it stays put; where it reaches out of it, it can be brought in).
float Clamp(float start, float size, float viewStart, float viewSize, float move) {
    if (size > viewSize) {
        const float lowest = viewStart + viewSize - size; // content's far edge at the viewport's
        return std::clamp(start + move, lowest, viewStart) - start;
    }
    const float inside = viewStart + viewSize - size; // the highest start that keeps it inside
    if (start >= viewStart && start <= inside) return 0;
    return std::clamp(start + move, std::min(start, viewStart), std::max(start, inside)) - start;
}

Rect Union(const Rect& a, const Rect& b) {
    const float x = std::min(a.x, b.x), y = std::min(a.y, b.y);
    return {x, y, std::max(a.xMax(), b.xMax()) - x, std::max(a.yMax(), b.yMax()) - y};
}

// The content and its shown children: a child that reaches past the content's own rectangle can
// still be scrolled to.
Rect Extent(const Object& o, Rect so) {
    for (size_t i = 0; i < o.ChildCount(); ++i) {
        const Object& child = *o.ChildAt(i);
        if (!child.IsShownSelf()) continue;
        const Rect r = child.WorldRect();
        if (r.width > 0 && r.height > 0) so = Union(so, r);
        so = Extent(child, so);
    }
    return so;
}

} // namespace

Rect ScrollView::Reach() const {
    if (!object()) return {};
    const Rect view = object()->WorldRect();
    const Object* target = object()->Child(content);
    if (!target) return view;
    const Rect c = Extent(*target, target->WorldRect());
    Rect reach = view;
    if (vertical) {
        const float low = std::min(view.y, c.y), high = std::max(view.yMax(), c.yMax());
        reach.y = low, reach.height = high - low;
    }
    if (horizontal) {
        const float low = std::min(view.x, c.x), high = std::max(view.xMax(), c.xMax());
        reach.x = low, reach.width = high - low;
    }
    return reach;
}

void ScrollView::Scroll(Vector2 delta) {
    if (!object()) return;
    Object* target = object()->Child(content);
    if (!target) return;
    const Rect view = object()->WorldRect();
    const Rect c = Extent(*target, target->WorldRect());
    Vector2 move;
    if (horizontal) move.x = Clamp(c.x, c.width, view.x, view.width, delta.x);
    if (vertical) move.y = Clamp(c.y, c.height, view.y, view.height, delta.y);
    target->SetAnchoredPosition(target->anchoredPosition() + move);
}

} // namespace ww::view
