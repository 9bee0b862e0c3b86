#include "platform/desktop/stand_in_words.hpp"

#include "store/promo_controller.hpp"
#include "store/stand_in_texts.hpp"

namespace ww::desktop {

void UseTheGamesWords(AdvertStandIn& adverts, PurchaseStandIn& purchases) {
    adverts.offer = [] { return AdvertOfferText(PromoController::state_.PromoType); };
    purchases.describe = [](const std::string& product) { return CoinPackText(product); };
}

} // namespace ww::desktop
