// The shop's Decorations and Incense tabs: the one decoration of this destination, bought once and
// then placed or hidden, and the two incense kinds.

#include "catalogue/decoration.hpp"
#include "notices/notification_controller.hpp"
#include "save/save_data_controller.hpp"
#include "shop/food_store_controller.hpp"
#include "shop/shop_rows.hpp"
#include "sound/sound_effects.hpp"
#include "ui/reference_pixels.hpp"
#include "ui/scene_lookup.hpp"
#include "view/button.hpp"
#include "view/engine.hpp"
#include "view/text.hpp"
#include "visits/destination_controller.hpp"
#include "visits/incense_controller.hpp"

#include <string>

namespace ww {

namespace {

constexpr const char* kWho = "FoodStoreController";
constexpr const char* kIncenses = "FoodStore-Incense/Container/Incenses/";

const Decoration* DecorationOfRow(const view::Object& row) {
    return Decoration::FindDecorationByID(Decoration::ConvertToID(row.Name()));
}

void CloseShop() {
    if (FoodStoreController::state_.FoodStore != nullptr) FoodStoreController::state_.FoodStore->Hide();
}

// An incense row's button and label; a tab with rows must have both.
void FindIncenseButton(const std::string& row, view::Handle<view::Button>& button,
                       view::Handle<view::Text>& label) {
    button = RequireObject(kIncenses + row + "/Buy-Button", kWho).GetOrAdd<view::Button>();
    label = RequireObject(kIncenses + row + "/Buy-Button/Text", kWho).GetOrAdd<view::Text>();
}

// A button that sells shows the coin before its price; one that does not ("In Use", "Hide",
// "Place") shows its word alone, across the whole button.
void ShowCoin(view::Object* button, bool sells) {
    if (button == nullptr) return;
    if (view::Object* coin = button->Child("Coin")) coin->SetShown(sells);
    if (view::Object* text = button->Child("Text"))
        text->SetAnchorMin({sells ? 0.3f : 0.05f, text->anchorMin().y});
}

// A new layout brings the words' authored anchors back: a button that does not sell (its coin
// hidden) keeps its words across the whole button.
void KeepButtonWords(const view::Object& row) {
    view::Object* buy = row.Child("Buy-Button");
    const view::Object* coin = buy ? buy->Child("Coin") : nullptr;
    if (coin) ShowCoin(buy, coin->IsShownSelf());
}

void SetUpIncenseButton(view::Button* button, view::Text* label, IncenseType type) {
    if (button == nullptr || label == nullptr) return;
    button->interactable = !IncenseController::HasIncense(type);
    label->text = button->interactable ? std::to_string(IncenseController::Price) : "In Use";
    ShowCoin(button->object(), button->interactable);
}

// The entry's upper-right offset, and its lower-left y for the entry below it.
float StackEntry(const std::string& entry, float top) {
    view::Object& object = RequireObject(kIncenses + entry, kWho);
    object.SetOffsetMax({-10, top});
    return object.offsetMin().y;
}

} // namespace

void FoodStoreController::SetUpDecorationRows() {
    const DestinationID here = DestinationController::CurrentDestinationID();
    for (view::Object* row : state_.DecorationItems) {
        if (row == nullptr) continue;
        const Decoration* decoration = DecorationOfRow(*row);
        if (decoration == nullptr) {
            view::DebugLog(std::string(kWho) + ": the decoration row \"" + row->Name() +
                           "\" names no decoration of the catalogue");
            row->Hide();
            continue;
        }
        const DecorationID id = decoration->ID();
        RowPart(*row, "Buy-Button").GetOrAdd<view::Button>().AddListener([id] { BuyDecoration(id); });
        RowPart(*row, "Buy-Button/Text").GetOrAdd<view::Text>().text = std::to_string(decoration->Price());
        row->SetShown(decoration->DestinationID() == here);
    }
}

void FoodStoreController::PlaceDecorationRows() {
    // At most one is shown, so every row lies at the top of the list.
    for (view::Object* row : state_.DecorationItems) {
        if (row == nullptr) continue;
        ScaleFromReference(*row);
        row->SetOffsetMax({-10, 0});
        PlaceRowText(*row);
        KeepButtonWords(*row);
    }
}

void FoodStoreController::PlaceIncenseRows() {
    if (state_.IncenseItems.empty()) return;
    for (const char* entry : {"ExoticIncense", "ExoticDescription", "SweetIncense", "SweetDescription"})
        ScaleFromReference(RequireObject(kIncenses + std::string(entry), kWho));
    for (view::Object* row : state_.IncenseItems)
        if (row != nullptr) {
            PlaceRowText(*row);
            KeepButtonWords(*row);
        }
    // From the top: exotic incense, its description, sweet incense, its description.
    float top = 0;
    for (const char* entry : {"ExoticIncense", "ExoticDescription", "SweetIncense", "SweetDescription"})
        top = StackEntry(entry, top);
}

void FoodStoreController::ShowDecorationRows() {
    const DestinationID here = DestinationController::CurrentDestinationID();
    for (view::Object* row : state_.DecorationItems) {
        if (row == nullptr) continue;
        const Decoration* decoration = DecorationOfRow(*row);
        row->SetShown(decoration != nullptr && decoration->DestinationID() == here);
    }
}

void FoodStoreController::SetUpIncenseTab() {
    // A shop screen without incense rows, as the small test scenes are, sells no incense.
    if (state_.IncenseItems.empty()) return;
    FindIncenseButton("ExoticIncense", state_.ExoticIncenseButton, state_.ExoticIncenseButtonText);
    FindIncenseButton("SweetIncense", state_.SweetIncenseButton, state_.SweetIncenseButtonText);
    if (state_.ExoticIncenseButton != nullptr)
        state_.ExoticIncenseButton->AddListener([] { IncenseController::BuyIncense(IncenseType::Exotic); });
    if (state_.SweetIncenseButton != nullptr)
        state_.SweetIncenseButton->AddListener([] { IncenseController::BuyIncense(IncenseType::Sweet); });
}

void FoodStoreController::UpdateIncensesInStore() {
    SetUpIncenseButton(state_.ExoticIncenseButton, state_.ExoticIncenseButtonText, IncenseType::Exotic);
    SetUpIncenseButton(state_.SweetIncenseButton, state_.SweetIncenseButtonText, IncenseType::Sweet);
}

void FoodStoreController::BuyDecoration(DecorationID pDecorationID) {
    const SaveDataController::OneSave once;
    const Decoration* decoration = Decoration::FindDecorationByID(pDecorationID);
    const auto& status = DestinationController::state_.DecorationStatus;
    // Only this destination's decoration, and only once: anything else would charge for nothing.
    if (decoration == nullptr || status == nullptr || status->DecorationIDEnum() != pDecorationID ||
        status->IsBought) {
        view::DebugLog(std::string(kWho) + ": \"" + ToString(pDecorationID) +
                       "\" is not a decoration for sale here; nothing bought");
        return;
    }
    if (SaveDataController::Wallet() < decoration->Price()) {
        NotificationController::SendNotification(
            "Not Enough Coins!",
            "You don't have enough coins to buy this decoration. You can "
            "get coins by completing tasks or finding new animals.",
            "Okay...");
        return;
    }
    SaveDataController::AddToWallet(-int64_t{decoration->Price()});
    status->IsBought = true;
    status->IsPlaced = true;
    SaveDataController::Save();
    DestinationController::UpdateBackground();
    UpdateDecorationButton(*status);
    CloseShop();
    SoundEffects::PlaySFX("Kaching");
}

void FoodStoreController::UpdateDecorationButton(const DecorationStatus& pDecorationStatus) {
    const std::string row = pDecorationStatus.DecorationID.value_or("");
    // Hidden objects are not found by path.
    view::Object* buttonObject = view::Find(row + "/Buy-Button");
    if (buttonObject == nullptr && state_.FoodStore != nullptr) {
        state_.FoodStore->Show();
        buttonObject = view::Find(row + "/Buy-Button");
    }
    if (buttonObject == nullptr) {
        view::DebugLog(std::string(kWho) + ": the shop has no button \"" + row + "/Buy-Button\"");
        CloseShop();
        return;
    }
    auto& button = buttonObject->GetOrAdd<view::Button>();
    button.RemoveAllListeners();
    if (pDecorationStatus.IsBought) {
        if (view::Object* label = view::Find(row + "/Buy-Button/Text"))
            label->GetOrAdd<view::Text>().text = pDecorationStatus.IsPlaced ? "Hide" : "Place";
        ShowCoin(buttonObject, false);
        button.AddListener(DestinationController::SwitchDecoration);
    } else {
        // For sale again after a save reset: the label must not keep "Hide" or "Place".
        const DecorationID id = pDecorationStatus.DecorationIDEnum();
        if (const Decoration* decoration = Decoration::FindDecorationByID(id))
            if (view::Object* label = view::Find(row + "/Buy-Button/Text"))
                label->GetOrAdd<view::Text>().text = std::to_string(decoration->Price());
        ShowCoin(buttonObject, true);
        button.AddListener([id] { BuyDecoration(id); });
    }
    CloseShop();
}

void FoodStoreController::UpdateDecorationButton() {
    if (DestinationController::state_.DecorationStatus != nullptr)
        UpdateDecorationButton(*DestinationController::state_.DecorationStatus);
    else
        CloseShop();
}

} // namespace ww
