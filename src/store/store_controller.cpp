/*
 * Lays out and runs the store screen. InitStore binds the scene's objects into state_, connects
 * the promotion buttons, lays everything out, and leaves the store hidden. Which section is open
 * is not stored: it is read from the layers' sorting orders, which BringToFront changes and the
 * IsStoreOn methods test. UpdatePromos decides which promotion buttons can be pressed, and is
 * called again when an advert pays or a cool-down runs out. The tabs' authored colours are kept
 * beside state_, in sectionTabs.
 */
#include "store/store_controller.hpp"

#include "save/save_data_controller.hpp"
#include "store/promo_controller.hpp"
#include "store/promo_timer_rules.hpp"
#include "ui/reference_pixels.hpp"
#include "ui/scene_lookup.hpp"
#include "ui/tabbed_popup.hpp"
#include "view/engine.hpp"
#include "visits/animal_controller.hpp"
#include "visits/incense_controller.hpp"

#include <algorithm>
#include <array>
#include <string>
#include <vector>

namespace ww {

namespace {

constexpr const char* kWho = "the store";

view::Object& Required(const std::string& path) {
    return RequireObject(path, kWho);
}

// Object names used as path parts, in order from top to bottom: LayOutPromos hangs each row from
// the one before it here.
constexpr const char* kPromos[] = {"Instant-Animal", "Exotic-Incense", "Sweet-Incense", "Free-Coins"};

void StartPromoOnPress(view::Button* button, PromoType type) {
    if (button != nullptr) button->AddListener([type] { PromoController::StartPromo(type); });
}

// Column k of the coin packs, in the order they are offered; 0 for a name that is none of them.
int CoinPackIndex(const std::string& name) {
    static constexpr std::array<const char*, 5> kPacks{"5,000", "20,000", "40,000", "75,000", "150,000"};
    for (size_t k = 0; k < kPacks.size(); ++k)
        if (name == kPacks[k]) return static_cast<int>(k);
    // An unknown name therefore takes the first pack's place rather than being left out of the
    // layout.
    return 0;
}

void LayOutFrame(float W) {
    // The header and the tabs are shares of the height: on a squat screen they grow down to what a
    // finger needs, the header's close button with them.
    const float least = view::LeastTouchPixels(view::Current().screen());
    view::Object& header = Required("Store-Safe-Space/Store-Header");
    // Grows the header by the missing height only: with 90 needed and 70 there, its lower edge
    // drops by 20. Once it is tall enough, another layout leaves it alone.
    if (const float grow = least - header.rect().height; grow > 0)
        header.SetOffsetMin({header.offsetMin().x, header.offsetMin().y - grow});
    // Read after the growth, since the close button's size and the sections' upper edge both
    // follow the final height.
    const float h = header.rect().height;
    view::Object& close = Required("Store-Safe-Space/Button");
    close.SetOffsetMax({0, 0});
    close.SetOffsetMin({-h, -h});
    const std::array<const char*, 3> sections{"Store-Promos", "Store-Coins", "Store-Areas"};
    for (size_t i = 0; i < sections.size(); ++i) {
        const std::string section = std::string("Store-Safe-Space/") + sections[i];
        Required(section).SetOffsetMax({0, -h});
        // The section buttons split the width in thirds.
        view::Object& tab = Required(section + "/Button");
        // With W at 750 the tabs run from 0 to 250, 250 to 500 and 500 to 750. The zero lower
        // offset also undoes an earlier growth, so the height measured next is the tab's own.
        tab.SetOffsetMin({W * float(i) / 3, 0});
        tab.SetOffsetMax({W * float(i + 1) / 3, 0});
        // Lowers the bottom edge by what is lacking: a tab 60 high where 90 is needed gets a lower
        // offset of -30.
        if (const float th = tab.rect().height; th < least) tab.SetOffsetMin({tab.offsetMin().x, th - least});
        // The area begins below the tab, so this has to follow the tab's growth.
        Required(section + "/Area").SetOffsetMax({0, -tab.rect().height});
    }
}

// Two packs to a row, each two thirds as high as it is wide.
void LayOutCoinPacks(float W) {
    for (view::Object* pack : StoreController::state_.StoreCoinButtons) {
        if (pack == nullptr) continue;
        const int k = CoinPackIndex(pack->Name());
        // Integer division gives the row, and the remainder below the side: index 2, "40,000", is
        // on the left of the second row.
        const float r = float(k / 2);
        // A pack is half the width less 20 at the screen's edge and 10 at the middle. With W at
        // 750 that is 345 wide and D is 230, so the second row's top lies at -(230 + 20 + 20) =
        // -270.
        const float D = (W * 0.5f - 30) * 2 / 3;
        const float top = -(D * r + 20 * r + 20);
        if (k % 2 == 0) {
            pack->SetOffsetMax({W * 0.5f - 10, top});
            pack->SetOffsetMin({20, -20 * r - 20 - D});
        } else {
            pack->SetOffsetMax({W - 20, top});
            pack->SetOffsetMin({W * 0.5f + 10, 0});
        }
    }
}

// Each promotion starts where the one above it ends.
// The promotions one below the other under the title, each down to its authored lower edge.
// Those edges are authored for the 750-wide phone and grow with the screen; on a screen too short
// for them all, title and rows share the height there is.
void LayOutPromos() {
    view::Object& title = Required("Store-Promos/Area/Title");
    ScaleFromReference(title);
    for (const char* promo : kPromos)
        ScaleFromReference(Required(std::string("Store-Promos/Area/") + promo));
    // Offsets run downwards as negative numbers, so the smallest lower edge is the lowest. It is
    // taken after scaling, to compare real sizes with the room there is.
    float lowest = title.offsetMin().y;
    for (const char* promo : kPromos)
        lowest = std::min(lowest, Required(std::string("Store-Promos/Area/") + promo).offsetMin().y);
    const float room = Required("Store-Promos/Area").rect().height;
    // With 600 of room and a lowest edge at -800 the share is 0.75, which brings that edge to -600
    // and a title edge at -80 to -60. When everything fits the share is 1, and testing that lowest
    // is below zero keeps the division valid.
    const float share = -lowest > room && lowest < 0 ? room / -lowest : 1.0f;
    title.SetOffsetMin({title.offsetMin().x, title.offsetMin().y * share});
    float top = title.offsetMin().y;
    for (const char* promo : kPromos) {
        view::Object& row = Required(std::string("Store-Promos/Area/") + promo);
        row.SetOffsetMax({0, top});
        row.SetOffsetMin({row.offsetMin().x, row.offsetMin().y * share});
        top = row.offsetMin().y;
    }
}

// One pair of orders serves both for moving a section and for testing it, so a section brought to
// the front is also recognised there.
constexpr TabOrders kSectionOrders{StoreController::kFrontSectionOrder, StoreController::kBackSectionOrder};

// The sections' tab buttons, each with its own authored colour: the one in front keeps it, the
// others are dimmed, so the open section's tab stands lit as the shop's does.
struct SectionTab {
    view::Handle<view::Image> image;
    view::Color lit;
};
std::vector<SectionTab> sectionTabs;

// Must run while the tabs still have their authored colours: after LightSectionTabs has dimmed
// one, the dimmed colour would be remembered as its lit one.
void FindSectionTabs() {
    sectionTabs.clear();
    for (const char* section : {"Store-Promos", "Store-Coins", "Store-Areas"}) {
        view::Object* button = view::Current().FindIncludingHidden(std::string(section) + "/Button");
        view::Image* image = button ? button->Get<view::Image>() : nullptr;
        // A tab without an image still gets an entry, because LightSectionTabs pairs tabs with
        // sections by index.
        sectionTabs.push_back({image, image ? image->color : view::Color{}});
    }
}

void LightSectionTabs() {
    const view::Layer* sections[] = {StoreController::state_.StorePromosSection,
                                     StoreController::state_.StoreCoinsSection,
                                     StoreController::state_.StoreAreasSection};
    for (size_t i = 0; i < sectionTabs.size() && i < 3; ++i) {
        view::Image* image = sectionTabs[i].image;
        if (image == nullptr) continue;
        const view::Color lit = sectionTabs[i].lit;
        // Behind: half-way to a pale grey, as the shop's tabs behind are grey.
        constexpr float kGrey = 0.78f, kMix = 0.55f;
        // Works from the remembered colour, not the one on screen, so repeated calls do not fade a
        // tab further. A channel of 0.2 becomes 0.2 + 0.58 * 0.55 = 0.519, and one of 1 becomes
        // 0.879; alpha is kept.
        const auto dim = [&](float c) { return c + (kGrey - c) * kMix; };
        image->color = IsPanelInFront(sections[i], kSectionOrders)
                           ? lit
                           : view::Color{dim(lit.r), dim(lit.g), dim(lit.b), lit.a};
    }
}

void BringToFront(const view::Layer* front) {
    BringPanelToFront({StoreController::state_.StorePromosSection, StoreController::state_.StoreCoinsSection,
                       StoreController::state_.StoreAreasSection},
                      front, kSectionOrders);
    // Follows the reordering, since the lighting reads from the orders which section is in front.
    LightSectionTabs();
}

bool IsInFront(const view::Layer* section) {
    return IsPanelInFront(section, kSectionOrders);
}

void SetPressable(view::Button* button, bool pressable) {
    if (button != nullptr) button->interactable = pressable;
}

} // namespace

view::ViewContract StoreController::Contract() {
    view::ViewContract contract(kWho);
    // The objects added here get a handle in state_. Those only expected are ones the layout looks
    // up by path each time, so a path changed in the layout has to change here too.
    contract.Add(&state_.StoreMenu, "Store")
        .AddTagged(&state_.StoreCoinButtons, "Store-Coin")
        .Add(&state_.StorePromosSection, "Store-Safe-Space/Store-Promos")
        .Add(&state_.StoreCoinsSection, "Store-Safe-Space/Store-Coins")
        .Add(&state_.StoreAreasSection, "Store-Safe-Space/Store-Areas")
        .Add(&state_.PromoInstantAnimalButton, "Store-Promos/Area/Instant-Animal/Button")
        .Add(&state_.PromoExoticIncenseButton, "Store-Promos/Area/Exotic-Incense/Button")
        .Add(&state_.PromoSweetIncenseButton, "Store-Promos/Area/Sweet-Incense/Button")
        .Add(&state_.PromoFreeCoinsButton, "Store-Promos/Area/Free-Coins/Button")
        .Expect("Store-Safe-Space/Store-Header")
        .Expect("Store-Safe-Space/Button")
        .Expect("Store-Promos/Area/Title");
    for (const char* section : {"Store-Promos", "Store-Coins", "Store-Areas"})
        contract.Expect(std::string("Store-Safe-Space/") + section + "/Button")
            .Expect(std::string("Store-Safe-Space/") + section + "/Area");
    for (const char* promo : kPromos)
        contract.Expect(std::string("Store-Promos/Area/") + promo);
    return contract;
}

void StoreController::InitStore() {
    Contract().Bind();
    // Each run adds listeners and removes none, so InitStore is meant for freshly loaded buttons.
    StartPromoOnPress(state_.PromoInstantAnimalButton, PromoType::InstantAnimal);
    StartPromoOnPress(state_.PromoExoticIncenseButton, PromoType::ExoticIncense);
    StartPromoOnPress(state_.PromoSweetIncenseButton, PromoType::SweetIncense);
    StartPromoOnPress(state_.PromoFreeCoinsButton, PromoType::FreeCoins);

    LayOutStore();
    // The colours have to be collected before the first lighting changes them.
    FindSectionTabs();
    LightSectionTabs();
    UpdatePromos();
    state_.StoreMenu->Hide();
}

void StoreController::LayOutStore() {
    if (state_.StoreMenu == nullptr) return;
    const float W = view::Current().screen().safeArea.width;
    // The frame comes first because LayOutPromos measures the promotions' area, whose height
    // depends on the header and tab sizes set here.
    LayOutFrame(W);
    LayOutCoinPacks(W);
    LayOutPromos();
}

void StoreController::UpdatePromos() {
    if (SaveDataController::state_.SaveData == nullptr) return; // nothing loaded yet: nothing to judge
    // Run-out cool-downs are dropped before the buttons are judged, so that a finished one no
    // longer holds its button. The free coins' button is not touched below, as that promotion
    // records no cool-down.
    PromoTimerRules::CheckPromos();
    SetPressable(state_.PromoInstantAnimalButton,
                 !PromoTimerRules::HasPromoAlready(PromoType::InstantAnimal) &&
                     AnimalController::CanAnimalCome());
    // An incense needs both its cool-down over and none of its kind burning: with the cool-down
    // gone but the incense still active, the button stays unpressable.
    SetPressable(state_.PromoExoticIncenseButton,
                 !PromoTimerRules::HasPromoAlready(PromoType::ExoticIncense) &&
                     !IncenseController::HasIncense(IncenseType::Exotic));
    SetPressable(state_.PromoSweetIncenseButton, !PromoTimerRules::HasPromoAlready(PromoType::SweetIncense) &&
                                                     !IncenseController::HasIncense(IncenseType::Sweet));
}

void StoreController::CloseStore() {
    // Does nothing when the store is already closed, which matters because adverts and purchases
    // can end after the player has left it.
    if (IsStoreOpen()) state_.StoreMenu->Hide();
}

bool StoreController::IsStoreOpen() {
    return IsOpen(state_.StoreMenu);
}

// These three switches do not ask whether the store is open, so a section can be chosen before it
// is shown; the left and right steps below do ask.
void StoreController::SwitchStoreToPromos() {
    BringToFront(state_.StorePromosSection);
}
void StoreController::SwitchStoreToCoins() {
    BringToFront(state_.StoreCoinsSection);
}
void StoreController::SwitchStoreToAreas() {
    BringToFront(state_.StoreAreasSection);
}

void StoreController::SwitchStoreTabLeft() {
    if (!IsStoreOpen()) return;
    // Steps from Areas to Coins to Promos and stops there without wrapping round. The else
    // matters: the order changes at once, so a second separate test would find Coins in front and
    // move on again.
    if (IsStoreOnAreas())
        SwitchStoreToCoins();
    else if (IsStoreOnCoins())
        SwitchStoreToPromos();
}

void StoreController::SwitchStoreTabRight() {
    if (!IsStoreOpen()) return;
    // The mirror of the left step: Promos to Coins to Areas, with Areas as the end.
    if (IsStoreOnPromos())
        SwitchStoreToCoins();
    else if (IsStoreOnCoins())
        SwitchStoreToAreas();
}

bool StoreController::IsStoreOnPromos() {
    return IsInFront(state_.StorePromosSection);
}
bool StoreController::IsStoreOnCoins() {
    return IsInFront(state_.StoreCoinsSection);
}
bool StoreController::IsStoreOnAreas() {
    return IsInFront(state_.StoreAreasSection);
}

void StoreController::Reset() {
    state_ = {};
    // The tabs lie outside state_, so assigning a fresh state does not clear them.
    sectionTabs.clear();
}

} // namespace ww
