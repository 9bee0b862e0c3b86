/*
 * Binds the menu's objects, wires each card by whether the save lists its destination as unlocked,
 * and sells or opens destinations. InitTravel comes first, because binding fills the static state_
 * that layout and wiring read. A tap on an unlocked card runs through Travel to Journey, which
 * swaps the scenes behind the loading screen. A tap on a buy button runs BuyLocation, which
 * changes the save and calls UpdateButtons so that the card takes its new action. The catalogue
 * and the save have to be loaded before that.
 */
#include "travel/travel_controller.hpp"

#include "catalogue/destination.hpp"
#include "notices/notification_controller.hpp"
#include "save/save_data_controller.hpp"
#include "sound/sound_effects.hpp"
#include "startup/start_up.hpp"
#include "travel/loading_location.hpp"
#include "ui/reference_pixels.hpp"
#include "ui/scene_lookup.hpp"
#include "ui/tabbed_popup.hpp"
#include "view/engine.hpp"
#include "visits/destination_controller.hpp"

#include <algorithm>
#include <string>

namespace ww {

namespace {

constexpr const char* kWho = "TravelController";

view::Object& Required(const std::string& path) {
    return RequireObject(path, kWho);
}

// Needs SaveData to be set. The save keeps destinations by name, hence the ToString, and a save
// without a list counts everything as locked.
bool IsUnlocked(DestinationID id) {
    const auto& unlocked = SaveDataController::state_.SaveData->UnlockedDestinationIDs;
    return unlocked && unlocked->Contains(ToString(id));
}

// The first card named after the destination.
view::Object& CardOf(DestinationID id) {
    const std::string name = ToString(id);
    for (view::Object* card : TravelController::state_.TravelButtons)
        if (card != nullptr && card->Name() == name) return *card;
    // Throwing lets LayOutCards use the result as a reference; one catalogue destination without a
    // card ends the whole layout.
    throw MissingObjectError(std::string(kWho) + ": the travel menu has no card \"" + name + "\"");
}

// The header's height h sets the rest: the close button becomes an h by h square and both lists
// start h below their top anchor.
void LayOutFrame(float W) {
    const float h = Required("Travel-Safe-Space/Travel-Header").rect().height;
    view::Object& close = Required("Travel-Safe-Space/Button");
    close.SetOffsetMax({0, 0});
    close.SetOffsetMin({-h, -h});
    for (const std::string list : {"Travel-Normal", "Travel-Bonus"}) {
        Required(list).SetOffsetMax({0, -h});
        view::Object& tab = Required(list + "/Button");
        ScaleFromReference(tab);
        // Read after ScaleFromReference, so the height kept here, and used to start the list's
        // image below the tab, is the one that call leaves.
        tab.SetSizeDelta({W * 0.5f, tab.rect().height});
        Required(list + "/Image").SetOffsetMax({0, -tab.rect().height});
    }
}

// The cards one below the other, each S high with a gap of P; CretaceousPark heads its own list.
void LayOutCards(float W, int SW) {
    // Gaps come from the full screen's width and card heights from the safe area's. With both at
    // 750, P is 37 (whole-number division) and S is 700 / 4.326468, about 161.8.
    const int P = SW / 20;
    const float S = (W - 50) / 4.326468f;
    const auto& destinations = Destination::ListOfDestinations;
    for (size_t i = 0; i < destinations.size(); ++i) {
        const DestinationID id = destinations[i].DestinationID();
        view::Object& card = CardOf(id);
        const float fi = static_cast<float>(i);
        // A card has i cards and i + 1 gaps above it, so i = 2 gives 2S + 3P. Places are catalogue
        // indexes, so the normal list stays without a hole only while CretaceousPark is last in
        // the catalogue.
        const float t = id == DestinationID::CretaceousPark ? static_cast<float>(P)
                                                            : S * fi + static_cast<float>(P) * (1 + fi);
        card.SetOffsetMax({-25, -t});
        card.SetOffsetMin({25, S + t});
        const float side = W / 750 * 255;
        view::Object& buy = Required(ToString(id) + "/BuyBlocker/BuyButton");
        buy.SetSizeDelta({side, side * 4});
    }
    view::Object& content = Required("Travel-Normal/Image/Scroll View/Viewport/Content");
    const float n = static_cast<float>(destinations.size());
    const float c = content.rect().height;
    // The bracket is the room for n - 1 cards, CretaceousPark being in the other list, with a gap
    // above each and one below the last: five destinations need 4S + 5P.
    content.SetOffsetMin({0, c - ((n - 1) * S + (n - 1) * static_cast<float>(P) + static_cast<float>(P))});
}

constexpr TabOrders kListOrders{TravelController::kFrontListOrder, TravelController::kBackListOrder};

// The list in front and its tab lit; the other behind and grey.
void BringToFront(bool normal) {
    BringPanelToFront({TravelController::state_.TravelNormal, TravelController::state_.TravelBonus},
                      normal ? TravelController::state_.TravelNormal : TravelController::state_.TravelBonus,
                      kListOrders);
    LightTab(TravelController::state_.TravelNormalTab, normal);
    LightTab(TravelController::state_.TravelBonusTab, !normal);
}

// Both Travel overloads end here. A locked destination is refused silently and one the catalogue
// lacks is logged; in both cases the current scene stays, since the checks come before the first
// unload.
void Journey(DestinationID to, DestinationID from) {
    if (!IsUnlocked(to)) return;
    const Destination* destination = Destination::FindDestinationByID(to);
    if (destination == nullptr) {
        view::DebugLog(std::string(kWho) + ": no journey to " + ToString(to) + ", which the catalogue lacks");
        return;
    }
    // Named before the loading screen is shown, so that it does not come up with the previous
    // destination's name.
    LoadingLocation::UpdateLoadingLocation(destination->DisplayName());
    if (StartUp::state_.Loading) StartUp::state_.Loading->Show();
    view::Engine& engine = view::Current();
    engine.UnloadScene(ToString(from));
    engine.LoadSceneAdditive(ToString(to));
}

} // namespace

view::ViewContract TravelController::Contract() {
    view::ViewContract contract(kWho);
    contract
        .AddNamed(&state_.TravelMenu, "Travel")
        // Each card's words, fitted beside its price.
        .AddTagged(&state_.TravelButtons, "Travel-Button", {"Name", "Blurb"})
        .Add(&state_.TravelNormal, "Travel-Safe-Space/Travel-Normal")
        .Add(&state_.TravelBonus, "Travel-Safe-Space/Travel-Bonus")
        .Add(&state_.TravelNormalTab, "Travel-Normal/Button")
        .Add(&state_.TravelBonusTab, "Travel-Bonus/Button")
        .Expect("Travel-Safe-Space/Travel-Header")
        .Expect("Travel-Safe-Space/Button")
        .Expect("Travel-Normal/Image")
        .Expect("Travel-Bonus/Image")
        .Expect("Travel-Normal/Image/Scroll View/Viewport/Content");
    // The keyed entries follow the catalogue, so a destination added there also needs a blocker
    // and a buy button in the scene, and the catalogue must be filled before this is called.
    for (const Destination& destination : Destination::ListOfDestinations) {
        const DestinationID id = destination.DestinationID();
        const std::string name = ToString(id);
        contract.AddKeyed(&state_.TravelBlockers, id, name + "/BuyBlocker")
            .AddKeyed(&state_.TravelBlockerButtons, id, name + "/BuyBlocker/BuyButton");
    }
    return contract;
}

namespace {

// A locked card's blurb ends where its price begins, so that it does not lie under it; an unlocked
// card's takes the card's width as authored. The name runs across the card above the price, so
// every card's name has the same room and none is shrunk to fit beside it.
void FitCardWords(view::Object& card) {
    const view::Object* blocker = card.Child("BuyBlocker");
    // The blocker's own shown flag decides whether there is a price to avoid, so callers show or
    // hide the blocker before fitting the words.
    const view::Object* price = blocker && blocker->IsShownSelf() ? blocker->Child("BuyButton") : nullptr;
    const view::Rect box = card.WorldRect();
    view::Object* blurb = card.Child("Blurb");
    if (blurb == nullptr) return;
    // Start again from the authored width; otherwise the min below could only ever narrow the
    // blurb, and it would stay narrow after the card is unlocked.
    blurb->RestoreAuthoredRect();
    // The width is a divisor below, so a card that has no width yet keeps its authored blurb.
    if (price == nullptr || !(box.width > 0)) return;
    // The price's left edge as a fraction of the card's width. A card at x 25, 700 wide, with its
    // price at x 445 gives 0.6, so the blurb ends at 0.58 unless it was authored narrower.
    const float start = (price->WorldRect().x - box.x) / box.width;
    blurb->SetAnchorMax({std::min(blurb->anchorMax().x, start - 0.02f), blurb->anchorMax().y});
}

} // namespace

void TravelController::InitTravel() {
    // Emptied so that no blocker or button from an earlier call stays behind under its key.
    state_.TravelBlockers.clear();
    state_.TravelBlockerButtons.clear();
    Contract().Bind();
    LayOutTravel();
    UpdateButtons();
    state_.TravelMenu->Hide();
}

void TravelController::LayOutTravel() {
    // Before the menu is bound there is nothing to lay out, so an early call does nothing.
    if (!state_.TravelMenu) return;
    // Its objects must be shown to be found by path.
    const bool shown = state_.TravelMenu->IsShownSelf();
    state_.TravelMenu->Show();
    const view::Engine& engine = view::Current();
    const float W = engine.screen().safeArea.width;
    LayOutFrame(W);
    LayOutCards(W, engine.screen().width);
    // Fitted after LayOutCards, because the fit measures the card and price rectangles that it has
    // just set.
    for (view::Object* card : state_.TravelButtons)
        if (card) FitCardWords(*card);
    // Back to how it was found, so a change of screen size neither opens nor closes the menu.
    state_.TravelMenu->SetShown(shown);
}

void TravelController::UpdateButtons() {
    for (view::Object* card : state_.TravelButtons) {
        if (card == nullptr) continue;
        view::Button& button = card->GetOrAdd<view::Button>();
        // Old actions go first, since this runs again after each purchase and a card would
        // otherwise travel several times on one tap. A locked card is left with no action of its
        // own.
        button.RemoveAllListeners();
        const DestinationID id = Destination::ConvertToID(card->Name());
        const auto blocker = state_.TravelBlockers.find(id);
        const auto buy = state_.TravelBlockerButtons.find(id);
        // A card that names no destination of the catalogue is a fault of the screen; the cards after
        // it still get their actions.
        if (blocker == state_.TravelBlockers.end() || buy == state_.TravelBlockerButtons.end()) {
            view::DebugLog(std::string(kWho) + ": the travel card \"" + card->Name() +
                           "\" names no destination of the catalogue");
            continue;
        }
        if (IsUnlocked(id)) {
            blocker->second->Hide();
            // Only after the blocker is hidden does the fit give the blurb its full width back.
            FitCardWords(*card);
            button.AddListener([id] { Travel(id); });
            continue;
        }
        blocker->second->Show();
        FitCardWords(*card);
        buy->second->RemoveAllListeners();
        // A locked destination that is not for sale, such as CretaceousPark, keeps its blocker and
        // a buy button that does nothing.
        if (IsPurchasable(id)) buy->second->AddListener([id] { BuyLocation(id); });
    }
}

void TravelController::Travel(DestinationID pDestinationID) {
    // The current destination is read at the moment of the tap, not when the card was wired.
    Journey(pDestinationID, DestinationController::CurrentDestinationID());
}

void TravelController::Travel(DestinationID pDestinationID, DestinationID previousDestinationID) {
    Journey(pDestinationID, previousDestinationID);
}

void TravelController::BuyLocation(DestinationID pDestinationID) {
    const SaveDataController::OneSave once;
    // Having exactly the price is enough: 5000 coins buy and leave 0, while 4999 bring the notice.
    // This comes before the sale check, so a short wallet gets the notice whatever the
    // destination.
    if (SaveDataController::Wallet() < kUnlockPrice) {
        NotificationController::SendNotification(
            "Not Enough Coins!",
            "You don't have enough coins to access this destination. You "
            "can get coins by completing tasks or finding new animals.",
            "Okay...");
        return;
    }
    // Only the destinations on sale: anything else would take the coins for nothing.
    if (!IsPurchasable(pDestinationID) || Destination::FindDestinationByID(pDestinationID) == nullptr) {
        view::DebugLog(std::string(kWho) + ": " + ToString(pDestinationID) + " cannot be bought");
        return;
    }
    // Unlock first, pay second: when AddDestination returns false nothing was added, and the
    // function leaves without taking coins.
    if (!SaveDataController::state_.SaveData->AddDestination(pDestinationID)) return;
    SaveDataController::AddToWallet(-kUnlockPrice);
    // Has to follow the unlocking, because it reads the unlocked list to remove the blocker and
    // give the card its journey.
    UpdateButtons();
    SoundEffects::PlaySFX("Kaching");
    // Saved last, so the new destination and the reduced wallet are written together.
    SaveDataController::Save();
}

void TravelController::CloseTravelMenu() {
    if (IsTravelMenuOpen()) state_.TravelMenu->Hide();
}

bool TravelController::IsTravelMenuOpen() {
    return IsOpen(state_.TravelMenu);
}

void TravelController::SwitchTravelToNormal() {
    BringToFront(true);
}

void TravelController::SwitchTravelToBonus() {
    BringToFront(false);
}

// The list of what is on sale, asked both when a buy button is wired and again when it is used. A
// new destination cannot be bought until it is added here.
bool TravelController::IsPurchasable(DestinationID pDestinationID) {
    switch (pDestinationID) {
    case DestinationID::JapaneseForest:
    case DestinationID::NamibianSafari:
    case DestinationID::Antarctica:
    case DestinationID::FijiBeaches:
        return true;
    default:
        return false;
    }
}

void TravelController::Reset() {
    // Drops the bound handles too, so InitTravel must run again before the menu is used.
    state_ = {};
}

} // namespace ww
