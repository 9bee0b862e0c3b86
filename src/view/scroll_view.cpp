#include "view/scroll_view.hpp"

#include "view/object.hpp"

#include <algorithm>

namespace ww::view {

namespace {

// The move along one axis that keeps content [start, start+size) covering the viewport
// [viewStart, viewStart+viewSize); content no larger than the viewport does not scroll.
float Clamp(float start, float size, float viewStart, float viewSize, float move) {
    if (size <= viewSize) return 0;
    const float lowest = viewStart + viewSize - size; // content's far edge at the viewport's
    const float wanted = std::clamp(start + move, lowest, viewStart);
    return wanted - start;
}

} // namespace

void ScrollView::Scroll(Vector2 delta) {
    if (!object()) return;
    Object* target = object()->Child(content);
    if (!target) return;
    const Rect view = object()->WorldRect();
    const Rect c = target->WorldRect();
    Vector2 move;
    if (horizontal) move.x = Clamp(c.x, c.width, view.x, view.width, delta.x);
    if (vertical) move.y = Clamp(c.y, c.height, view.y, view.height, delta.y);
    target->SetAnchoredPosition(target->anchoredPosition() + move);
}

} // namespace ww::view
