// The travel cards on the real screen: a locked card's price lies beside its name and blurb,
// not over them, and a card unlocked later gets its words' full width back.
#include "fixtures/runner_game.hpp"

#include <gtest/gtest.h>
#include <string>

namespace ww::testing {
namespace {

float Right(const view::Rect& r) {
    return r.x + r.width;
}

TEST(TravelCardsScreens, ALockedCardsPriceLeavesItsWordsUncovered) {
    for (const ScreenSize size : {ScreenSize{360, 640}, ScreenSize{450, 900}, ScreenSize{750, 1334}}) {
        SCOPED_TRACE(std::to_string(size.width) + "x" + std::to_string(size.height));
        Game game(size);
        for (const char* step :
             {"frame 2", "wait 3", "click notification-ok-button", "click plane-icon", "frame 2"})
            game.Do(step);
        for (const char* card : {"NamibianSafari", "Antarctica", "FijiBeaches"}) {
            const auto rects = game.RectsBelow(card);
            const float price = rects.at("BuyButton").x;
            EXPECT_LE(Right(rects.at("Name")), price) << card;
            EXPECT_LE(Right(rects.at("Blurb")), price) << card;
        }
        // An unlocked card has no price: its words reach as far as they are authored.
        const auto forest = game.RectsBelow("JapaneseForest");
        EXPECT_GT(Right(forest.at("Blurb")), forest.at("BuyButton").x);
    }
}

} // namespace
} // namespace ww::testing
