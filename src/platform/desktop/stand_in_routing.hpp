#pragma once

// The frame's touch, back key and focus keys, shared between the stand-ins and the game: while a
// stand-in is in front it takes them all (the advert before the purchase sheet), its buttons
// carry the focus ring, and the game underneath gets nothing and draws no ring; otherwise they
// are the game's.

#include "platform/desktop/stand_ins.hpp"
#include "view/draw_list.hpp"
#include "view/engine.hpp"
#include "view/input.hpp"

#include <optional>
#include <vector>

namespace ww::desktop {

class StandInRouting {
public:
    // `backDown`: the back key is down this frame. The stand-ins react to a press once; the game
    // sees the key held. Runs on `game`'s screen.
    view::InputState Route(AdvertStandIn& adverts, PurchaseStandIn& purchases, view::Engine& game,
                           const std::optional<view::Touch>& touch, bool backDown,
                           std::vector<view::FocusKey> keys = {});
    // Takes in a stand-in that came up (or went) since: from Route, and after the frame that
    // asked for it. A keyboard player's ring goes on over the stand-in's first button.
    void Follow(const AdvertStandIn& adverts, const PurchaseStandIn& purchases, view::Engine& game);

    // The front stand-in's buttons in the ring's reading order; none when nothing is in front.
    std::vector<OverlayButton> FocusOrder(const AdvertStandIn& adverts, const PurchaseStandIn& purchases,
                                          const view::Screen& screen) const;
    // The button the ring is on, while it is shown.
    std::optional<OverlayButton> Focused(const AdvertStandIn& adverts, const PurchaseStandIn& purchases,
                                         const view::Screen& screen) const;
    // Shows the ring on FocusOrder()'s `index` (the page's mirror of it got the keyboard's focus).
    void FocusOn(size_t index);
    void DrawRing(view::DrawList& list, const AdvertStandIn& adverts, const PurchaseStandIn& purchases,
                  const view::Screen& screen) const;

private:
    enum class Front { None, Advert, Purchase };
    static Front FrontOf(const AdvertStandIn& adverts, const PurchaseStandIn& purchases);
    // Moves the ring or presses; false once a press answered the stand-in.
    bool Key(view::FocusKey key, AdvertStandIn& adverts, PurchaseStandIn& purchases,
             const view::Screen& screen);

    bool backBefore_ = false; // down in the frame before
    Front front_ = Front::None;
    size_t focus_ = 0; // in FocusOrder()
    bool ringShown_ = false;
};

} // namespace ww::desktop
