#include "view/button.hpp"
#include "view/engine_impl.hpp"
#include "view/image.hpp"
#include "view/scroll_view.hpp"
#include "view/toggle.hpp"

namespace ww::view {

namespace {

bool InClip(const DrawItem& item, Vector2 point) {
    return !item.clipped || item.clip.Contains(point);
}

bool Within(const Object* o, const Object* root) {
    for (; o; o = o->Parent())
        if (o == root) return true;
    return false;
}

// The index of the topmost item that takes input at the point, with `moved` and what it holds
// moved by `by`; the item count for none.
size_t TopmostIndex(const std::vector<DrawItem>& items, Vector2 point, const Object* moved = nullptr,
                    Vector2 by = {}) {
    // Last drawn is topmost.
    for (size_t i = items.size(); i-- > 0;) {
        const DrawItem& item = items[i];
        const bool takesInput = (item.image && item.image->raycastTarget) || item.button || item.toggle;
        if (!takesInput || !InClip(item, point)) continue;
        Rect r = item.rect;
        const Rect shifted{r.x + by.x, r.y + by.y, r.width, r.height};
        if (moved && (r.Contains(point) || shifted.Contains(point)) && Within(item.object, moved))
            r = shifted;
        if (r.Contains(point)) return i;
    }
    return items.size();
}

} // namespace

Object* detail::TopmostInputAt(const std::vector<DrawItem>& items, Vector2 point, const Object* moved,
                               Vector2 by) {
    const size_t i = TopmostIndex(items, point, moved, by);
    return i < items.size() ? items[i].object : nullptr;
}

Object* Engine::HitTest(Vector2 point) const {
    detail::CollectDrawItems(*this, impl_->items, impl_->drawScratch);
    const std::vector<DrawItem>& items = impl_->items;
    const size_t top = TopmostIndex(items, point);
    Object* hit = top < items.size() ? items[top].object : nullptr;
    if (hit && ClickTargetOf(hit)) return hit;
    // Under the finger is no pressable: a small one close by that is drawn over what is there takes
    // the touch by its touch area, the least touch target around its picture (a box of no size is
    // not placed yet and takes none).
    const size_t under = top < items.size() ? top + 1 : 0; // items drawn after the hit one
    for (size_t i = items.size(); i-- > under;) {
        const DrawItem& item = items[i];
        const bool placed = item.rect.width > 0 && item.rect.height > 0;
        if ((item.button || item.toggle) && placed && TouchArea(item.rect, screen_).Contains(point) &&
            InClip(item, point))
            return item.object;
    }
    return hit;
}

Object* Engine::ScrollViewAt(Vector2 point) const {
    detail::CollectDrawItems(*this, impl_->items, impl_->drawScratch);
    for (auto it = impl_->items.rbegin(); it != impl_->items.rend(); ++it) {
        const DrawItem& item = *it;
        if (!item.rect.Contains(point) || (item.clipped && !item.clip.Contains(point))) continue;
        if (item.scroll) return item.object;
        const bool takesInput = (item.image && item.image->raycastTarget) || item.button || item.toggle;
        if (!takesInput) continue; // a text or picture over the list is dragged through
        // What takes input here decides: inside a viewport it drags that one, outside it covers.
        for (Object* o = item.object; o; o = o->Parent())
            if (o->Get<ScrollView>()) return o;
        return nullptr;
    }
    return nullptr;
}

bool Engine::ScrollAt(Vector2 point, Vector2 delta) {
    Object* view = ScrollViewAt(point);
    if (!view) return false;
    view->Get<ScrollView>()->Scroll(delta);
    return true;
}

} // namespace ww::view
