// The keyboard's focus ring: what it can reach, its reading order, the keys and its drawing.

#include "view/engine_impl.hpp"
#include "view/focus_ring.hpp"
#include "view/scroll_view.hpp"

#include <algorithm>

namespace ww::view {

namespace {

Vector2 Centre(const Rect& r) {
    return {r.x + r.width / 2, r.y + r.height / 2};
}

// A frame of `thickness` just inside `r`.
void Frame(DrawList& list, const Rect& r, float thickness, Color color) {
    const float t = thickness;
    for (const Rect& side :
         {Rect{r.x, r.y, r.width, t}, Rect{r.x, r.y + r.height - t, r.width, t},
          Rect{r.x, r.y + t, t, r.height - 2 * t}, Rect{r.x + r.width - t, r.y + t, t, r.height - 2 * t}})
        list.commands.push_back(FillRect{side, color, 0, false, false});
}

Rect Grown(const Rect& r, float by) {
    return {r.x - by, r.y - by, r.width + 2 * by, r.height + 2 * by};
}

} // namespace

ScrollView* detail::ScrollingView(const Object& object) {
    for (Object* a = object.Parent(); a; a = a->Parent())
        if (ScrollView* view = a->Get<ScrollView>(); view && view->ContentHolding(object)) return view;
    return nullptr;
}

const DrawItem* detail::ReachableItem(const std::vector<DrawItem>& items, const Object* object,
                                      const Screen& screen, bool scrolled) {
    if (!object) return nullptr;
    for (const DrawItem& item : items) {
        if (item.object != object) continue;
        if (!(item.button || item.toggle) || !Interactable(*object)) return nullptr;
        // Clipped by its viewport, it is tried where the scroll that shows it would put it.
        const ScrollView* view = scrolled ? ScrollingView(*object) : nullptr;
        const Vector2 by = view ? view->MoveToShow(item.rect) : Vector2{};
        const Vector2 centre = Centre(item.rect) + by;
        if (!ScreenRect(screen).Contains(centre)) return nullptr;
        const Object* moved = view ? view->ContentHolding(*object) : nullptr;
        return Engine::ClickTargetOf(TopmostInputAt(items, centre, moved, by)) == object ? &item : nullptr;
    }
    return nullptr;
}

void DrawFocusRing(DrawList& list, const Rect& rect, const Screen& screen) {
    // Dark and bright, it shows on light panels and dark scenery alike.
    const float t = std::max(2.0f, 4 * detail::FontScale(screen));
    Frame(list, Grown(rect, 3 * t), t, {0.08f, 0.1f, 0.09f, 0.9f});
    Frame(list, Grown(rect, 2 * t), 1.5f * t, {1.0f, 0.82f, 0.2f, 1});
}

std::vector<Object*> Engine::FocusOrder() const {
    detail::CollectDrawItems(*this, impl_->items, impl_->drawScratch);
    // What lies outside scroll views, and each scroll view standing for its content's objects where
    // its viewport is: a list is read whole, whatever of it is scrolled out of sight.
    struct Place {
        Rect rect;
        Object* object = nullptr;  // outside a scroll view
        std::vector<Place> inside; // a scroll view's
        const Object* view = nullptr;
    };
    std::vector<Place> places;
    for (const DrawItem& item : impl_->items) {
        if (!(item.button || item.toggle) ||
            detail::ReachableItem(impl_->items, item.object, screen_) != &item)
            continue;
        ScrollView* scroll = detail::ScrollingView(*item.object);
        if (!scroll) {
            places.push_back({item.rect, item.object, {}, nullptr});
            continue;
        }
        const auto group = std::find_if(places.begin(), places.end(),
                                        [&](const Place& p) { return p.view == scroll->object(); });
        Place& in =
            group != places.end()
                ? *group
                : places.emplace_back(Place{scroll->object()->WorldRect(), nullptr, {}, scroll->object()});
        in.inside.push_back({item.rect, item.object, {}, nullptr});
    }
    std::vector<Object*> order;
    const auto read = [&order](std::vector<Place>& list, const auto& self) -> void {
        SortInReadingOrder(list);
        for (Place& p : list)
            if (p.object)
                order.push_back(p.object);
            else
                self(p.inside, self);
    };
    read(places, read);
    return order;
}

void Engine::ShowFocused() {
    detail::CollectDrawItems(*this, impl_->items, impl_->drawScratch);
    const Object* o = impl_->focus.Get();
    const DrawItem* item = detail::ReachableItem(impl_->items, o, screen_);
    if (!item) return;
    if (ScrollView* view = detail::ScrollingView(*o)) view->Scroll(view->MoveToShow(item->rect));
}

Object* Engine::Focused() const {
    if (!impl_->focusShown || impl_->focusCovered) return nullptr;
    detail::CollectDrawItems(*this, impl_->items, impl_->drawScratch);
    Object* o = impl_->focus.Get();
    return detail::ReachableItem(impl_->items, o, screen_) ? o : nullptr;
}

void Engine::FocusOn(Object* object) {
    impl_->focus = object;
    impl_->focusShown = true;
    ShowFocused();
}

void Engine::CoverFocus(bool covered) {
    impl_->focusCovered = covered;
}

bool Engine::PlayingWithKeys() const {
    return impl_->focusShown;
}

void Engine::HideFocus() {
    impl_->focusShown = false;
}

void Engine::HandleFocusKeys() {
    for (const FocusKey key : input_.keys) {
        if (key == FocusKey::Press) {
            // The player's own press, heard as a tap is.
            // Shown first: a wheel may have turned it out of sight.
            if (Object* o = Focused()) {
                ShowFocused();
                PlayerClick(*o);
            }
            continue;
        }
        const std::vector<Object*> order = FocusOrder();
        const auto at = std::find(order.begin(), order.end(), impl_->focus.Get());
        const bool wasShown = impl_->focusShown;
        impl_->focusShown = true;
        if (order.empty()) continue;
        // The first key after a touch shows the ring where it was, if it still can be there.
        if (at != order.end() && !wasShown) {
            ShowFocused();
            continue;
        }
        const bool forward = key == FocusKey::Next || key == FocusKey::Right || key == FocusKey::Down;
        Object* next = nullptr;
        if (at == order.end()) {
            next = forward ? order.front() : order.back();
        } else {
            const long i = long(at - order.begin()), n = long(order.size());
            next = order[size_t(((forward ? i + 1 : i - 1) % n + n) % n)];
        }
        impl_->focus = next;
        ShowFocused();
    }
}

} // namespace ww::view
