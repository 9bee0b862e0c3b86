// A screen added the way docs/architecture.md says: its objects in the scene, a controller with
// its State and Contract, and one registration row; a popup over one of the game's screens and a
// screen of its own, each from a small test scene.
#include "game/fixtures/content_copy.hpp"
#include "game/fixtures/shell_game.hpp"
#include "notices/notification_controller.hpp"
#include "platform/headless/layout_tour.hpp"
#include "shell/call_log.hpp"
#include "shell/game_boot.hpp"
#include "shell/main_controller.hpp"
#include "tutorial/tutorial_controller.hpp"
#include "ui/scene_lookup.hpp"
#include "view/scene.hpp"
#include "view/view_contract.hpp"

#include <algorithm>
#include <gtest/gtest.h>
#include <map>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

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
        return {kName,     std::move(over),
                &Contract, &Init,
                &Reset,    {{kName, &IsOpen, [] { state_.Panel->Hide(); }, [] { state_.Panel->Show(); }}}};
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

// The game's own content with the two screens' objects added to its main scene, each with a line
// of text (what the layout check measures).
struct ContentWithAddedScreens : test::ContentCopy {
    // The credits inside the object `creditsIn` (a root of the main scene).
    explicit ContentWithAddedScreens(const std::string& creditsIn = "Settings")
        : ContentCopy("added_screens", "Main.json") {
        nlohmann::json main = Authored("Main.json");
        const auto panel = [](const std::string& name) {
            return nlohmann::json{{"name", name},
                                  {"rect", {{"anchors", {0, 0, 1, 1}}, {"offsets", {0, 0, 0, 0}}}},
                                  {"children",
                                   {{{"name", name + "-Text"},
                                     {"rect", {{"anchors", {0.1, 0.4, 0.9, 0.6}}, {"offsets", {0, 0, 0, 0}}}},
                                     {"text", {{"text", name}, {"fontSize", 36}, {"color", "#4A3222"}}}}}}};
        };
        for (auto& root : main["objects"])
            if (root["name"] == creditsIn) root["children"].push_back(panel("Credits"));
        nlohmann::json hall = panel("Hall-Of-Fame");
        hall["layer"] = 990;
        hall["covers"] = true;
        main["objects"].push_back(hall);
        WriteScene(main);
    }
};

TEST(AddedScreen, TheLayoutCheckToursEachAddedScreenOpenOverTheScreenItPopsUpOver) {
    const ContentWithAddedScreens content;
    LaunchOptions options;
    options.contentDir = content.folder;
    options.now = view::DateTime::FromCivil(2026, 1, 1, 10, 0, 0);
    const platform::TourResult tour = platform::TourLayout(options, nullptr, [](view::Registry& registry) {
        registry.AddScreen(Credits::Row("settings"));
        registry.AddScreen(HallOfFame::Row(""));
    });
    ASSERT_EQ(tour.stuck, "");
    ASSERT_EQ(tour.screens.size(), tour.measured.size());
    // Each added screen is checked once, open, and only then: the game's own stops never saw it.
    const auto checkedWith = [&tour](const std::string& text) {
        std::vector<std::string> screens;
        for (size_t i = 0; i < tour.screens.size(); ++i)
            for (const auto& [path, rect] : tour.measured[i])
                if (path.ends_with(text)) screens.push_back(tour.screens[i]);
        return screens;
    };
    EXPECT_EQ(checkedWith("Settings/Credits/Credits-Text"), std::vector<std::string>{"Credits"});
    EXPECT_EQ(checkedWith("Hall-Of-Fame/Hall-Of-Fame-Text"), std::vector<std::string>{"Hall-Of-Fame"});
    // The popup is checked over the settings, as a player sees it.
    const auto credits = std::find(tour.screens.begin(), tour.screens.end(), "Credits");
    ASSERT_NE(credits, tour.screens.end());
    const auto& over = tour.measured[size_t(credits - tour.screens.begin())];
    EXPECT_TRUE(std::any_of(over.begin(), over.end(), [](const auto& measured) {
        return measured.first.starts_with("Settings/Settings-");
    }));
    for (const platform::ScreenFinding& f : tour.findings)
        EXPECT_TRUE(f.screen != "Credits" && f.screen != "Hall-Of-Fame")
            << f.screen << ": " << f.finding.problem;
}

// The tour opens each of the game's screens a popup may be over (each back-key row's) before it.
TEST(AddedScreen, TheLayoutCheckToursAPopupOverEachOfTheGamesScreens) {
    const std::map<std::string, std::string> rootOf = {
        {"store", "Store"},
        {"travel", "Travel"},
        {"jobs", "Job Board"},
        {"scrapbook", "Scrapbook"},
        {"settings", "Settings"},
        {"shop", "Food-Store"},
        {"notice", "Notification-Wrapper"},
    };
    for (const MainController::Step& row : MainController::BackKeyOrder()) {
        if (std::string(row.screen).empty()) continue;
        SCOPED_TRACE(row.screen);
        ASSERT_TRUE(rootOf.contains(row.screen)) << "a back-key row this test does not know";
        const std::string root = rootOf.at(row.screen);
        const ContentWithAddedScreens content(root);
        LaunchOptions options;
        options.contentDir = content.folder;
        options.now = view::DateTime::FromCivil(2026, 1, 1, 10, 0, 0);
        const platform::TourResult tour =
            platform::TourLayout(options, nullptr, [&row](view::Registry& registry) {
                registry.AddScreen(Credits::Row(row.screen));
            });
        ASSERT_EQ(tour.stuck, "");
        ASSERT_EQ(tour.screens.back(), "Credits");
        // Drawn, so the screen it is inside was open.
        const auto& drawn = tour.measured.back();
        EXPECT_TRUE(std::any_of(drawn.begin(), drawn.end(),
                                [&root](const auto& measured) {
                                    return measured.first.starts_with(root + "/") &&
                                           measured.first.ends_with("/Credits/Credits-Text");
                                }))
            << "the credits were not drawn inside " << root;
    }
}

} // namespace
} // namespace ww
