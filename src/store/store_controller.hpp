// The main store: its Promos, Coins and Areas sections, which promotion buttons can be pressed,
// switching sections and closing.
#pragma once

#include "view/button.hpp"
#include "view/layer.hpp"
#include "view/object.hpp"
#include "view/view_contract.hpp"

#include <vector>

namespace ww {

// Everything StoreController holds, with its value before start-up; its Reset() assigns a fresh one.
struct StoreControllerState {
    view::Handle<view::Object> StoreMenu;
    std::vector<view::Handle<view::Object>> StoreCoinButtons;
    view::Handle<view::Button> PromoInstantAnimalButton;
    view::Handle<view::Button> PromoExoticIncenseButton;
    view::Handle<view::Button> PromoSweetIncenseButton;
    view::Handle<view::Button> PromoFreeCoinsButton;
    view::Handle<view::Layer> StorePromosSection;
    view::Handle<view::Layer> StoreCoinsSection;
    view::Handle<view::Layer> StoreAreasSection;
};

class StoreController {
public:
    using State = StoreControllerState;
    static inline State state_;
    static constexpr int kFrontSectionOrder = 851;
    static constexpr int kBackSectionOrder = 850;

    static void InitStore();
    // The store's frame, coin packs and promotions from the safe area's width.
    static void LayOutStore();
    static void UpdatePromos();
    static void CloseStore();
    static bool IsStoreOpen();

    static void SwitchStoreToPromos();
    static void SwitchStoreToCoins();
    static void SwitchStoreToAreas();
    static void SwitchStoreTabLeft();
    static void SwitchStoreTabRight();
    static bool IsStoreOnPromos();
    static bool IsStoreOnCoins();
    static bool IsStoreOnAreas();

    static void Reset();
    // The store, its three sections with their tabs and areas, the promotions and the coin packs.
    static view::ViewContract Contract();
};

} // namespace ww
