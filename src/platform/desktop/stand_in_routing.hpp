#pragma once

// The frame's touch and back key, shared between the stand-ins and the game: while a stand-in is
// in front it takes them all (the advert before the purchase sheet), and the game underneath gets
// neither; otherwise they are the game's.

#include "platform/desktop/stand_ins.hpp"
#include "view/input.hpp"
#include "view/screen.hpp"

#include <optional>
#include <vector>

namespace ww::desktop {

class StandInRouting {
public:
    // `backDown`: the back key is down this frame. The stand-ins react to a press once; the game
    // sees the key held. The focus keys are the game's when no stand-in is in front.
    view::InputState Route(AdvertStandIn& adverts, PurchaseStandIn& purchases, const view::Screen& screen,
                           const std::optional<view::Touch>& touch, bool backDown,
                           std::vector<view::FocusKey> keys = {});

private:
    bool backBefore_ = false; // down in the frame before
};

} // namespace ww::desktop
