/*
 * Words the advert offers and coin packs for the player, taking pack sizes from
 * PurchaseController's product table so that the two cannot differ.
 */
#include "store/stand_in_texts.hpp"

#include "store/purchase_controller.hpp"

namespace ww {

namespace {
std::string Grouped(int n) {
    std::string digits = std::to_string(n), out;
    for (size_t i = 0; i < digits.size(); ++i) {
        // A comma precedes a digit when the digits left are a multiple of three: 150000 gets one
        // at i = 3. The i > 0 test prevents a leading comma.
        if (i > 0 && (digits.size() - i) % 3 == 0) out += ',';
        out += digits[i];
    }
    return out;
}
} // namespace

std::string AdvertOfferText(PromoType promo) {
    switch (promo) {
    case PromoType::FreeCoins:
        return "Watch an advert for 200 coins";
    case PromoType::InstantAnimal:
        return "Watch an advert and an animal comes at once";
    case PromoType::ExoticIncense:
        return "Watch an advert for an exotic incense";
    case PromoType::SweetIncense:
        return "Watch an advert for a sweet incense";
    default:
        return "Watch an advert";
    }
}

std::string CoinPackText(std::string_view productID) {
    for (const auto& product : PurchaseController::kProducts)
        if (productID == product.id) return Grouped(product.coins) + " coins";
    return std::string(productID);
}

} // namespace ww
