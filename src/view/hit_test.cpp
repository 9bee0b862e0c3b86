#include "view/button.hpp"
#include "view/engine_impl.hpp"
#include "view/image.hpp"
#include "view/scroll_view.hpp"
#include "view/toggle.hpp"

namespace ww::view {

Object* detail::TopmostInputAt(const std::vector<DrawItem>& items, Vector2 point) {
    // Last drawn is topmost.
    for (auto it = items.rbegin(); it != items.rend(); ++it) {
        const DrawItem& item = *it;
        const bool takesInput = (item.image && item.image->raycastTarget) || item.button || item.toggle;
        if (!takesInput || !item.rect.Contains(point)) continue;
        if (item.clipped && !item.clip.Contains(point)) continue;
        return item.object;
    }
    return nullptr;
}

Object* Engine::HitTest(Vector2 point) const {
    detail::CollectDrawItems(*this, impl_->items, impl_->drawScratch);
    return detail::TopmostInputAt(impl_->items, point);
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
