#include "platform/desktop/stand_in_routing.hpp"

#include "view/focus_ring.hpp"

namespace ww::desktop {

StandInRouting::Front StandInRouting::FrontOf(const AdvertStandIn& adverts,
                                              const PurchaseStandIn& purchases) {
    return adverts.showing() ? Front::Advert : purchases.showing() ? Front::Purchase : Front::None;
}

// Does nothing unless the front has changed, so it can be called more than once a frame without
// losing the player's place.
void StandInRouting::Follow(const AdvertStandIn& adverts, const PurchaseStandIn& purchases,
                            view::Engine& game) {
    const Front front = FrontOf(adverts, purchases);
    if (front == front_) return;
    // One who pressed the game's button with a key goes on with keys.
    if (front_ == Front::None) ringShown_ = game.PlayingWithKeys();
    // One who tapped the stand-in away goes on without the ring.
    if (front == Front::None && !ringShown_) game.HideFocus();
    // Set only after the tests above, which need the front from before.
    front_ = front;
    focus_ = 0;
    game.CoverFocus(front != Front::None);
}

namespace {

struct Placed {
    view::Rect rect;
    size_t index = 0;
};

// The buttons' indices in the ring's reading order.
std::vector<size_t> ReadingOrder(const std::vector<OverlayButton>& buttons) {
    std::vector<Placed> placed;
    for (size_t i = 0; i < buttons.size(); ++i)
        placed.push_back({buttons[i].rect, i});
    view::SortInReadingOrder(placed);
    std::vector<size_t> order;
    for (const Placed& p : placed)
        order.push_back(p.index);
    return order;
}

std::vector<OverlayButton> FrontButtons(const AdvertStandIn& adverts, const PurchaseStandIn& purchases,
                                        const view::Screen& screen) {
    if (adverts.showing()) return adverts.Buttons(screen);
    if (purchases.showing()) return purchases.Buttons(screen);
    return {};
}

} // namespace

std::vector<OverlayButton> StandInRouting::FocusOrder(const AdvertStandIn& adverts,
                                                      const PurchaseStandIn& purchases,
                                                      const view::Screen& screen) const {
    const std::vector<OverlayButton> buttons = FrontButtons(adverts, purchases, screen);
    std::vector<OverlayButton> order;
    for (const size_t i : ReadingOrder(buttons))
        order.push_back(buttons[i]);
    return order;
}

std::optional<OverlayButton> StandInRouting::Focused(const AdvertStandIn& adverts,
                                                     const PurchaseStandIn& purchases,
                                                     const view::Screen& screen) const {
    // Until Follow has seen a new front, focus_ still belongs to the old one, so no ring is given
    // rather than one on an unrelated button.
    if (!ringShown_ || FrontOf(adverts, purchases) != front_) return std::nullopt;
    const std::vector<OverlayButton> order = FocusOrder(adverts, purchases, screen);
    if (focus_ >= order.size()) return std::nullopt;
    return order[focus_];
}

// The index is not checked here; Focused gives nothing for one out of range, and Key does not
// press with it.
void StandInRouting::FocusOn(size_t index) {
    focus_ = index;
    ringShown_ = true;
}

void StandInRouting::DrawRing(view::DrawList& list, const AdvertStandIn& adverts,
                              const PurchaseStandIn& purchases, const view::Screen& screen) const {
    if (const auto button = Focused(adverts, purchases, screen))
        view::DrawFocusRing(list, button->rect, screen);
}

bool StandInRouting::Key(view::FocusKey key, AdvertStandIn& adverts, PurchaseStandIn& purchases,
                         const view::Screen& screen) {
    const std::vector<size_t> order = ReadingOrder(FrontButtons(adverts, purchases, screen));
    if (order.empty()) return false;
    if (key == view::FocusKey::Press) {
        // Without a visible ring the player cannot see what would be pressed, so the press does
        // nothing and later keys still count.
        if (!ringShown_ || focus_ >= order.size()) return true;
        adverts.showing() ? adverts.Press(order[focus_]) : purchases.Press(order[focus_]);
        return false;
    }
    // The first key after a touch shows the ring where it was.
    if (!ringShown_) {
        ringShown_ = true;
        return true;
    }
    const bool forward =
        key == view::FocusKey::Next || key == view::FocusKey::Right || key == view::FocusKey::Down;
    const size_t n = order.size();
    // Wraps at both ends. With 3 buttons, going back from 0 gives (0 + 3 - 1) % 3 = 2 and forward
    // from 2 gives 0; adding n first keeps the unsigned value from going below zero. A position
    // past the end starts again at 0.
    focus_ = focus_ >= n ? 0 : (forward ? focus_ + 1 : focus_ + n - 1) % n;
    return true;
}

view::InputState StandInRouting::Route(AdvertStandIn& adverts, PurchaseStandIn& purchases, view::Engine& game,
                                       const std::optional<view::Touch>& touch, bool backDown,
                                       std::vector<view::FocusKey> keys) {
    const bool backPressed = backDown && !backBefore_;
    backBefore_ = backDown;
    Follow(adverts, purchases, game);
    view::InputState input;
    if (front_ == Front::None) {
        if (touch) input.touches.push_back(*touch);
        input.backKey = backDown;
        input.keys = std::move(keys);
        return input;
    }
    const view::Screen& screen = game.screen();
    if (touch) {
        if (touch->phase == view::TouchPhase::Began) ringShown_ = false; // a player who touches needs no ring
        // The advert gets the touch first, and the purchase sheet only if the advert did not take
        // it.
        if (!adverts.Touch(*touch, screen)) purchases.Touch(*touch, screen);
    }
    if (backPressed) adverts.showing() ? adverts.Back() : purchases.Back();
    // Keys after a press that answered a stand-in are dropped: the next in front starts afresh.
    for (const view::FocusKey key : keys)
        if (FrontOf(adverts, purchases) != front_ || !Key(key, adverts, purchases, screen)) break;
    Follow(adverts, purchases, game);
    return input;
}

} // namespace ww::desktop
