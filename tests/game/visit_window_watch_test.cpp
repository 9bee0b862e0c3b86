// The visit window judged while the game stays in front: when it opens, when it closes, not while
// a menu covers the main screen or the app is in the background, and not for a clock turned back.
#include "catalogue/food.hpp"
#include "game/fixtures/shell_game.hpp"
#include "notices/notification_controller.hpp"
#include "save/save_data_controller.hpp"
#include "shop/food_store_controller.hpp"
#include "store/store_controller.hpp"
#include "visits/animal_controller.hpp"
#include "visits/food_controller.hpp"

#include <gtest/gtest.h>

namespace ww::test {
namespace {

class VisitWindowWatchTest : public ::testing::Test {
protected:
    ShellGame game;
    void SetUp() override {
        game.StartPlaying();
        FoodStoreController::BuyFood(Food::GetFoodByID(FoodID::Berries));
        ASSERT_NE(FoodController::state_.CurrentFood, nullptr);
    }
    void Move(view::TimeSpan by) { game.services.clock.Advance(by); }
    bool FoodLies() const { return FoodController::state_.CurrentFood != nullptr; }
    int Met() const { return SaveDataController::state_.SaveData->AnimalKnowledges->Count(); }
};

TEST_F(VisitWindowWatchTest, TheWindowOpeningBringsTheVisitInTheFrameItOpens) {
    Move(view::TimeSpan::FromMinutes(15));
    game.Frames(3);
    EXPECT_TRUE(FoodLies()); // exactly 15 minutes is not yet the window
    Move(view::TimeSpan{1});
    game.Frames(1);
    EXPECT_FALSE(FoodLies());
    EXPECT_EQ(Met(), 1);
    EXPECT_FALSE(NotificationController::IsNotificationUp());
}

TEST_F(VisitWindowWatchTest, ThreeHoursWithNothingJudgedGoToWasteWithTheNotice) {
    Move(view::TimeSpan::FromHours(3));
    game.Frames(1);
    EXPECT_FALSE(FoodLies());
    EXPECT_EQ(Met(), 0);
    EXPECT_TRUE(NotificationController::IsNotificationUp());
}

TEST_F(VisitWindowWatchTest, AnOpenMenuHoldsTheCheckBackUntilThePlayerIsBack) {
    StoreController::state_.StoreMenu->Show();
    Move(view::TimeSpan::FromMinutes(20));
    game.Frames(5);
    EXPECT_TRUE(FoodLies());
    StoreController::CloseStore();
    game.Frames(1);
    EXPECT_FALSE(FoodLies());
}

TEST_F(VisitWindowWatchTest, InTheBackgroundOnlyTheReturnJudgesOnce) {
    game.engine.SetPaused(true);
    Move(view::TimeSpan::FromMinutes(20));
    game.Frames(5);
    EXPECT_TRUE(FoodLies());
    game.engine.SetPaused(false);
    game.Frames(2);
    EXPECT_FALSE(FoodLies());
    EXPECT_EQ(Met(), 1);
}

TEST_F(VisitWindowWatchTest, AClockTurnedBackBeforeTheWindowJudgesNothing) {
    Move(view::TimeSpan::FromMinutes(-60));
    game.Frames(3);
    EXPECT_TRUE(FoodLies());
    Move(view::TimeSpan::FromMinutes(60 + 16));
    game.Frames(1);
    EXPECT_FALSE(FoodLies());
}

} // namespace
} // namespace ww::test
