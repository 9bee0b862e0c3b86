// The start-up and destination-loaded sequences: their order, what each leaves behind, and a
// second run from the saved game.
#include "game/fixtures/shell_game.hpp"
#include "notices/notification_controller.hpp"
#include "save/nrbf.hpp"
#include "save/save_data_controller.hpp"
#include "shell/call_log.hpp"
#include "shell/game_boot.hpp"
#include "shell/main_controller.hpp"
#include "startup/start_up.hpp"
#include "tutorial/tutorial_controller.hpp"
#include "visits/destination_controller.hpp"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace ww {
namespace {

using test::ShellGame;
using Calls = std::vector<std::string>;

// A whole ShellGame is driven through start-up and destination loading, and the entries left in
// CallLog are compared with two expected lists. Start must leave the first list behind; the
// destination is only requested there, and one more frame loads it and leaves the second. The log
// gathers entries across both phases, so a test clears it before the phase it wants to see alone.
// The remaining checks look at what each phase leaves in the scene, the static controllers and the
// stored files.
const Calls kStartUp = {
    "SetFrameRate",
    "PublishCatalogue",
    "SaveDataController.Load",
    "LoadingLocation.UpdateLoadingLocation",
    "SetupSafeSpaces",
    "PromoController.AdvertisementOverlay",
    "CloseButtons",
    "TravelController.InitTravel",
    "StoreController.InitStore",
    "NotificationController.InitNotifications",
    "FoodStoreController.InitFoodStore",
    "JobController.InitJobs",
    "ScrapbookController.InitScrapbook",
    "SoundEffects",
    "SettingsController.InitSettings",
    "RegisterDestinationHandler",
    "LoadScene",
    "ButtonColumnsAndWallet",
    "IncenseController.InitIncenses",
    "TutorialController.InitTutorialData",
};

// One destination load must log exactly these sixteen steps. HoldLoading ends the list because the
// screen is still up then; HideLoading is logged only when the hold runs out or a tap ends it.
const Calls kDestinationLoaded = {
    "ShowLoading",
    "DestinationController.CurrentDestination",
    "DestinationController.InitDestination",
    "FoodController.InitFoods",
    "AnimalController.InitAnimals",
    "FoodStoreController.UpdateFoodStore",
    "FoodController.UpdateFoods",
    "AnimalController.CheckAnimalStatus",
    "ScrapbookController.UpdateGalleryPhotos",
    "ResetScrapbookStickers",
    "IncenseController.ShowIncenses",
    "StoreController.UpdatePromos",
    "SettingsController.ApplySettings",
    "TravelController.CloseTravelMenu",
    "SaveDataController.Save",
    "HoldLoading",
};

// The first list is taken by value, so the shared constant is copied and never changed: kStartUp's
// 20 entries and one more give 21.
Calls Concat(Calls a, const Calls& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

// The shell's table holds the initialisers in the order the game needs them, and start-up runs
// the table.
TEST(ShellStartUp, TheStartUpTableListsTheStepsInTheirOrder) {
    Calls names;
    for (const MainController::Step& step : MainController::StartUpOrder())
        names.emplace_back(step.name);
    // This reads the table without starting a game; the tests below compare the same list with the
    // log of a real start, so a step that is listed but not run fails there.
    EXPECT_EQ(names, kStartUp);
}

TEST(ShellStartUp, FirstRunStartsInOrderBeginsTheTutorialAndLoadsTheDestinationAfterwards) {
    ShellGame game;
    game.Start();

    EXPECT_EQ(CallLog::Entries(), Concat(kStartUp, {"TutorialController.BeginTutorial"}));
    EXPECT_EQ(game.engine.targetFrameRate, 60);
    EXPECT_EQ(game.engine.backgroundLoadingPriority, 0);
    EXPECT_TRUE(StartUp::state_.IsSaveDataLoaded);
    // Requested, not loaded inside start-up.
    EXPECT_EQ(game.engine.FindScene("JapaneseForest"), nullptr);
    EXPECT_FALSE(SaveDataController::state_.SaveData->IsNew);
    EXPECT_FALSE(nrbf::ReadSaveData(game.services.files.files.at("wldw.wnd")).IsNew); // saved at once
    EXPECT_TRUE(TutorialController::state_.IsActive);
    EXPECT_TRUE(NotificationController::IsNotificationUp());
    EXPECT_EQ(game.Get("notification-header-text").Get<view::Text>()->text, "Welcome!");
    EXPECT_EQ(game.Get("Loading/Location").Get<view::Text>()->text, "Japanese Forest");
    EXPECT_TRUE(game.Get("Loading").IsShownSelf());
    EXPECT_FALSE(game.Get("Advertisement-Canvas").IsShownSelf());

    CallLog::Clear();
    const int writesBefore = game.services.files.writeCount;
    game.Frames(1);
    EXPECT_EQ(CallLog::Entries(), kDestinationLoaded);
    ASSERT_NE(game.engine.FindScene("JapaneseForest"), nullptr);
    EXPECT_TRUE(game.Get("Loading").IsShownSelf()); // held a moment longer
    EXPECT_EQ(SaveDataController::state_.SaveData->LastDestinationID, "JapaneseForest");
    EXPECT_GT(game.services.files.writeCount, writesBefore);
}

TEST(ShellStartUp, SecondRunDoesNotBeginTheTutorialAgain) {
    view::MemoryFileStore saved;
    {
        ShellGame first;
        first.StartAndLoad();
        saved.files = first.services.files.files;
    }
    ShellGame second;
    second.services.files.files = saved.files;
    second.Start();

    EXPECT_EQ(CallLog::Entries(), kStartUp);
    EXPECT_FALSE(TutorialController::state_.IsActive);
    EXPECT_FALSE(NotificationController::IsNotificationUp());
}

TEST(ShellStartUp, StartsAtTheSavedDestinationAndAJourneyRunsTheWholeSequenceAgain) {
    ShellGame game;
    game.StartAndLoad();

    CallLog::Clear();
    game.Travel("JapaneseForest", "NamibianSafari");
    EXPECT_EQ(CallLog::Entries(), kDestinationLoaded);
    EXPECT_EQ(DestinationController::CurrentDestinationID(), DestinationID::NamibianSafari);

    // The next start comes back to where the player was.
    view::MemoryFileStore saved;
    saved.files = game.services.files.files;
    ResetGame();
    game.engine.RemoveAllScenes();
    game.services.files.files = saved.files;
    CallLog::Enable(true); // the reset turned it off
    game.Start();
    EXPECT_EQ(game.Get("Loading/Location").Get<view::Text>()->text, "Namibian Safari");
    // The restarted game brings the saved destination on screen once, not once per boot.
    CallLog::Clear();
    game.Frames(1);
    EXPECT_EQ(CallLog::Entries(), kDestinationLoaded);
    ASSERT_EQ(game.engine.Scenes().size(), 2u);
    EXPECT_EQ(game.engine.Scenes()[1]->Name(), "NamibianSafari");
}

TEST(ShellStartUp, ASceneThatNamesNoDestinationIsLeftAlone) {
    ShellGame game;
    game.StartAndLoad();
    // At 60 frames a second this is 1.5 s. The hold must end before the log is cleared, or its
    // HideLoading would turn up in a log that has to stay empty.
    game.Frames(90); // the loading screen's hold
    CallLog::Clear();
    // The replacement source answers every name with an empty scene, so "Credits" can load without
    // being a destination.
    game.engine.SetSceneSource([](const std::string& name) { return std::make_unique<view::Scene>(name); });
    game.engine.LoadSceneAdditive("Credits");
    game.Frames(1);

    EXPECT_TRUE(CallLog::Entries().empty());
    EXPECT_EQ(DestinationController::CurrentDestinationID(), DestinationID::JapaneseForest);
    EXPECT_FALSE(game.Get("Loading").IsShownSelf());
}

// After a destination has loaded the loading screen stays 1.5 s; a tap skips the rest, but only
// after the first half-second, so that the tap that started a journey does not end its screen.
TEST(ShellStartUp, TheLoadingScreenStaysASecondAndAHalfUnlessTappedAfterHalfASecond) {
    struct Case {
        const char* label;
        int tapAtFrame; // frames after the load; -1 for none
        int hiddenAtFrame;
    };
    // Frame 29 is 0.483 s after the load, too early, so the hold runs its full 90 frames; frame 30
    // is 0.5 s exactly and already counts.
    const Case cases[] = {
        {"untouched", -1, 90},
        {"tapped at once", 5, 90},
        {"tapped just before half a second", 29, 90},
        {"tapped at half a second", 30, 30},
        {"tapped after a second", 60, 60},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        ShellGame game;
        game.StartAndLoad();
        const view::Object& loading = game.Get("Loading");
        int hiddenAt = -1;
        // The limit lies past frame 90, so a screen that never hides leaves -1 and fails instead
        // of looping for ever.
        for (int frame = 1; frame <= 100 && hiddenAt < 0; ++frame) {
            // A new input each frame makes the tap last for a single frame.
            view::InputState input;
            if (frame == c.tapAtFrame) input.touches.push_back({0, view::TouchPhase::Began, {100, 100}});
            game.engine.Frame(1.0 / 60, input);
            if (!loading.IsShownSelf()) hiddenAt = frame;
        }
        EXPECT_EQ(hiddenAt, c.hiddenAtFrame);
        EXPECT_EQ(CallLog::Entries().back(), "HideLoading");
    }
}

// The hold's bounds are exact: the frame's time, not the frame count, decides, and a half
// millisecond short of a bound is short of it.
TEST(ShellStartUp, TheLoadingScreenHoldEndsExactlyAtItsBounds) {
    struct Case {
        const char* label;
        double frame; // seconds of the one frame after the load
        bool tapped;
        bool hidden;
    };
    const Case cases[] = {
        {"tapped at exactly half a second", 0.5, true, true},
        {"tapped half a millisecond before", 0.4995, true, false},
        {"untouched for exactly a second and a half", 1.5, false, true},
        {"untouched for half a millisecond less", 1.4995, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        ShellGame game;
        game.StartAndLoad();
        view::InputState input;
        if (c.tapped) input.touches.push_back({0, view::TouchPhase::Began, {100, 100}});
        game.engine.Frame(c.frame, input);
        EXPECT_EQ(!game.Get("Loading").IsShownSelf(), c.hidden);
    }
}

} // namespace
} // namespace ww
