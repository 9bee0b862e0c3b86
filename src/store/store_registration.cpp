/*
 * Hands the store's parts to the view registry: behaviours and operations under fixed names, the
 * contracts of two controllers and one tag. Operations receive text; the coin purchase parses it
 * as an amount, while the other operations ignore it and call a static method of their controller.
 * ResetStore is the counterpart that clears the controllers' state and leaves the registrations
 * alone.
 */
#include "store/store_registration.hpp"

#include "store/ad_manager.hpp"
#include "store/promo_button_timer.hpp"
#include "store/promo_controller.hpp"
#include "store/purchase_controller.hpp"
#include "store/store_controller.hpp"
#include "view/engine.hpp"

#include <charconv>

namespace ww {

namespace {

// A coin button's amount, authored as text; one that is not a whole number buys nothing.
void BuyCoinsFromText(const std::string& text) {
    int amount = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), amount);
    // The second test catches text that merely starts with a number: "500" gives 500 with `end` at
    // the end of the text, while "500x" also parses 500 but stops at the x and is refused. Empty
    // text and amounts too large for an int set `error`.
    if (error != std::errc() || end != text.data() + text.size()) {
        view::DebugLog("You tried to buy the wrong amount of coins... " + text + " is not valid.");
        return;
    }
    PurchaseController::BuyCoins(amount);
}

} // namespace

void RegisterStore(view::Registry& registry) {
    registry.RegisterBehaviour<AdManager>("AdManager");
    registry.RegisterBehaviour<PromoButtonTimer>("PromoButtonTimer");
    registry.RegisterBehaviour<PurchaseController>("PurchaseController");
    registry.AddContract(&StoreController::Contract);
    registry.AddContract(&PurchaseController::Contract);
    registry.AddTag("Store-Coin");

    registry.AddOperation("PurchaseController.BuyCoins", BuyCoinsFromText);
    registry.AddOperation("PurchaseController.RestorePurchases",
                          [](const std::string&) { PurchaseController::RestorePurchases(); });
    registry.AddOperation("StoreController.SwitchStoreToPromos",
                          [](const std::string&) { StoreController::SwitchStoreToPromos(); });
    registry.AddOperation("StoreController.SwitchStoreToCoins",
                          [](const std::string&) { StoreController::SwitchStoreToCoins(); });
    registry.AddOperation("StoreController.SwitchStoreToAreas",
                          [](const std::string&) { StoreController::SwitchStoreToAreas(); });
    registry.AddOperation("StoreController.CloseStore",
                          [](const std::string&) { StoreController::CloseStore(); });
}

void ResetStore() {
    StoreController::Reset();
    PromoController::Reset();
    AdManager::Reset();
    PurchaseController::Reset();
}

} // namespace ww
