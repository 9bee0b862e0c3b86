// The main store: its Promos, Coins and Areas sections, which promotion buttons can be pressed,
// switching sections and closing.
#pragma once

#include "view/button.hpp"
#include "view/layer.hpp"
#include "view/object.hpp"

#include <vector>

namespace ww {

class StoreController {
public:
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

    static inline view::Object* StoreMenu = nullptr; // "Store"
    static inline std::vector<view::Object*> StoreCoinButtons;
    static inline view::Button* PromoInstantAnimalButton = nullptr;
    static inline view::Button* PromoExoticIncenseButton = nullptr;
    static inline view::Button* PromoSweetIncenseButton = nullptr;
    static inline view::Button* PromoFreeCoinsButton = nullptr;
    static inline view::Layer* StorePromosSection = nullptr;
    static inline view::Layer* StoreCoinsSection = nullptr;
    static inline view::Layer* StoreAreasSection = nullptr;
};

} // namespace ww
