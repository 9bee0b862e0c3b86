// The frame step: one visit check after coming back from the background, once a destination is on
// screen; the back key's closing order; and which screens count as covering the main screen.
#include "game/fixtures/shell_game.hpp"
#include "notices/notification_controller.hpp"
#include "shell/call_log.hpp"
#include "shell/main_controller.hpp"
#include "tutorial/tutorial_controller.hpp"

#include <algorithm>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace ww {
namespace {

using test::ShellGame;
using Calls = std::vector<std::string>;

int Count(const Calls& calls, const std::string& name) {
    return int(std::count(calls.begin(), calls.end(), name));
}

TEST(ShellFrame, ResumeRunsOneVisitCheckOnlyOnceADestinationSceneExists) {
    ShellGame game;
    game.Start();
    game.engine.SetPaused(true);
    game.engine.SetPaused(false);
    ASSERT_TRUE(MainController::state_.IsUnpaused);

    // The frame's update comes before the destination scene is in place: the check waits. The
    // destination-loaded sequence runs its own check at the end of the frame.
    CallLog::Clear();
    game.Frames(1);
    EXPECT_EQ(Count(CallLog::Entries(), "AnimalController.CheckAnimalStatus"), 1);
    EXPECT_EQ(CallLog::Entries().front(), "ShowLoading");
    EXPECT_TRUE(MainController::state_.IsUnpaused);

    CallLog::Clear();
    game.Frames(1);
    EXPECT_EQ(CallLog::Entries(), Calls{"AnimalController.CheckAnimalStatus"});
    EXPECT_FALSE(MainController::state_.IsUnpaused);

    CallLog::Clear();
    game.Frames(5);
    EXPECT_TRUE(CallLog::Entries().empty());
}

TEST(ShellFrame, GoingToTheBackgroundAloneRunsNoCheck) {
    ShellGame game;
    game.StartPlaying();
    game.engine.SetPaused(true);
    game.Frames(3);
    EXPECT_TRUE(CallLog::Entries().empty());
}

TEST(ShellFrame, HoldingTheBackKeyClosesInOrderOneLevelPerFrame) {
    ShellGame game;
    game.StartPlaying();
    for (const char* open : {"Store", "Travel", "Job Board", "Scrapbook", "Settings", "PrivacyPolicy",
                             "Food-Store", "Notification-Wrapper"})
        game.Get(open).Show();
    game.Get("Scrapbook-Menu").Hide();
    game.Get("Gallery").Hide();
    game.Get("Animal-Details").Show();

    game.Frames(1, true);
    EXPECT_EQ(CallLog::Entries(),
              (Calls{"StoreController.CloseStore", "TravelController.CloseTravelMenu",
                     "JobController.CloseJobBoard", "ScrapbookController.BackOutScrapbook",
                     "SettingsController.BackOutSettings", "FoodStoreController.CloseFoodStore",
                     "NotificationController.CloseNotification"}));
    for (const char* closed : {"Store", "Travel", "Job Board", "PrivacyPolicy", "Food-Store",
                               "Notification-Wrapper", "Animal-Details"})
        EXPECT_FALSE(game.Get(closed).IsShownSelf()) << closed;
    EXPECT_TRUE(game.Get("Settings").IsShownSelf());
    EXPECT_TRUE(game.Get("Gallery").IsShownSelf());

    // Still held: the next levels close.
    game.Frames(1, true);
    EXPECT_FALSE(game.Get("Settings").IsShownSelf());
    EXPECT_FALSE(game.Get("Gallery").IsShownSelf());
    EXPECT_TRUE(game.Get("Scrapbook-Menu").IsShownSelf());
    EXPECT_TRUE(game.Get("Scrapbook").IsShownSelf());

    game.Frames(1, true);
    EXPECT_FALSE(game.Get("Scrapbook").IsShownSelf());
    EXPECT_TRUE(MainController::IsOnMainScreen());

    // With nothing open, holding it changes nothing and never quits.
    game.Frames(3, true);
    EXPECT_TRUE(MainController::IsOnMainScreen());
    EXPECT_NE(game.engine.FindScene("JapaneseForest"), nullptr);
}

TEST(ShellFrame, WithoutTheBackKeyNothingCloses) {
    ShellGame game;
    game.StartPlaying();
    game.Get("Store").Show();
    game.Frames(2);
    EXPECT_TRUE(game.Get("Store").IsShownSelf());
}

TEST(ShellFrame, IsOnMainScreenAsksInOrderAndStopsAtTheFirstCoveringScreen) {
    const Calls asks = {"TutorialController.IsTutorialActive", "NotificationController.IsNotificationUp",
                        "TravelController.IsTravelMenuOpen",   "JobController.IsJobBoardOpen",
                        "ScrapbookController.IsScrapbookOpen", "SettingsController.IsSettingsOpen",
                        "StoreController.IsStoreOpen",         "FoodStoreController.IsFoodStoreOpen"};
    // Each covering screen alone, with how many questions are asked before the answer is known.
    const std::vector<std::pair<std::string, size_t>> cases = {
        {"tutorial", 1},  {"Notification-Wrapper", 2},
        {"Travel", 3},    {"Job Board", 4},
        {"Scrapbook", 5}, {"Settings", 6},
        {"Store", 7},     {"Food-Store", 8},
    };
    for (const auto& [screen, asked] : cases) {
        SCOPED_TRACE(screen);
        ShellGame game;
        game.StartPlaying();
        ASSERT_TRUE(MainController::IsOnMainScreen());
        EXPECT_EQ(CallLog::Entries(), asks);

        if (screen == "tutorial")
            TutorialController::state_.IsActive = true;
        else
            game.Get(screen).Show();
        CallLog::Clear();
        EXPECT_FALSE(MainController::IsOnMainScreen());
        EXPECT_EQ(CallLog::Entries(), Calls(asks.begin(), asks.begin() + long(asked)));
    }
}

} // namespace
} // namespace ww
