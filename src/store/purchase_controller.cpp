/*
 * Sells the coin packs through the platform's purchase service. Start binds the waiting overlay
 * and sets the service up; a coin button then goes through BuyCoins, which turns an amount into a
 * product, to BuyProductID, which hands it to the service. The service answers later through
 * ProcessPurchase or OnPurchaseFailed, and either one takes the waiting overlay down. Everything
 * is static, so the answers need no living PurchaseController object.
 */
#include "store/purchase_controller.hpp"

#include "notices/notification_controller.hpp"
#include "save/save_data_controller.hpp"
#include "sound/sound_effects.hpp"
#include "store/store_controller.hpp"
#include "ui/scene_lookup.hpp"
#include "view/engine.hpp"

#include <vector>

namespace ww {

namespace {

view::Purchases* Service() {
    return view::Current().services().purchases;
}

// Compares the whole identifier, and returns a pointer into the constant product table, which
// stays valid for the program's life, or nullptr for an unknown product.
const PurchaseController::Product* FindProduct(const std::string& productID) {
    for (const auto& product : PurchaseController::kProducts)
        if (productID == product.id) return &product;
    return nullptr;
}

const char* FailureName(view::PurchaseFailure reason) {
    switch (reason) {
    case view::PurchaseFailure::None:
        return "None";
    case view::PurchaseFailure::UserCancelled:
        return "UserCancelled";
    case view::PurchaseFailure::PaymentDeclined:
        return "PaymentDeclined";
    case view::PurchaseFailure::ProductUnavailable:
        return "ProductUnavailable";
    case view::PurchaseFailure::Unknown:
        // Leaves the switch for the return below, which also covers a value outside the
        // enumeration.
        break;
    }
    return "Unknown";
}

// The platform this build runs on, as the restore refusal names it.
constexpr const char* kPlatformName =
#if defined(__EMSCRIPTEN__)
    "WebGLPlayer";
#elif defined(_WIN32)
    "WindowsPlayer";
#elif defined(__APPLE__)
    "OSXPlayer";
#else
    "LinuxPlayer";
#endif

// Does nothing while the overlay is unbound, so the purchase methods can run before Start.
void ShowWaiting(bool shown) {
    if (PurchaseController::state_.WaitingForPurchase != nullptr)
        PurchaseController::state_.WaitingForPurchase->SetShown(shown);
}

} // namespace

view::ViewContract PurchaseController::Contract() {
    view::ViewContract contract("PurchaseController");
    contract.Add(&state_.WaitingForPurchase, "Waiting-For-Purchase");
    return contract;
}

void PurchaseController::Start() {
    // Binding comes first: it fills WaitingForPurchase, which the next line uses without a null
    // test.
    Contract().Bind();
    state_.WaitingForPurchase->Hide();
    InitializePurchasing();
}

void PurchaseController::InitializePurchasing() {
    // Makes repeated calls harmless once the service is up, so the buy and restore paths can call
    // this whenever they find it is not.
    if (IsInitialized()) return;
    view::Purchases* service = Service();
    if (service == nullptr) {
        view::DebugLog("Initialization FAILED :( reason: PurchasingUnavailable");
        return;
    }
    std::vector<std::string> ids;
    for (const auto& product : kProducts)
        ids.emplace_back(product.id);
    // Set before Initialize, so that a failure reported during that call already has a handler.
    service->SetSetupFailedHandler([](const std::string& reason) { OnInitializeFailed(reason); });
    service->Initialize(ids);
}

void PurchaseController::OnInitializeFailed(const std::string& reason) {
    view::DebugLog("Initialization FAILED :( reason: " + reason);
}

bool PurchaseController::IsInitialized() {
    const view::Purchases* service = Service();
    // A missing service counts as not initialized, which lets BuyProductID use Service() without a
    // null test of its own.
    return service != nullptr && service->IsInitialized();
}

void PurchaseController::BuyCoins(int amount) {
    for (const auto& product : kProducts) {
        // The amount must match a pack exactly: 20000 buys the second product, while 10000 matches
        // none and falls through to the log.
        if (product.coins == amount) {
            BuyProductID(product.id);
            return;
        }
    }
    view::DebugLog("You tried to buy the wrong amount of coins... " + std::to_string(amount) +
                   " is not valid.");
}

void PurchaseController::BuyProductID(const std::string& productID) {
    // Raised before Buy, because an answer arriving during that call lowers it again; raised
    // afterwards, it would stay up with nothing left to lower it.
    ShowWaiting(true);
    if (IsInitialized()) {
        if (FindProduct(productID) != nullptr) {
            Service()->Buy(
                productID, [](const std::string& id) { ProcessPurchase(id); },
                [](const std::string& id, view::PurchaseFailure reason) { OnPurchaseFailed(id, reason); });
            view::DebugLog("Purchasing process has started...");
            // Returns with the overlay still up, as the purchase is now under way and one of the
            // two callbacks will lower it.
            return;
        }
        view::DebugLog("Failure to buy product: product was not found.");
    } else {
        view::DebugLog("Failure to buy product: store was not initialized.");
        // Only starts the set-up again. The refused purchase is not remembered, so the player has
        // to press the button once more.
        InitializePurchasing();
    }
    ShowWaiting(false);
}

void PurchaseController::RestorePurchases() {
    if (!IsInitialized()) {
        view::DebugLog("Failure to restore product: store was not initialized.");
        InitializePurchasing();
        return;
    }
    // Only the Apple stores restore earlier purchases, and no build of the game runs on one.
    view::DebugLog(std::string("Failure to restore product: Not supported on this platform, of which is ") +
                   kPlatformName);
}

PurchaseController::ProcessingResult PurchaseController::ProcessPurchase(const std::string& productID) {
    const SaveDataController::OneSave once;
    if (const Product* product = FindProduct(productID)) {
        SaveDataController::AddToWallet(product->coins);
        // The coins are saved as soon as they are in the wallet, ahead of the sound and the
        // closing of the store.
        SaveDataController::Save();
        SoundEffects::PlaySFX("Kaching");
        StoreController::CloseStore();
    } else {
        view::DebugLog("Process FAILED :( Couldn't recognize this product: " + productID);
        NotificationController::SendNotification(
            "Oh no!", "There was a problem purchasing this item. Try again later or try contacting the dev.",
            "Okay...");
    }
    view::DebugLog("Purchase complete!");
    // Reached from both branches, so an unknown product does not leave the player behind the
    // waiting overlay.
    ShowWaiting(false);
    return ProcessingResult::Complete;
}

void PurchaseController::OnPurchaseFailed(const std::string& productID, view::PurchaseFailure reason) {
    view::DebugLog("OnPurchaseFailed: FAIL. Product: '" + productID +
                   "', PurchaseFailureReason: " + FailureName(reason));
    ShowWaiting(false);
}

} // namespace ww
