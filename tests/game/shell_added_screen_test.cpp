// A screen added the way docs/architecture.md says: its objects in the scene, a controller with
// its State and Contract, and one registration row; a popup over one of the game's screens and a
// screen of its own, each from a small test scene.
#include "game/fixtures/shell_game.hpp"
#include "notices/notification_controller.hpp"
#include "shell/call_log.hpp"
#include "shell/game_boot.hpp"
#include "shell/main_controller.hpp"
#include "tutorial/tutorial_controller.hpp"
#include "ui/scene_lookup.hpp"
#include "view/scene.hpp"
#include "view/view_contract.hpp"

#include <gtest/gtest.h>
#include <string>

namespace ww {
namespace {

using test::ShellGame;

// The controller of a one-level screen named `kName`, shown from the scene and hidden at start-up.
template <const char* kName> struct OneLevelController {
    struct State {
        view::Handle<view::Object> Panel;
    };
    static inline State state_;

    static view::ViewContract Contract() {
        view::ViewContract contract(kName + std::string("Controller"));
        contract.Add(&state_.Panel, kName);
        return contract;
    }
    static void Init() {
        Contract().Bind();
        state_.Panel->Hide();
    }
    static void Reset() { state_ = {}; }
    static bool IsOpen() { return ww::IsOpen(state_.Panel); }

    // The one registration row.
    static view::ScreenRow Row(std::string over) {
        return {kName, std::move(over), &Contract,
                &Init, &Reset,          {{kName, &IsOpen, [] { state_.Panel->Hide(); }}}};
    }
};

constexpr char kCredits[] = "Credits";
constexpr char kHallOfFame[] = "Hall-Of-Fame";
using Credits = OneLevelController<kCredits>;
using HallOfFame = OneLevelController<kHallOfFame>;

// The shell's test scene with the new screens' objects: the credits inside the settings screen, as
// a popup over it, and the hall of fame at the top.
void StartWithAddedScreens(ShellGame& game, bool withCredits = true) {
    game.engine.registry().AddScreen(Credits::Row("settings"));
    game.engine.registry().AddScreen(HallOfFame::Row(""));
    auto scene = ShellGame::MainScene(game.engine.registry());
    for (const auto& root : scene->Roots())
        if (root->Name() == "Settings" && withCredits) root->AddChild("Credits");
    scene->AddRoot("Hall-Of-Fame");
    game.engine.AddScene(std::move(scene));
    game.engine.StartPending();
    game.Frames(1);
    // As ShellGame::StartPlaying: the plain main screen.
    TutorialController::StopTutorial();
    NotificationController::CloseNotification();
}

TEST(AddedScreen, APopupOverTheSettingsClosesAloneAndTheSettingsWithTheNextPress) {
    ShellGame game;
    StartWithAddedScreens(game);
    ASSERT_FALSE(Credits::IsOpen()); // hidden by its start-up
    ASSERT_TRUE(MainController::IsOnMainScreen());
    view::Object& settings = game.Get("Settings");
    settings.Show();
    Credits::state_.Panel->Show();
    ASSERT_FALSE(MainController::IsOnMainScreen());

    game.Frames(1, true);
    EXPECT_FALSE(Credits::IsOpen());
    EXPECT_TRUE(settings.IsShownSelf());
    game.Frames(1, true);
    EXPECT_FALSE(settings.IsShownSelf());
    EXPECT_TRUE(MainController::IsOnMainScreen());
}

TEST(AddedScreen, AScreenOfItsOwnCoversTheMainScreenAndClosesAfterTheGamesOwn) {
    ShellGame game;
    StartWithAddedScreens(game);
    ASSERT_TRUE(MainController::IsOnMainScreen());
    HallOfFame::state_.Panel->Show();
    EXPECT_FALSE(MainController::IsOnMainScreen());
    CallLog::Clear();
    game.Frames(1, true);
    EXPECT_FALSE(HallOfFame::IsOpen());
    // The game's own rows first, in their order, then the added screen's.
    ASSERT_FALSE(CallLog::Entries().empty());
    EXPECT_EQ(CallLog::Entries().back(), "Hall-Of-Fame.BackOut");
}

TEST(AddedScreen, ItsContractIsCheckedAtStartUpAndItsStateResetWithTheGame) {
    {
        ShellGame game;
        EXPECT_THROW(
            {
                try {
                    StartWithAddedScreens(game, false);
                } catch (const view::MissingObjectError& e) {
                    EXPECT_NE(
                        std::string(e.what()).find("CreditsController: the screen has no object \"Credits\""),
                        std::string::npos)
                        << e.what();
                    throw;
                }
            },
            view::MissingObjectError);
    }
    ShellGame game;
    StartWithAddedScreens(game);
    ASSERT_TRUE(HallOfFame::state_.Panel.IsSet());
    ResetGame();
    EXPECT_FALSE(HallOfFame::state_.Panel.IsSet());
}

} // namespace
} // namespace ww
