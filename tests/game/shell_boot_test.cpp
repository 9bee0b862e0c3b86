// Booting the game from its own content, a clean restart in the same process, and a refused
// main scene.
#include "notices/notification_controller.hpp"
#include "save/save_data_controller.hpp"
#include "shell/call_log.hpp"
#include "shell/game_boot.hpp"
#include "shell/loading_hold.hpp"
#include "shell/main_controller.hpp"
#include "startup/start_up.hpp"
#include "travel/loading_location.hpp"
#include "tutorial/tutorial_controller.hpp"
#include "view/content_loader.hpp"
#include "view/engine.hpp"
#include "view/test_services.hpp"

#include <filesystem>
#include <fstream>
#include <functional>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>
#include <unistd.h>

namespace ww {
namespace {

// The authored content in the source tree, read in place. Tests that need faulty content write to
// a folder under the temporary directory instead, so this one stays as it is.
const std::filesystem::path kContent = std::filesystem::path(WW_SOURCE_DIR) / "content";

// The game keeps its state in static members, which outlive any one engine, so the state is reset
// both before a test uses it and after. The destructor's body runs while the engine and services
// still exist, and the engine stays current until its scenes are gone.
struct Booted {
    view::Engine engine;
    view::TestServices services;
    Booted() {
        view::SetCurrent(&engine);
        ResetGame();
        services.Install(engine);
    }
    ~Booted() {
        ResetGame();
        engine.RemoveAllScenes();
        view::SetCurrent(nullptr);
    }
    // Loads the content, starts what is pending and runs one frame of 1/60 s, after which the
    // tests find the first destination as the second scene. It can run again on the same object
    // once ResetGame and RemoveAllScenes have cleared the previous start.
    void Boot(const std::filesystem::path& content = kContent) {
        BootGame(engine, content);
        engine.StartPending();
        engine.Frame(1.0 / 60);
    }
};

TEST(ShellBoot, TheGamesOwnContentStartsAndBringsTheFirstDestinationOnScreen) {
    Booted game;
    game.Boot();
    ASSERT_EQ(game.engine.Scenes().size(), 2u);
    EXPECT_EQ(game.engine.Scenes()[1]->Name(), "JapaneseForest");
    EXPECT_NE(game.engine.Find("Background/Background-Music"), nullptr);
    EXPECT_TRUE(game.engine.FindIncludingHidden("Loading")->IsShownSelf()); // held 1.5 s
    // 90 frames of 1/60 s make up the whole 1.5 s hold, on top of the frame Boot already ran.
    for (int i = 0; i < 90; ++i)
        game.engine.Frame(1.0 / 60);
    EXPECT_FALSE(game.engine.FindIncludingHidden("Loading")->IsShownSelf());
    EXPECT_TRUE(TutorialController::state_.IsActive);
    EXPECT_TRUE(NotificationController::IsNotificationUp());
    EXPECT_EQ(ContentFolder(), kContent);
}

TEST(ShellBoot, ARestartInTheSameProcessStartsAfreshFromTheSaveFile) {
    Booted game;
    CallLog::Enable(true);
    game.Boot();
    TutorialController::StopTutorial();
    // With an argument Wallet sets the amount, without one it reads it. The reset below leaves
    // SaveData null, so 1234 can only come back through the file kept by the same test services.
    SaveDataController::Wallet(1234);
    // These two conditions must hold before the reset, or the expectations after it would pass
    // without showing that anything was cleared.
    ASSERT_TRUE(LoadingHold::IsHolding());
    ASSERT_FALSE(CallLog::Entries().empty());

    ResetGame();
    EXPECT_FALSE(LoadingHold::IsHolding());
    EXPECT_FALSE(CallLog::Enabled());
    EXPECT_TRUE(CallLog::Entries().empty());
    EXPECT_EQ(SaveDataController::state_.SaveData, nullptr);
    EXPECT_EQ(MainController::state_.Instance, nullptr);
    EXPECT_FALSE(StartUp::state_.IsSaveDataLoaded);
    EXPECT_FALSE(NotificationController::IsNotificationUp());
    // ResetGame clears the static state, while the scenes belong to the engine. They are removed
    // here so that the count of two below covers the second start alone.
    game.engine.RemoveAllScenes();

    game.Boot();
    EXPECT_EQ(SaveDataController::Wallet(), 1234);
    EXPECT_FALSE(TutorialController::state_.IsActive);
    ASSERT_EQ(game.engine.Scenes().size(), 2u);
    EXPECT_EQ(game.engine.Scenes()[1]->Name(), "JapaneseForest");
    for (int i = 0; i < 90; ++i)
        game.engine.Frame(1.0 / 60);
    EXPECT_FALSE(game.engine.FindIncludingHidden("Loading")->IsShownSelf());
}

TEST(ShellBoot, ABrokenMainSceneIsRefusedWithItsFileAndNothingIsWritten) {
    // The process id keeps test programs running at the same time out of each other's folders.
    const auto content =
        std::filesystem::temp_directory_path() / ("ww_shell_boot_broken_" + std::to_string(::getpid()));
    std::filesystem::create_directories(content / "scenes");
    // The behaviour's type is misspelt on purpose, and the error has to repeat that spelling. The
    // temporary stream closes at the end of the statement, so the file is complete before Boot
    // reads it.
    std::ofstream(content / "scenes" / "Main.json")
        << R"({"scene": "Main", "objects": [{"name": "Game", "behaviours": [{"type": "MainControler"}]}]})";
    Booted game;
    try {
        game.Boot(content);
        FAIL() << "a main scene naming an unknown behaviour was accepted";
    } catch (const view::ContentError& e) {
        EXPECT_NE(e.file().find("Main.json"), std::string::npos) << e.what();
        EXPECT_NE(std::string(e.what()).find("MainControler"), std::string::npos) << e.what();
    }
    EXPECT_EQ(game.services.files.writeCount, 0);
    std::filesystem::remove_all(content);
}

// The game's content with one fault: each is refused with its file and reason at start-up,
// before any save is written.
TEST(ShellBoot, IncompleteContentIsRefusedBeforeAnythingIsSaved) {
    namespace fs = std::filesystem;
    using Json = nlohmann::ordered_json;
    // Rewrites the catalogue in place. The reading stream is a temporary, closed before the same
    // file is opened for writing, and ordered_json keeps the keys in their authored order.
    const auto editCatalogue = [](const fs::path& dir, const std::function<void(Json&)>& edit) {
        Json doc = Json::parse(std::ifstream(dir / "catalogue.json"));
        edit(doc);
        std::ofstream(dir / "catalogue.json") << doc.dump(1);
    };
    // One fault: `spoil` damages a private copy of the content, and `file` and `says` are pieces
    // of text the error message must contain.
    struct Case {
        const char* what;
        std::function<void(const fs::path&)> spoil;
        const char* file;
        const char* says;
    };
    const Case cases[] = {
        {"a destination's scene missing", [](const fs::path& d) { fs::remove(d / "scenes/Antarctica.json"); },
         "Antarctica.json", "the scene of destination Antarctica is missing"},
        {"the first destination's scene missing",
         [](const fs::path& d) { fs::remove(d / "scenes/JapaneseForest.json"); }, "JapaneseForest.json",
         "is missing"},
        {"a scene that is a folder",
         [](const fs::path& d) {
             // The file has to go first, since create_directory does not replace an existing file
             // with a folder.
             fs::remove(d / "scenes/FijiBeaches.json");
             fs::create_directory(d / "scenes/FijiBeaches.json");
         },
         "FijiBeaches.json", "is a folder, not a file"},
        {"a catalogue that is a folder",
         [](const fs::path& d) {
             fs::remove(d / "catalogue.json");
             fs::create_directory(d / "catalogue.json");
         },
         "catalogue.json", "is a folder, not a file"},
        {"a catalogue of NUL bytes",
         [](const fs::path& d) { std::ofstream(d / "catalogue.json") << std::string(64, '\0'); },
         "catalogue.json", "starts with a NUL byte"},
        {"an animal pictured by two characters",
         [&](const fs::path& d) { editCatalogue(d, [](Json& c) { c["animals"][0]["emoji"] = "🐸🐸"; }); },
         "catalogue.json", "animals[0].emoji"},
        {"a food pictured by a letter",
         [&](const fs::path& d) { editCatalogue(d, [](Json& c) { c["foods"][1]["emoji"] = "x"; }); },
         "catalogue.json", "is not an emoji character"},
        {"the collection tile template missing",
         [&](const fs::path& d) {
             // The key stays, with an empty list, so the refusal is about the template that can't
             // be found in it.
             editCatalogue(d, [](Json& c) { c["structureTemplates"] = Json::array(); });
         },
         "", "ScrapbookCollectionGeneric"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const fs::path content =
            fs::temp_directory_path() / ("ww_shell_boot_spoilt_" + std::to_string(::getpid()));
        // Every case uses the same folder name, and fs::copy with only the recursive option fails
        // on a file that already exists, so leftovers are cleared first.
        fs::remove_all(content);
        fs::copy(kContent, content, fs::copy_options::recursive);
        c.spoil(content);
        // Made anew for each case, so the write count starts from zero and no state carries over
        // from the case before.
        Booted game;
        try {
            game.Boot(content);
            // Unlike FAIL, this records the failure and carries on, so the folder is still removed
            // and the remaining cases run.
            ADD_FAILURE() << "started";
        } catch (const std::exception& e) {
            const std::string what = e.what();
            EXPECT_NE(what.find(c.file), std::string::npos) << what;
            EXPECT_NE(what.find(c.says), std::string::npos) << what;
        }
        EXPECT_EQ(game.services.files.writeCount, 0);
        fs::remove_all(content);
    }
}

TEST(ShellBoot, TheLoadingScreenShowsANameSetBeforeItsLabelStarted) {
    Booted game;
    // No label exists yet, so the name has to be kept until one starts. The second update, further
    // down, reaches the started label at once, with no frame in between.
    LoadingLocation::UpdateLoadingLocation("Antarctica");
    auto scene = std::make_unique<view::Scene>("Main");
    view::Object& label = scene->AddRoot("Location");
    label.Add<view::Text>();
    label.AddComponent(std::make_unique<LoadingLocation>());
    game.engine.AddScene(std::move(scene));
    game.engine.StartPending();
    EXPECT_EQ(label.Get<view::Text>()->text, "Antarctica");
    LoadingLocation::UpdateLoadingLocation("Fiji Beaches");
    EXPECT_EQ(label.Get<view::Text>()->text, "Fiji Beaches");
}

} // namespace
} // namespace ww
