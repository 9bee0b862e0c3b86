/*
 * Carries a promotion from its button's press to its gift. StartPromo notes which promotion is
 * wanted and shows the advert overlay; the AdManager on it reports the advert's end to OnAdReturn,
 * which pays a finished advert through PayGift. The wanted promotion waits in state_ between the
 * two, while the cool-downs live in the saved game, which must be loaded before they are touched.
 */
#include "store/promo_controller.hpp"

#include "save/save_data_controller.hpp"
#include "sound/sound_effects.hpp"
#include "store/promo_timer_rules.hpp"
#include "store/store_controller.hpp"
#include "view/engine.hpp"
#include "visits/animal_controller.hpp"
#include "visits/food_controller.hpp"
#include "visits/incense_controller.hpp"

namespace ww {

namespace {

constexpr int kFreeCoins = 200;

// An instant animal with no food here, or a food no animal can come for, would be an advert
// watched and a cool-down started for nothing.
bool VisitImpossible(ww::PromoType promoType) {
    // Only the instant animal is judged; the other promotions pass without AnimalController being
    // asked.
    if (promoType != ww::PromoType::InstantAnimal || AnimalController::CanAnimalCome()) return false;
    view::DebugLog("PromoController: no animal can come here now; the instant animal is not offered");
    return true;
}

void PayGift(ww::PromoType promoType) {
    // StartPromo has asked this already, but the answer can change while the advert runs. Asking
    // again before the timer is added means a refusal costs the player no cool-down.
    if (VisitImpossible(promoType)) return;
    // Free coins return before a timer is added, so they have no cool-down: each finished advert
    // pays 200 again.
    if (promoType == ww::PromoType::FreeCoins) {
        SaveDataController::AddToWallet(kFreeCoins);
        SoundEffects::PlaySFX("Kaching");
        return;
    }
    PromoController::PromoTimers().Add(
        std::make_shared<PromoTimer>(view::Current().services().clock->Now(), promoType));
    switch (promoType) {
    case ww::PromoType::InstantAnimal:
        FoodController::MakeAppearanceInstant();
        break;
    case ww::PromoType::ExoticIncense:
        IncenseController::AddIncense(IncenseType::Exotic);
        break;
    case ww::PromoType::SweetIncense:
        IncenseController::AddIncense(IncenseType::Sweet);
        break;
    default:
        break;
    }
}

} // namespace

List<std::shared_ptr<PromoTimer>>& PromoController::PromoTimers() {
    return SavedList(SaveDataController::state_.SaveData->PromoTimers);
}

void PromoController::PromoTimers(ListPtr<std::shared_ptr<PromoTimer>> list) {
    SaveDataController::state_.SaveData->PromoTimers = std::move(list);
    SaveDataController::Save();
}

void PromoController::StartPromo(ww::PromoType promoType) {
    PromoTimerRules::CheckPromos();
    if (PromoTimerRules::HasPromoAlready(promoType) || VisitImpossible(promoType)) return;
    // Must be set before the overlay shows, since PayGift learns from state_ what the advert was
    // for.
    state_.PromoType = promoType;
    if (state_.AdvertisementOverlay != nullptr) state_.AdvertisementOverlay->Show();
}

void PromoController::OnAdReturn(view::AdResult result) {
    const SaveDataController::OneSave once;
    if (state_.AdvertisementOverlay != nullptr) state_.AdvertisementOverlay->Hide();
    switch (result) {
    case view::AdResult::Failed:
        view::DebugLog("The ad did not finish due to an error.");
        return;
    case view::AdResult::Skipped:
        StoreController::CloseStore();
        return;
    case view::AdResult::Finished:
        PayGift(state_.PromoType);
        // Its check saves the game, with the new cool-down.
        StoreController::UpdatePromos();
        StoreController::CloseStore();
        return;
    }
}

} // namespace ww
