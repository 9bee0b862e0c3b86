#include "view/button.hpp"
#include "view/engine_impl.hpp"
#include "view/image.hpp"
#include "view/toggle.hpp"

namespace ww::view {

Object* Engine::HitTest(Vector2 point) const {
    detail::CollectDrawItems(*this, impl_->items, impl_->drawScratch);
    // Last drawn is topmost.
    for (auto it = impl_->items.rbegin(); it != impl_->items.rend(); ++it) {
        const DrawItem& item = *it;
        const bool takesInput = (item.image && item.image->raycastTarget) || item.button || item.toggle;
        if (!takesInput || !item.rect.Contains(point)) continue;
        if (item.clipped && !item.clip.Contains(point)) continue;
        return item.object;
    }
    return nullptr;
}

} // namespace ww::view
