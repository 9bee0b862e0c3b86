// The screen on the shapes phones and tablets really have: a notch with a home bar, a 20:9
// gesture-bar phone, a tablet, a landscape window. Each case is the whole game from its content.
#include "fixtures/runner_game.hpp"
#include "shop/food_store_controller.hpp"
#include "view/scroll_view.hpp"
#include "visits/incense_controller.hpp"

#include <gtest/gtest.h>

namespace ww::testing {
namespace {

struct Shape {
    const char* name;
    ScreenSize size;
    std::optional<view::Rect> safe;
};

const Shape kReference{"750x1334", {750, 1334}, std::nullopt};
const Shape kNotched{"1170x2532 notch", {1170, 2532}, view::Rect{0, 102, 1170, 2289}};
const Shape kGestureBar{"1080x2400 gesture bar", {1080, 2400}, view::Rect{0, 48, 1080, 2352}};
const Shape kTablet{"2048x2732", {2048, 2732}, std::nullopt};

// Past the welcome notice, on the main screen.
void PastWelcome(Game& game) {
    for (const char* step : {"frame 2", "wait 1.5", "click notification-ok-button", "frame 1"})
        game.Do(step);
}

// The shop open on its first tab, past the welcome notice.
void OpenShop(Game& game) {
    PastWelcome(game);
    game.Do("click food-icon");
    game.Do("frame 1");
}

TEST(ScreenShapes, TheWalletKeepsItsShapeAndMovesBelowTheNotch) {
    // The wallet is 601 x 109.4 on the reference phone: on any screen it keeps that height scaled
    // with the safe width, 20 pixels below the safe area's top; the incense pill just below it keeps its
    // reference height (84) scaled too.
    for (const Shape& shape : {kReference, kNotched, kGestureBar, kTablet}) {
        SCOPED_TRACE(shape.name);
        Game game(shape.size, shape.safe);
        PastWelcome(game);
        const view::Rect safe =
            shape.safe.value_or(view::Rect{0, 0, float(shape.size.width), float(shape.size.height)});
        const float s = safe.width / 750;
        const view::Rect wallet = game.RectsBelow("Money").at("Canvas");
        EXPECT_NEAR(wallet.height, 109.4f * s, 0.5f);
        EXPECT_NEAR(wallet.yMax(), safe.yMax() - 20, 0.5f);
        const view::Rect pill = game.RectsBelow("Incense-SafeSpace").at("ExoticIncense");
        EXPECT_NEAR(pill.height, 84.04f * s, 0.5f);
        EXPECT_NEAR(pill.yMax(), wallet.y, 0.5f);
    }
}

TEST(ScreenShapes, TheShopsVeilMeetsThePopup) {
    const Shape landscape{"2532x1170 landscape", {2532, 1170}, view::Rect{141, 63, 2250, 1107}};
    const Shape ctestNotch{"1125x2436 notch", {1125, 2436}, view::Rect{0, 102, 1125, 2202}};
    for (const Shape& shape : {kReference, ctestNotch, kNotched, kGestureBar, landscape}) {
        SCOPED_TRACE(shape.name);
        Game game(shape.size, shape.safe);
        OpenShop(game);
        const auto shop = game.RectsBelow("Food-Store");
        const view::Rect veil = shop.at("Backdrop"), popup = shop.at("Food-Store-Popup");
        EXPECT_NEAR(veil.y, popup.yMax(), 0.5f);
        // Just above the popup a tap lands on the veil, which closes the shop.
        const view::Vector2 above{popup.x + popup.width / 4, popup.yMax() + 2};
        view::Object* hit = game.runner->engine().HitTest(above);
        ASSERT_NE(hit, nullptr);
        EXPECT_EQ(hit->Path(), "Food-Store/Backdrop");
    }
}

TEST(ScreenShapes, RowsAndHeadersAuthoredInReferencePixelsGrowWithTheScreen) {
    // Each is authored this many pixels high on the 750-wide phone, beside rows laid out from the
    // width: on a tablet it is as much taller as the screen is wider.
    struct Case {
        const char* opens; // the clicks that show it
        const char* below; // where its rectangle is dumped from
        const char* name;
        float authored;
    };
    const Case cases[] = {
        {"food-icon FoodStore-Decorations/Button", "FoodStore-Decorations/Container/Decorations",
         "ShintoShrine", 130},
        {"food-icon FoodStore-Incense/Button", "FoodStore-Incense/Container/Incenses", "ExoticIncense", 130},
        {"food-icon FoodStore-Incense/Button", "FoodStore-Incense/Container/Incenses", "SweetDescription",
         110},
        {"store-icon", "Store-Promos/Area", "Instant-Animal", 150},
        {"store-icon", "Store-Promos/Area", "Title", 100},
        {"plane-icon", "Travel-Safe-Space/Travel-Bonus", "Button", 100},
        {"options-icon", "Settings-Wrapper", "setting-header", 140},
    };
    for (const Shape& shape : {kReference, kTablet}) {
        const float s = float(shape.size.width) / 750;
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(shape.name) + " " + c.name);
            Game game(shape.size, shape.safe);
            PastWelcome(game);
            std::istringstream clicks(c.opens);
            for (std::string path; clicks >> path;)
                game.Do("click " + path);
            game.Do("frame 1");
            EXPECT_NEAR(game.RectsBelow(c.below).at(c.name).height, c.authored * s, 0.5f);
        }
    }
}

TEST(ScreenShapes, AButtonsWordsWithoutItsCoinKeepTheWholeButtonThroughANewLayout) {
    Game game(kReference.size);
    PastWelcome(game);
    IncenseController::AddIncense(IncenseType::Exotic);
    FoodStoreController::UpdateIncensesInStore(); // "In Use", no coin
    game.Do("safe-area 0,60,750,1214");
    game.Do("click food-icon");
    game.Do("click FoodStore-Incense/Button");
    game.Do("frame 1");
    const auto parts = game.RectsBelow("FoodStore-Incense/Container/Incenses/ExoticIncense/Buy-Button");
    const view::Rect button = parts.at("Buy-Button"), words = parts.at("Text");
    EXPECT_NEAR(words.x - button.x, 0.05f * button.width, 0.5f);
}

TEST(ScreenShapes, TheSettingsCloseButtonStaysInItsHeaderOnHugeWindows) {
    for (const ScreenSize size : {ScreenSize{5120, 2880}, ScreenSize{2880, 2880}, ScreenSize{6016, 3384}}) {
        SCOPED_TRACE(std::to_string(size.width) + "x" + std::to_string(size.height));
        Game game(size);
        PastWelcome(game);
        game.Do("click options-icon");
        game.Do("frame 1");
        const auto settings = game.RectsBelow("Settings-Wrapper");
        const view::Rect close = settings.at("Close-Button"), header = settings.at("setting-header");
        EXPECT_GE(close.y, header.y - 0.5f);
        // A tap on the X closes the screen rather than toggling the row under it.
        game.Do("click Settings-Wrapper/Close-Button");
        game.Do("expect Settings hidden");
    }
}

TEST(ScreenShapes, NoSettingsRowStaysTappableAboveTheOpenPrivacyPage) {
    for (const ScreenSize size : {ScreenSize{2048, 2732}, ScreenSize{2880, 2880}, ScreenSize{1080, 2400}}) {
        SCOPED_TRACE(std::to_string(size.width) + "x" + std::to_string(size.height));
        Game game(size);
        PastWelcome(game);
        game.Do("click options-icon");
        // Scrolled down to the privacy button, as a player does to reach it.
        view::Engine& engine = game.runner->engine();
        engine.Find("Settings-Wrapper/Scroll View")->Get<view::ScrollView>()->Scroll({0, 1e6f});
        game.Do("frame 1");
        game.Do("click Settings-Content/PrivacyPolicyButton");
        game.Do("frame 1");
        const view::Rect page = game.RectsBelow("Settings-Safe-Space").at("PrivacyPolicy");
        for (float x : {page.x + page.width / 4, page.x + page.width / 2}) {
            view::Object* hit = view::Engine::ClickTargetOf(engine.HitTest({x, page.yMax() + 2}));
            EXPECT_TRUE(hit == nullptr || hit->Name() == "Close-Button") << hit->Path();
        }
    }
}

// Where the rows, keeping their shape from the width, would reach below the food list, the column
// narrows, centred, until every food of the destination is seen without a scroll; on the reference
// phone the rows keep their width.
TEST(ScreenShapes, EveryFoodOfTheDestinationIsSeenWithoutAScroll) {
    const Shape squat{"1024x768", {1024, 768}, std::nullopt};
    const Shape narrow{"360x640", {360, 640}, std::nullopt};
    for (const Shape& shape : {kReference, kTablet, squat, narrow, kGestureBar}) {
        SCOPED_TRACE(shape.name);
        Game game(shape.size, shape.safe);
        OpenShop(game);
        const auto foods = game.RectsBelow("FoodStore-Foods/Container/Food");
        const view::Rect list = foods.at("Food");
        for (const char* food : {"Berries", "Leaves", "Cucumber", "Fish"}) {
            const view::Rect row = foods.at(food);
            EXPECT_GE(row.y, list.y - 0.5f) << food << " lies below the list's bottom";
            EXPECT_LE(row.yMax(), list.yMax() + 0.5f) << food;
            EXPECT_NEAR(row.x - list.x, list.xMax() - row.xMax(), 0.5f) << food << " is not centred";
        }
        if (shape.size.width == 750) {
            EXPECT_FLOAT_EQ(foods.at("Berries").width, list.width - 20);
        }
    }
}

TEST(ScreenShapes, TheShopsCloseButtonKeepsClearOfTheIncenseTabOnThreeByFourScreens) {
    for (const ScreenSize size : {ScreenSize{1536, 2048}, ScreenSize{1024, 768}, ScreenSize{2048, 2732}}) {
        SCOPED_TRACE(std::to_string(size.width) + "x" + std::to_string(size.height));
        Game game(size);
        PastWelcome(game);
        game.Do("click food-icon");
        game.Do("click FoodStore-Incense/Button");
        game.Do("frame 1");
        const auto popup = game.RectsBelow("Food-Store-Popup");
        EXPECT_GE(popup.at("Close-Button").y, popup.at("Tabs").yMax() - 0.5f);
        // The tab, drawn after the header, no longer takes the taps meant for the X.
        game.Do("click Food-Store-Popup/Header/Close-Button");
        game.Do("expect Food-Store hidden");
    }
}

TEST(ScreenShapes, TheScrapbookPointerKeepsClearOfTheWalletOnTallPhones) {
    for (const ScreenSize size :
         {ScreenSize{750, 1334}, ScreenSize{1080, 2400}, ScreenSize{1080, 2340}, ScreenSize{1440, 3200}}) {
        SCOPED_TRACE(std::to_string(size.width) + "x" + std::to_string(size.height));
        Game game(size);
        // The tutorial up to its fifth stage: the pointer beside the scrapbook button.
        for (const char* step :
             {"frame 2", "wait 1.5", "click notification-ok-button", "click food-icon",
              "click Leaves/Buy-Button", "click notification-ok-button", "frame 2", "wait 3.2"})
            game.Do(step);
        game.Do("expect tutorial-2 shown");
        const view::Rect pointer = game.RectsBelow("Pointers").at("tutorial-2");
        const view::Rect wallet = game.RectsBelow("Money").at("Canvas");
        EXPECT_LE(pointer.yMax(), wallet.y);
        // Still centred on the button it points at.
        const view::Rect button = game.RectsBelow("Buttons").at("scrapbook-icon");
        EXPECT_NEAR(pointer.y + pointer.height / 2, button.y + button.height / 2, 1.0f);
    }
}

TEST(ScreenShapes, AFingerBesideACloseButtonsPictureStillPressesIt) {
    // 20 pt below the X's centre lies outside its picture (38 pt on the reference phone, 26 pt at
    // 320 wide) but inside the 44 pt it answers touches over.
    struct Case {
        const char* opens;
        const char* close;
    };
    const Case cases[] = {{"food-icon", "Food-Store-Popup/Header/Close-Button"},
                          {"options-icon", "Settings-Wrapper/Close-Button"},
                          {"scrapbook-icon", "Scrapbook-Menu/Close-Button"}};
    for (const ScreenSize size : {ScreenSize{750, 1334}, ScreenSize{320, 568}})
        for (const Case& c : cases) {
            SCOPED_TRACE(std::to_string(size.width) + " " + c.close);
            Game game(size);
            PastWelcome(game);
            game.Do(std::string("click ") + c.opens);
            game.Do("frame 1");
            view::Engine& engine = game.runner->engine();
            view::Object* close = engine.Find(c.close);
            ASSERT_NE(close, nullptr);
            const view::Rect r = close->WorldRect();
            const view::Vector2 beside{r.x + r.width / 2, r.y + r.height / 2 - 20 * float(size.width) / 375};
            ASSERT_FALSE(r.Contains(beside));
            EXPECT_EQ(view::Engine::ClickTargetOf(engine.HitTest(beside)), close);
        }
}

TEST(ScreenShapes, TheGalleryArrowsAreOneSizeAndTheTitleIsCentredBetweenThem) {
    for (const ScreenSize size : {ScreenSize{750, 1334}, ScreenSize{1080, 2400}, ScreenSize{320, 568}}) {
        SCOPED_TRACE(std::to_string(size.width) + "x" + std::to_string(size.height));
        Game game(size);
        PastWelcome(game);
        game.Do("click scrapbook-icon");
        game.Do("click Scrapbook-Menu/Gallery-Button");
        game.Do("frame 1");
        const auto section = game.RectsBelow("Gallery/JapaneseForest");
        const view::Rect left = section.at("Left"), right = section.at("Right"), title = section.at("Text");
        EXPECT_NEAR(right.width, left.width, 0.5f);
        EXPECT_NEAR(right.height, left.height, 0.5f);
        EXPECT_NEAR(title.x + title.width / 2, float(size.width) / 2, 0.5f);
        EXPECT_LE(title.xMax(), right.x + 0.5f);
    }
}

} // namespace
} // namespace ww::testing
