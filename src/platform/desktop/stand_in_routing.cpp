#include "platform/desktop/stand_in_routing.hpp"

namespace ww::desktop {

view::InputState StandInRouting::Route(AdvertStandIn& adverts, PurchaseStandIn& purchases,
                                       const view::Screen& screen, const std::optional<view::Touch>& touch,
                                       bool backDown, std::vector<view::FocusKey> keys) {
    const bool backPressed = backDown && !backBefore_;
    backBefore_ = backDown;
    view::InputState input;
    if (adverts.showing() || purchases.showing()) {
        if (touch && !adverts.Touch(*touch, screen)) purchases.Touch(*touch, screen);
        if (backPressed) adverts.showing() ? adverts.Back() : purchases.Back();
    } else {
        if (touch) input.touches.push_back(*touch);
        input.backKey = backDown;
        input.keys = std::move(keys);
    }
    return input;
}

} // namespace ww::desktop
