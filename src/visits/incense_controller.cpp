#include "visits/incense_controller.hpp"

#include "notices/notification_controller.hpp"
#include "save/save_data_controller.hpp"
#include "sound/sound_effects.hpp"
#include "view/engine.hpp"
#include "visits/destination_controller.hpp"
#include "visits/food_controller.hpp"

#include <cstdio>

namespace ww {

namespace {

constexpr const char* kExoticIndicatorPath = "Incenses-Display/Incense-SafeSpace/ExoticIncense";
constexpr const char* kSweetIndicatorPath = "Incenses-Display/Incense-SafeSpace/SweetIncense";

// Removes the first record of that kind here if it has burnt out; true if it did.
bool RemoveIfExpired(IncenseType type) {
    // The local pointer keeps the record alive while it is taken out of the list. If the first
    // record of the kind is still burning, later ones are not looked at.
    auto first = IncenseController::GetIncense(type);
    if (first == nullptr || !IncenseController::IsExpired(*first)) return false;
    IncenseController::Incenses().Remove(first);
    return true;
}

view::Object* IndicatorOf(IncenseType type) {
    return type == IncenseType::Exotic ? IncenseController::state_.ExoticIncenseIndicator
                                       : IncenseController::state_.SweetIncenseIndicator;
}

// After an incense was added: the shop's and the store's buttons, and the indicator of its kind.
void ShowAdded(IncenseType type) {
    if (IncenseController::events.incensesChanged) IncenseController::events.incensesChanged();
    if (view::Object* indicator = IndicatorOf(type)) indicator->SetShown(IncenseController::HasIncense(type));
}

} // namespace

List<std::shared_ptr<Incense>>& IncenseController::Incenses() {
    return SavedList(SaveDataController::state_.SaveData->Incenses);
}

void IncenseController::Incenses(ListPtr<std::shared_ptr<Incense>> list) {
    SaveDataController::state_.SaveData->Incenses = std::move(list);
    SaveDataController::Save();
}

bool IncenseController::IsExpired(const Incense& incense) {
    const view::TimeSpan burnt = view::Current().services().clock->Now() - incense.PlacementTime;
    // The limit itself counts as burnt out: 45 minutes is 2700 seconds, so 2699.9 still burns and
    // 2700 does not. A clock set back before the lighting time gives a negative age, which is not
    // expired.
    return burnt.TotalSeconds() >= Duration * 60.0;
}

std::vector<std::shared_ptr<Incense>> IncenseController::GetIncensesForDestination() {
    return GetIncensesForDestination(DestinationController::CurrentDestinationID());
}

std::vector<std::shared_ptr<Incense>>
IncenseController::GetIncensesForDestination(DestinationID destination) {
    // The vector is a separate list, but its pointers share the saved records, so changing a
    // record through it changes the save's data.
    std::vector<std::shared_ptr<Incense>> here;
    for (const auto& incense : Incenses())
        if (incense != nullptr && incense->DestinationIDEnum() == destination) here.push_back(incense);
    return here;
}

bool IncenseController::HasIncense(IncenseType type) {
    return HasIncense(type, DestinationController::CurrentDestinationID());
}

bool IncenseController::HasIncense(IncenseType type, DestinationID destination) {
    return GetIncense(type, destination) != nullptr;
}

std::shared_ptr<Incense> IncenseController::GetIncense(IncenseType type) {
    return GetIncense(type, DestinationController::CurrentDestinationID());
}

std::shared_ptr<Incense> IncenseController::GetIncense(IncenseType type, DestinationID destination) {
    // Returns the earliest match in list order and skips null entries.
    for (const auto& incense : Incenses())
        if (incense != nullptr && incense->DestinationIDEnum() == destination && IsType(*incense, type))
            return incense;
    return nullptr;
}

bool IncenseController::AddGlobalIncense(IncenseType type) {
    const auto& unlocked = SaveDataController::state_.SaveData->UnlockedDestinationIDs;
    if (!unlocked) return false;
    const view::DateTime now = view::Current().services().clock->Now();
    for (const std::string& name : *unlocked) {
        const DestinationID destination = ConvertToID<DestinationID>(std::string_view(name));
        if (!HasIncense(type, destination)) Incenses().Add(std::make_shared<Incense>(destination, now, type));
    }
    ShowAdded(type);
    return true;
}

bool IncenseController::AddIncense(IncenseType type) {
    if (HasIncense(type)) return false;
    Incenses().Add(std::make_shared<Incense>(DestinationController::CurrentDestinationID(),
                                             view::Current().services().clock->Now(), type));
    ShowAdded(type);
    return true;
}

std::string IncenseController::GetRemainingTimeFormatted(const Incense& incense) {
    const view::TimeSpan burnt = view::Current().services().clock->Now() - incense.PlacementTime;
    // Whole ticks are divided, which drops the fraction: lit 10 minutes 30.5 seconds ago, 2069.5
    // seconds remain, which becomes 2069 and reads "34:29".
    int64_t seconds =
        (view::TimeSpan::FromMinutes(Duration).ticks - burnt.ticks) / view::TimeSpan::kTicksPerSecond;
    // Burnt out but not yet removed reads as the end, not as a negative time.
    if (seconds < 0) seconds = 0;
    // Both parts are held to 0 through 59, so the text takes five characters and its terminator.
    // This relies on the negative case having been set to 0 above.
    char text[8];
    std::snprintf(text, sizeof text, "%02d:%02d", static_cast<int>(seconds / 60 % 60),
                  static_cast<int>(seconds % 60));
    return text;
}

void IncenseController::BuyIncense(IncenseType type) {
    const SaveDataController::OneSave once;
    // The coin check comes first, so a player short of coins hears about coins in any case.
    if (SaveDataController::Wallet() < Price) {
        NotificationController::SendNotification("Not enough coins!",
                                                 "You don't have enough critter coins to buy this item. Get "
                                                 "more coins by finding new animals or completing tasks!");
        return;
    }
    if (HasIncense(type)) {
        NotificationController::SendNotification("You already have this!",
                                                 "You already have this type of incense for this area!");
        return;
    }
    if (!AddIncense(type)) {
        NotificationController::SendNotification("Oh no!", "Something went wrong! Try again later.");
        return;
    }
    // The wallet's save keeps the new record too.
    SaveDataController::AddToWallet(-int64_t{Price});
    SoundEffects::PlaySFX("Kaching");
}

view::ViewContract IncenseController::Contract() {
    view::ViewContract contract("IncenseController");
    // Hidden ones too: the screen may be authored with the indicators already hidden.
    // Each indicator's countdown is written by its IncenseUpdater, found again by path.
    contract.Add(&state_.ExoticIncenseIndicator, kExoticIndicatorPath)
        .Expect("Text", kExoticIndicatorPath)
        .Add(&state_.SweetIncenseIndicator, kSweetIndicatorPath)
        .Expect("Text", kSweetIndicatorPath)
        .Add(&state_.Wallet, "Money/Canvas");
    return contract;
}

void IncenseController::InitIncenses() {
    Contract().Bind();
    LayOutIncenses();
    if (state_.ExoticIncenseIndicator != nullptr)
        state_.ExoticIncenseIndicator->Hide();
    else
        view::DebugLog(std::string("IncenseController: no ") + kExoticIndicatorPath);
    if (state_.SweetIncenseIndicator != nullptr)
        state_.SweetIncenseIndicator->Hide();
    else
        view::DebugLog(std::string("IncenseController: no ") + kSweetIndicatorPath);
}

void IncenseController::LayOutIncenses() {
    const view::Object* wallet = state_.Wallet;
    const float h = wallet != nullptr ? wallet->rect().height : 0.0f;
    const float W = view::Current().screen().safeArea.width;
    const float s = W / view::kReferenceWidth;
    // The sweet indicator sits one row below the exotic one. Each keeps the height it has on the
    // reference phone, scaled with the width, as the wallet above it does: its lower edge moves
    // with its top instead of staying where the screen's height puts it.
    const auto place = [&](view::Object* indicator, float top) {
        if (indicator == nullptr) return;
        indicator->SetOffsetMax({W / 3, top});
        const float span = indicator->anchorMax().y - indicator->anchorMin().y;
        const float parent = indicator->ParentRect().height;
        indicator->SetOffsetMin(
            {indicator->offsetMin().x, span * (parent - s * view::kReferenceHeight) + 20 * (s - 1)});
    };
    place(state_.ExoticIncenseIndicator, -(h + 20));
    place(state_.SweetIncenseIndicator, -(h + 20) - W / 9);
}

void IncenseController::CheckIncenses() {
    if (GetIncensesForDestination().empty()) return;
    for (IncenseType type : {IncenseType::Exotic, IncenseType::Sweet}) {
        if (!RemoveIfExpired(type)) continue;
        // Whichever indicator's check removed it, the indicator of its own kind goes with it.
        if (view::Object* indicator = IndicatorOf(type); indicator != nullptr && !HasIncense(type))
            indicator->Hide();
        if (events.incensesChanged) events.incensesChanged();
    }
}

void IncenseController::ShowIncenses() {
    CheckIncenses();
    if (state_.ExoticIncenseIndicator != nullptr)
        state_.ExoticIncenseIndicator->SetShown(HasIncense(IncenseType::Exotic));
    if (state_.SweetIncenseIndicator != nullptr)
        state_.SweetIncenseIndicator->SetShown(HasIncense(IncenseType::Sweet));
}

void IncenseController::Reset() {
    // Clears the handles and leaves the saved incense alone. The indicators must be bound again by
    // InitIncenses before they can be shown.
    state_ = {};
}

} // namespace ww
