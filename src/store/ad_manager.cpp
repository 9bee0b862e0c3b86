#include "store/ad_manager.hpp"

#include "store/promo_controller.hpp"
#include "view/engine.hpp"

namespace ww {

void AdManager::Start() {
    // The service itself needs no set-up call; the identifier is kept for the back end's logs.
    gameID = WW_ADVERT_GAME_ID;
}

void AdManager::OnEnable() {
    if (!state_.IsReady) return;
    state_.Listener = this;
    view::Adverts* adverts = view::Current().services().adverts;
    if (adverts == nullptr || !adverts->IsReady(kPlacement)) {
        // The service reports an advert it cannot show as failed: no gift, the store stays open.
        view::DebugLog("Advert error: no advert is ready to show.");
        PromoController::OnAdReturn(view::AdResult::Failed);
        return;
    }
    adverts->Show(kPlacement, [this, alive = aliveFlag()](view::AdResult result) {
        // An advert that ends after its listener went away pays nothing.
        if (!*alive || state_.Listener != this) return;
        PromoController::OnAdReturn(result);
    });
}

void AdManager::OnDisable() {
    if (state_.IsReady && state_.Listener == this) state_.Listener = nullptr;
}

void AdManager::OnDestroy() {
    if (state_.Listener == this) state_.Listener = nullptr;
}

} // namespace ww
