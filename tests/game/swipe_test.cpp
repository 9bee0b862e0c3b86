// Horizontal swipes on the whole booted game: the swipe catcher of the main scene reads the
// touches and switches the tab or list of whichever menu is open.

#include "save/save_data_controller.hpp"
#include "scrapbook/scrapbook_controller.hpp"
#include "settings_booted_game.hpp"
#include "shop/food_store_controller.hpp"
#include "store/store_controller.hpp"
#include "travel/travel_controller.hpp"

#include <string>
#include <vector>

namespace ww {
namespace {

using view::TouchPhase;

class SwipeTest : public testing::BootedGameTest {
protected:
    void SetUp() override {
        BootedGameTest::SetUp();
        Boot();
        // Three gallery sections to flip through.
        SaveDataController::state_.SaveData->AddDestination(DestinationID::NamibianSafari);
        SaveDataController::state_.SaveData->AddDestination(DestinationID::Antarctica);
        ScrapbookController::UpdateGalleryPhotos();
    }

    // One frame with these touches, first finger first.
    void Touches(std::vector<view::Touch> touches) {
        view::InputState input;
        input.touches = std::move(touches);
        engine.Frame(1.0 / 60, input);
    }
    // A one-finger touch from `from` to `to`: begun, moved halfway, ended.
    void Swipe(view::Vector2 from, view::Vector2 to) {
        Touches({{0, TouchPhase::Began, from}});
        Touches({{0, TouchPhase::Moved, {(from.x + to.x) / 2, (from.y + to.y) / 2}}});
        Touches({{0, TouchPhase::Ended, to}});
    }

    // Which tab or list of every menu is in front, whether the menu is open or not.
    static std::string Fronts() {
        using F = FoodStoreController;
        using S = StoreController;
        std::string shop = F::IsFoodStoreOnFoods()         ? "foods"
                           : F::IsFoodStoreOnDecorations() ? "decorations"
                                                           : "incense";
        std::string store = S::IsStoreOnPromos() ? "promos" : S::IsStoreOnCoins() ? "coins" : "areas";
        std::string travel =
            TravelController::state_.TravelBonus->order > TravelController::state_.TravelNormal->order
                ? "bonus"
                : "normal";
        std::string section;
        for (view::Object* s : ScrapbookController::state_.AvailableGallerySections)
            if (s->IsShownSelf()) section += s->Name();
        return "shop " + shop + ", store " + store + ", travel " + travel + ", gallery " + section;
    }

    // A point in the middle of the screen, away from the button columns.
    view::Vector2 Middle() const { return {engine.screen().width / 2.0f, engine.screen().height / 2.0f}; }
};

TEST_F(SwipeTest, OnlyATouchMoreSidewaysThanUpOrDownSwitchesTheOpenShop) {
    struct Case {
        const char* what;
        view::Vector2 move;
        bool onDecorations;
    };
    const Case cases[] = {
        {"1 pixel to the left", {-1, 0}, true},       {"far to the left, a little down", {-300, -299}, true},
        {"as far left as down", {-200, -200}, false}, {"more up than left", {-100, 101}, false},
        {"back where it began", {0, 0}, false},
    };
    FoodStoreController::state_.FoodStore->Show();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        FoodStoreController::SwitchFoodStoreToFoods();
        const view::Vector2 from = Middle();
        Swipe(from, {from.x + c.move.x, from.y + c.move.y});
        EXPECT_EQ(FoodStoreController::IsFoodStoreOnDecorations(), c.onDecorations);
        EXPECT_TRUE(FoodStoreController::IsFoodStoreOpen()) << "a swipe never closes a menu";
    }
}

TEST_F(SwipeTest, EachOpenMenuMovesOneStepAndClosedOnesStayAsTheyWere) {
    const std::string start = "shop foods, store promos, travel normal, gallery JapaneseForest";
    ASSERT_EQ(Fronts(), start);
    const view::Vector2 from = Middle();
    const view::Vector2 left{from.x - 200, from.y}, right{from.x + 200, from.y};

    Swipe(from, left);
    Swipe(from, right);
    EXPECT_EQ(Fronts(), start) << "no menu open";
    EXPECT_FALSE(FoodStoreController::IsFoodStoreOpen() || StoreController::IsStoreOpen() ||
                 TravelController::IsTravelMenuOpen() || ScrapbookController::IsScrapbookOpen())
        << "a swipe never opens a menu";

    struct Case {
        const char* menu;
        view::Object* root;
        std::string afterLeft;
        std::string afterRightRight; // then two swipes to the right
    };
    const Case cases[] = {
        {"shop", FoodStoreController::state_.FoodStore,
         "shop decorations, store promos, travel normal, gallery JapaneseForest", start},
        {"store", StoreController::state_.StoreMenu,
         "shop foods, store coins, travel normal, gallery JapaneseForest", start},
        {"travel", TravelController::state_.TravelMenu,
         "shop foods, store promos, travel bonus, gallery JapaneseForest", start},
        {"scrapbook", ScrapbookController::state_.Scrapbook,
         "shop foods, store promos, travel normal, gallery NamibianSafari",
         "shop foods, store promos, travel normal, gallery Antarctica"}, // the gallery wraps round
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.menu);
        c.root->Show();
        if (c.root == ScrapbookController::state_.Scrapbook) ScrapbookController::state_.Gallery->Show();
        Swipe(from, left);
        EXPECT_EQ(Fronts(), c.afterLeft);
        Swipe(from, right);
        Swipe(from, right);
        EXPECT_EQ(Fronts(), c.afterRightRight);
        EXPECT_TRUE(c.root->IsShownSelf());
        c.root->Hide();
        // Back to the start for the next menu.
        ScrapbookController::UpdateGalleryPhotos();
        ASSERT_EQ(Fronts(), start);
    }
}

TEST_F(SwipeTest, OnlyTheFirstFingerIsWatched) {
    FoodStoreController::state_.FoodStore->Show();
    const view::Vector2 from = Middle();
    const view::Vector2 still{from.x, from.y - 300};
    // The first finger rests while a second swipes left and lifts.
    Touches({{0, TouchPhase::Began, still}, {1, TouchPhase::Began, from}});
    Touches({{0, TouchPhase::Stationary, still}, {1, TouchPhase::Ended, {from.x - 200, from.y}}});
    EXPECT_TRUE(FoodStoreController::IsFoodStoreOnFoods());
    // The first finger's own swipe counts from where it began, not where the second one did.
    Touches({{0, TouchPhase::Ended, {still.x - 200, still.y}}});
    EXPECT_TRUE(FoodStoreController::IsFoodStoreOnDecorations());

    // A finger that is first only once another has lifted began unseen: its end is no swipe, not
    // even measured from where the other began.
    Touches({{0, TouchPhase::Began, from}, {1, TouchPhase::Began, from}});
    Touches({{0, TouchPhase::Ended, from}, {1, TouchPhase::Moved, from}});
    Touches({{1, TouchPhase::Ended, {from.x - 200, from.y}}});
    EXPECT_TRUE(FoodStoreController::IsFoodStoreOnDecorations());
}

} // namespace
} // namespace ww
