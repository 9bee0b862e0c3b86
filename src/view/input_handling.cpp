// Touches turned into presses, clicks and scrolling, inside Frame.

#include "view/button.hpp"
#include "view/engine_impl.hpp"
#include "view/scene.hpp"
#include "view/scroll_view.hpp"
#include "view/toggle.hpp"

#include <cmath>

namespace ww::view {

namespace {

// A drag longer than this (in pixels at the reference width) scrolls instead of clicking.
constexpr float kDragSlop = 12;

void SetPressed(Object* o, bool pressed) {
    if (!o) return;
    if (Button* b = o->Get<Button>()) b->pressed = pressed;
}

// An object held since an earlier frame, if it still lives in one of the engine's scenes. The
// handle, not the address: a new object may since have been made where a removed one stood.
Object* StillHere(const Engine& engine, const Handle<Object>& held) {
    Object* o = held.Get();
    if (!o) return nullptr;
    const Scene* scene = o->OwnerScene();
    return scene && scene->engine() == &engine ? o : nullptr;
}

} // namespace

bool detail::Interactable(const Object& o) {
    if (const Button* b = o.Get<Button>()) return b->interactable;
    if (const Toggle* t = o.Get<Toggle>()) return t->interactable;
    return false;
}

Object* Engine::ClickTargetOf(Object* hit) {
    for (Object* o = hit; o; o = o->Parent())
        if (o->GetKind(ComponentKind::Button) || o->GetKind(ComponentKind::Toggle)) return o;
    return nullptr;
}

void Engine::ReleasePress() {
    Impl::Press& press = impl_->press;
    SetPressed(StillHere(*this, press.target), false);
    press = {};
}

void Engine::HandleInput() {
    if (input_.touches.empty()) return;
    // Hit-tests see the rectangles as last drawn plus what the game wrote since: the aspect
    // keepers act only when the next draw list is built.
    Impl::Press& press = impl_->press;
    auto stillHere = [this](const Handle<Object>& held) { return StillHere(*this, held); };
    const float slop = kDragSlop * static_cast<float>(screen_.width) / detail::kReferenceWidth;
    for (const Touch& touch : input_.touches) {
        if (touch.phase == TouchPhase::Began) {
            // One pointer at a time; the same finger beginning again means its end was lost.
            if (press.active && touch.fingerId != press.fingerId) continue;
            if (press.active) SetPressed(stillHere(press.target), false);
            impl_->focusShown = false; // a player who touches needs no ring
            Object* hit = HitTest(touch.position);
            press = {};
            press.active = true;
            press.fingerId = touch.fingerId;
            Object* target = ClickTargetOf(hit);
            press.scroll = ScrollViewAt(touch.position);
            press.last = touch.position;
            if (target && detail::Interactable(*target)) {
                press.target = target;
                SetPressed(target, true);
            }
            continue;
        }
        if (!press.active || touch.fingerId != press.fingerId) continue;
        if (touch.phase == TouchPhase::Moved || touch.phase == TouchPhase::Stationary) {
            const Vector2 delta = touch.position - press.last;
            press.last = touch.position;
            press.travelled += std::hypot(delta.x, delta.y);
            if (Object* scroll = stillHere(press.scroll)) {
                scroll->Get<ScrollView>()->Scroll(delta);
                if (press.travelled > slop && press.target.IsSet()) {
                    SetPressed(stillHere(press.target), false);
                    press.target.Reset();
                }
            }
            continue;
        }
        // Ended or Canceled.
        Object* target = stillHere(press.target);
        press = {};
        if (!target) continue;
        SetPressed(target, false);
        if (touch.phase != TouchPhase::Ended || ClickTargetOf(HitTest(touch.position)) != target) continue;
        PlayerClick(*target);
    }
}

void Engine::SetPlayerClickHandler(std::function<void(Object&)> handler) {
    impl_->playerClickHandler = std::move(handler);
}

bool Engine::PlayerClick(Object& target) {
    Button* b = target.Get<Button>();
    Toggle* t = b ? nullptr : target.Get<Toggle>();
    if (!(b ? b->interactable : t && t->interactable)) return false;
    // A copy: the handler may set another.
    if (const auto handler = impl_->playerClickHandler) handler(target);
    if (b)
        b->Click();
    else
        t->Click();
    return true;
}

} // namespace ww::view
