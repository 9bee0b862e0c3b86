// Coin packs bought through the platform's in-app store: registering the five products, starting a
// purchase from a coin button, and adding the coins when the store delivers one.
#pragma once

#include "view/behaviour.hpp"
#include "view/services.hpp"
#include "view/view_contract.hpp"

#include <array>
#include <string>

namespace ww {

// Everything PurchaseController holds, with its value before start-up; its Reset() assigns a fresh one.
struct PurchaseControllerState {
    view::Handle<view::Object> WaitingForPurchase;
};

class PurchaseController : public view::BehaviourT<PurchaseController> {
public:
    using State = PurchaseControllerState;
    static inline State state_;
    static constexpr const char* CritterCoins_5000ID = "com.quillmere.wildwend.5000_crittercoins";
    static constexpr const char* CritterCoins_20000ID = "com.quillmere.wildwend.20000_crittercoins";
    static constexpr const char* CritterCoins_40000ID = "com.quillmere.wildwend.40000_crittercoins";
    static constexpr const char* CritterCoins_75000ID = "com.quillmere.wildwend.75000_crittercoins";
    static constexpr const char* CritterCoins_150000ID = "com.quillmere.wildwend.150000_crittercoins";

    struct Product {
        const char* id;
        int coins;
    };
    // The five consumables, in the order they are registered.
    static constexpr std::array<Product, 5> kProducts{{{CritterCoins_5000ID, 5000},
                                                       {CritterCoins_20000ID, 20000},
                                                       {CritterCoins_40000ID, 40000},
                                                       {CritterCoins_75000ID, 75000},
                                                       {CritterCoins_150000ID, 150000}}};

    // What the purchase service is told after a delivery.
    enum class ProcessingResult { Complete, Pending };

    // "Waiting-For-Purchase": shown while a purchase is under way.
    static view::ViewContract Contract();

    void Start() override;

    static void InitializePurchasing();
    static bool IsInitialized();
    // The service could not be set up: logged; the next purchase or restore tries again.
    static void OnInitializeFailed(const std::string& reason);
    // A coin button's press, with the button's amount; any other amount only logs.
    static void BuyCoins(int amount);
    static void BuyProductID(const std::string& productID);
    static void RestorePurchases();
    // The service delivers a purchase: adds its coins, or tells the player it is unknown.
    static ProcessingResult ProcessPurchase(const std::string& productID);
    static void OnPurchaseFailed(const std::string& productID, view::PurchaseFailure reason);

    static void Reset() { state_ = {}; }
};

} // namespace ww
