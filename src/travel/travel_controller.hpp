// The travel menu: a card per destination, a blocker over each locked one with its buy button, the
// journey that swaps destination scenes behind the loading screen, and the two lists.
#pragma once

#include "catalogue/ids.hpp"
#include "view/button.hpp"
#include "view/image.hpp"
#include "view/layer.hpp"
#include "view/object.hpp"
#include "view/view_contract.hpp"

#include <cstdint>
#include <map>
#include <vector>

namespace ww {

// Everything TravelController holds, with its value before start-up; its Reset() assigns a fresh one.
struct TravelControllerState {
    view::Handle<view::Object> TravelMenu;
    std::vector<view::Handle<view::Object>> TravelButtons;
    std::map<DestinationID, view::Handle<view::Object>> TravelBlockers;
    std::map<DestinationID, view::Handle<view::Button>> TravelBlockerButtons;
    view::Handle<view::Layer> TravelNormal;
    view::Handle<view::Layer> TravelBonus;
    // The tabs, lit while their list is in front, as the shop's and the store's are.
    view::Handle<view::Image> TravelNormalTab;
    view::Handle<view::Image> TravelBonusTab;
};

class TravelController {
public:
    using State = TravelControllerState;
    static inline State state_;
    // Every destination that can be bought costs the same.
    static constexpr int32_t kUnlockPrice = 5000;
    // Drawing orders of the list in front and the one behind it.
    static constexpr int kFrontListOrder = 1003;
    static constexpr int kBackListOrder = 1002;

    // Finds the menu's objects, lays it out, wires the cards and closes the menu.
    static void InitTravel();
    // The menu's frame and cards from the safe area (start-up, and again for a new screen size).
    static void LayOutTravel();
    // Shows or hides each blocker and sets each card's action from the unlocked destinations.
    static void UpdateButtons();
    // Journeys from the current destination, or from `previousDestinationID`'s scene when the saved
    // current destination has already been replaced (the reset of the saved game).
    static void Travel(DestinationID pDestinationID);
    static void Travel(DestinationID pDestinationID, DestinationID previousDestinationID);
    // Unlocks a destination for kUnlockPrice coins; does not travel.
    static void BuyLocation(DestinationID pDestinationID);
    static void CloseTravelMenu();
    static bool IsTravelMenuOpen();
    static void SwitchTravelToNormal();
    static void SwitchTravelToBonus();
    // Whether the player can buy access to the destination (CretaceousPark comes only as a reward).
    static bool IsPurchasable(DestinationID pDestinationID);
    static void Reset();
    // What the menu needs from the main scene: a card, a blocker and a buy button per destination
    // of the catalogue, the two lists and their tabs.
    static view::ViewContract Contract();
};

} // namespace ww
