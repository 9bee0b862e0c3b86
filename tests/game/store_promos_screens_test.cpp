// The store's promotion cards on the real screen at phone sizes: centred, with equal margins, and
// each "Watch Ad" button inside its card.
#include "fixtures/runner_game.hpp"

#include <gtest/gtest.h>
#include <string>

namespace ww::testing {
namespace {

TEST(StorePromosScreens, CardsHaveEqualMarginsAndHoldTheirButtons) {
    for (const ScreenSize size : {ScreenSize{360, 640}, ScreenSize{450, 900}, ScreenSize{750, 1334}}) {
        SCOPED_TRACE(std::to_string(size.width) + "x" + std::to_string(size.height));
        Game game(size);
        for (const char* step :
             {"frame 2", "wait 3", "click notification-ok-button", "click store-icon", "frame 2"})
            game.Do(step);
        for (const char* promo : {"Instant-Animal", "Exotic-Incense", "Sweet-Incense", "Free-Coins"}) {
            const auto rects = game.RectsBelow(promo);
            const view::Rect card = rects.at("Card"), button = rects.at("Button");
            EXPECT_GT(card.x, 0) << promo;
            EXPECT_NEAR(card.x, float(size.width) - (card.x + card.width), 0.5f) << promo;
            EXPECT_LT(button.x + button.width, card.x + card.width) << promo;
        }
    }
}

} // namespace
} // namespace ww::testing
