// Touches turned into presses, clicks and scrolling, inside Frame.

#include "view/button.hpp"
#include "view/engine_impl.hpp"
#include "view/scroll_view.hpp"
#include "view/toggle.hpp"

#include <cmath>

namespace ww::view {

namespace {

// A drag longer than this (in pixels at the reference width) scrolls instead of clicking.
constexpr float kDragSlop = 12;

Object* ScrollTarget(Object* o) {
    for (; o; o = o->Parent())
        if (o->Get<ScrollView>()) return o;
    return nullptr;
}

bool Interactable(const Object& o) {
    if (const Button* b = o.Get<Button>()) return b->interactable;
    if (const Toggle* t = o.Get<Toggle>()) return t->interactable;
    return false;
}

void SetPressed(Object* o, bool pressed) {
    if (!o) return;
    if (Button* b = o->Get<Button>()) b->pressed = pressed;
}

// Whether an object held since an earlier frame is still in the engine's scenes.
bool StillHere(const Engine& engine, const Object* o) {
    if (!o) return false;
    bool found = false;
    engine.ForEachObject([&](Object& each) { found = found || &each == o; });
    return found;
}

} // namespace

Object* Engine::ClickTargetOf(Object* hit) {
    for (Object* o = hit; o; o = o->Parent())
        if (o->GetKind(ComponentKind::Button) || o->GetKind(ComponentKind::Toggle)) return o;
    return nullptr;
}

void Engine::ReleasePress() {
    Impl::Press& press = impl_->press;
    if (StillHere(*this, press.target)) SetPressed(press.target, false);
    press = {};
}

void Engine::HandleInput() {
    if (input_.touches.empty()) return;
    // Hit-tests see the rectangles as last drawn plus what the game wrote since: the aspect
    // keepers act only when the next draw list is built.
    Impl::Press& press = impl_->press;
    auto stillHere = [this](const Object* o) { return StillHere(*this, o); };
    const float slop = kDragSlop * static_cast<float>(screen_.width) / detail::kReferenceWidth;
    for (const Touch& touch : input_.touches) {
        if (touch.phase == TouchPhase::Began) {
            // One pointer at a time; the same finger beginning again means its end was lost.
            if (press.active && touch.fingerId != press.fingerId) continue;
            if (press.active && stillHere(press.target)) SetPressed(press.target, false);
            Object* hit = HitTest(touch.position);
            press = {};
            press.active = true;
            press.fingerId = touch.fingerId;
            press.target = ClickTargetOf(hit);
            press.scroll = ScrollTarget(hit);
            press.last = touch.position;
            if (press.target && Interactable(*press.target))
                SetPressed(press.target, true);
            else
                press.target = nullptr;
            continue;
        }
        if (!press.active || touch.fingerId != press.fingerId) continue;
        if (touch.phase == TouchPhase::Moved || touch.phase == TouchPhase::Stationary) {
            const Vector2 delta = touch.position - press.last;
            press.last = touch.position;
            press.travelled += std::hypot(delta.x, delta.y);
            if (press.scroll && stillHere(press.scroll)) {
                press.scroll->Get<ScrollView>()->Scroll(delta);
                if (press.travelled > slop && press.target) {
                    if (stillHere(press.target)) SetPressed(press.target, false);
                    press.target = nullptr;
                }
            }
            continue;
        }
        // Ended or Canceled.
        Object* target = press.target && stillHere(press.target) ? press.target : nullptr;
        press = {};
        if (!target) continue;
        SetPressed(target, false);
        if (touch.phase != TouchPhase::Ended || ClickTargetOf(HitTest(touch.position)) != target) continue;
        if (Button* b = target->Get<Button>()) {
            if (b->interactable) b->Click();
        } else if (Toggle* t = target->Get<Toggle>()) {
            if (t->interactable) t->Click();
        }
    }
}

} // namespace ww::view
