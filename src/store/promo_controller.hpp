// Promotions paid by watching an advert: starting one, and paying its gift when the advert returns.
#pragma once

#include "catalogue/ids.hpp"
#include "save/save_data.hpp"
#include "view/object.hpp"
#include "view/services.hpp"

namespace ww {

// Everything PromoController holds, with its value before start-up; its Reset() assigns a fresh one.
struct PromoControllerState {
    // "Advertisement-Canvas": shown while an advert is wanted or running.
    view::Handle<view::Object> AdvertisementOverlay;
    // The promotion the current advert pays for.
    ww::PromoType PromoType = ww::PromoType::Null;
};

class PromoController {
public:
    using State = PromoControllerState;
    static inline State state_;

    // SaveData.PromoTimers itself.
    static List<std::shared_ptr<PromoTimer>>& PromoTimers();
    // Replaces the saved list and saves.
    static void PromoTimers(ListPtr<std::shared_ptr<PromoTimer>> list);

    // Shows the advert overlay, whose AdManager asks for an advert, unless a cool-down runs.
    static void StartPromo(ww::PromoType promoType);
    // The advert has ended: pays the gift of a finished one.
    static void OnAdReturn(view::AdResult result);

    static void Reset() { state_ = {}; }
};

} // namespace ww
