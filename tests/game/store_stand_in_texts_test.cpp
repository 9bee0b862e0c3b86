// The desktop's stand-ins say what the player gets, not the services' identifiers.
#include "store/purchase_controller.hpp"
#include "store/stand_in_texts.hpp"

#include <gtest/gtest.h>

namespace ww {
namespace {

// Compares exact texts made from a product identifier or a promotion type, with no game or engine
// set up. Both functions have a fallback: CoinPackText returns an identifier it does not know
// unchanged, and AdvertOfferText leaves the reward out when the type has none to name.
TEST(StandInTexts, CoinPacksAreNamedByTheirCoins) {
    const std::pair<const char*, const char*> cases[] = {
        {PurchaseController::CritterCoins_5000ID, "5,000 coins"},
        {PurchaseController::CritterCoins_20000ID, "20,000 coins"},
        {PurchaseController::CritterCoins_75000ID, "75,000 coins"},
        {PurchaseController::CritterCoins_150000ID, "150,000 coins"},
        {"com.example.unknown", "com.example.unknown"}, // what the store really sells, as it is
    };
    for (const auto& [product, text] : cases)
        EXPECT_EQ(CoinPackText(product), text) << product;
}

TEST(StandInTexts, AnAdvertSaysWhatItPays) {
    EXPECT_EQ(AdvertOfferText(PromoType::FreeCoins), "Watch an advert for 200 coins");
    EXPECT_EQ(AdvertOfferText(PromoType::ExoticIncense), "Watch an advert for an exotic incense");
    EXPECT_EQ(AdvertOfferText(PromoType::SweetIncense), "Watch an advert for a sweet incense");
    EXPECT_EQ(AdvertOfferText(PromoType::InstantAnimal), "Watch an advert and an animal comes at once");
    // Null keeps the common opening words and adds no reward, so the line still reads as a full
    // offer.
    EXPECT_EQ(AdvertOfferText(PromoType::Null), "Watch an advert");
}

} // namespace
} // namespace ww
