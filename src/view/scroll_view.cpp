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

// The move along one axis that brings [lo, hi) into [viewLo, viewHi); one larger than the viewport
// gets its high end there (its top) or else its low end.
float Into(float lo, float hi, float viewLo, float viewHi, bool keepHigh) {
    if (hi - lo > viewHi - viewLo) return keepHigh ? viewHi - hi : viewLo - lo;
    if (lo < viewLo) return viewLo - lo;
    if (hi > viewHi) return viewHi - hi;
    return 0;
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

Vector2 ScrollView::Move(Vector2 delta) const {
    const Object* target = object() ? object()->Child(content) : nullptr;
    if (!target) return {};
    const Rect view = object()->WorldRect();
    const Rect c = Extent(*target, target->WorldRect());
    Vector2 move;
    if (horizontal) move.x = Clamp(c.x, c.width, view.x, view.width, delta.x);
    if (vertical) move.y = Clamp(c.y, c.height, view.y, view.height, delta.y);
    return move;
}

Vector2 ScrollView::MoveToShow(const Rect& r) const {
    if (!object()) return {};
    const Rect view = object()->WorldRect();
    // Screens read from the top (y grows upwards) and from the left.
    return Move(
        {Into(r.x, r.xMax(), view.x, view.xMax(), false), Into(r.y, r.yMax(), view.y, view.yMax(), true)});
}

const Object* ScrollView::ContentHolding(const Object& o) const {
    const Object* target = object() ? object()->Child(content) : nullptr;
    if (!target) return nullptr;
    for (const Object* a = &o; a; a = a->Parent())
        if (a == target) return target;
    return nullptr;
}

void ScrollView::Scroll(Vector2 delta) {
    Object* target = object() ? object()->Child(content) : nullptr;
    if (target) target->SetAnchoredPosition(target->anchoredPosition() + Move(delta));
}

} // namespace ww::view
