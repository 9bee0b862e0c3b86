// The travel cards on the real screen: a locked card's price lies below its name and beside its
// blurb, not over them, every card's name has the same room, and a card unlocked later gets its
// words' full width back.
#include "fixtures/runner_game.hpp"

#include <gtest/gtest.h>
#include <string>

namespace ww::testing {
namespace {

float Right(const view::Rect& r) {
    return r.x + r.width;
}

float Top(const view::Rect& r) {
    return r.y + r.height;
}

// A new game with the welcome dismissed and the travel menu open.
void OpenTravelMenu(Game& game) {
    for (const char* step :
         {"frame 2", "wait 3", "click notification-ok-button", "click plane-icon", "frame 2"})
        game.Do(step);
}

TEST(TravelCardsScreens, ALockedCardsPriceLeavesItsWordsUncovered) {
    for (const ScreenSize size : {ScreenSize{360, 640}, ScreenSize{450, 900}, ScreenSize{750, 1334}}) {
        SCOPED_TRACE(std::to_string(size.width) + "x" + std::to_string(size.height));
        Game game(size);
        OpenTravelMenu(game);
        for (const char* card : {"NamibianSafari", "Antarctica", "FijiBeaches"}) {
            const auto rects = game.RectsBelow(card);
            const float price = rects.at("BuyButton").x;
            EXPECT_LE(Top(rects.at("BuyButton")), rects.at("Name").y) << card << "'s price reaches its name";
            EXPECT_LE(Right(rects.at("Blurb")), price) << card;
        }
        // An unlocked card has no price: its words reach as far as they are authored.
        const auto forest = game.RectsBelow("JapaneseForest");
        EXPECT_GT(Right(forest.at("Blurb")), forest.at("BuyButton").x);
    }
}

// A locked card's name is not squeezed beside its price: every card's name, locked or not, in
// either list, has the box the unlocked Japanese Forest's has, so that the names are drawn at one
// size rather than each shrunk by its length.
TEST(TravelCardsScreens, EveryCardsNameHasTheSameRoom) {
    for (const ScreenSize size : {ScreenSize{360, 640}, ScreenSize{1080, 2400}, ScreenSize{2048, 2732}}) {
        SCOPED_TRACE(std::to_string(size.width) + "x" + std::to_string(size.height));
        Game game(size);
        OpenTravelMenu(game);
        const view::Rect forest = game.RectsBelow("JapaneseForest").at("Name");
        for (const char* card : {"NamibianSafari", "Antarctica", "FijiBeaches", "CretaceousPark"}) {
            const view::Rect name = game.RectsBelow(card).at("Name");
            EXPECT_FLOAT_EQ(name.width, forest.width) << card;
            EXPECT_FLOAT_EQ(name.height, forest.height) << card;
        }
    }
}

} // namespace
} // namespace ww::testing
