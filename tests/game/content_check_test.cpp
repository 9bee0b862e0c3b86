// A content folder is checked against what every screen's code declares it needs: the game's own
// passes, and an object renamed in a copy is named both by the check and by start-up.

#include "shell/content_check.hpp"
#include "shell/game_boot.hpp"
#include "view/engine.hpp"
#include "view/test_services.hpp"
#include "view/view_contract.hpp"

#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <sstream>
#include <string>
#include <unistd.h>
#include <vector>

namespace ww {
namespace {

namespace fs = std::filesystem;

const fs::path kContent = fs::path(WW_SOURCE_DIR) / "content";

// A copy of the game's content with the first object of each name given renamed in one scene file.
struct RenamedContent {
    fs::path folder;
    // Takes at least one name, since the first one becomes part of the folder's name.
    explicit RenamedContent(const std::vector<std::string>& names,
                            const std::string& sceneFile = "Main.json") {
        // The process id and the name keep test processes that run side by side out of each
        // other's copies.
        folder = fs::temp_directory_path() /
                 ("ww_content_check_" + std::to_string(::getpid()) + "_" + names.front());
        // Clears what an earlier run may have left, because the copy below does not overwrite
        // existing files and would fail on them.
        fs::remove_all(folder);
        fs::copy(kContent, folder, fs::copy_options::recursive);
        const fs::path main = folder / "scenes" / sceneFile;
        std::stringstream text;
        text << std::ifstream(main).rdbuf();
        std::string json = text.str();
        for (const std::string& name : names) {
            // The quotes make this match a whole name, so a longer name with the same beginning is
            // left alone. The text must have exactly one space after the colon, as the scene files
            // are written.
            const std::string authored = "\"name\": \"" + name + "\"";
            const size_t at = json.find(authored);
            // A name that is not found stops the test here, instead of letting it check an
            // unchanged copy.
            if (at == std::string::npos) throw std::runtime_error("Main.json has no object " + name);
            json.replace(at, authored.size(), "\"name\": \"" + name + "-Renamed\"");
        }
        // The temporary stream is closed at the end of this statement, so the file is complete
        // before anybody reads it.
        std::ofstream(main) << json;
    }
    ~RenamedContent() { fs::remove_all(folder); }
};

// What start-up says of the content: empty when it starts.
std::string StartUpError(const fs::path& content) {
    view::Engine engine;
    view::TestServices services;
    // The engine is made current before the game state is reset and the services are installed.
    // The reset clears what an earlier test left behind.
    view::SetCurrent(&engine);
    ResetGame();
    services.Install(engine);
    std::string error;
    try {
        // Boots, starts the pending objects and runs one frame, so a missing object is caught in
        // whichever of these steps it is first asked for.
        BootGame(engine, content);
        engine.StartPending();
        engine.Frame(1.0 / 60);
    } catch (const view::MissingObjectError& e) {
        error = e.what();
    }
    ResetGame();
    engine.RemoveAllScenes();
    // The engine is a local variable, so the global pointer has to be cleared before it goes out
    // of scope.
    view::SetCurrent(nullptr);
    return error;
}

TEST(ContentCheck, TheGamesOwnContentHasEverythingEveryScreenNeeds) {
    std::ostringstream err;
    EXPECT_TRUE(CheckContent(kContent, err));
    // Content that passes must also produce no output at all.
    EXPECT_EQ(err.str(), "");
}

TEST(ContentCheck, ARenamedRequiredObjectIsNamedByTheCheckAndByStartUp) {
    // Each case renames one object and expects the path under which its controller asks for it,
    // including the parent and the tag where they are declared.
    const struct {
        const char* object;
        const char* named; // as the controller declares it
    } cases[] = {
        {"Travel-Bonus", "TravelController: the screen has no object \"Travel-Safe-Space/Travel-Bonus\""},
        // A notice's reward, which once left every reward on the board blank without a word.
        {"Job-Reward",
         "JobController: the screen has no object \"Job-Notice-1/Job-Reward (tag Job-Notice)\""},
        {"Job Board", "JobController: the screen has no object \"Job Board\""},
        {"Store-Coins", "the store: the screen has no object \"Store-Safe-Space/Store-Coins\""},
        {"Food-Store-Popup", "FoodStoreController: the screen has no object \"Food-Store-Popup\""},
        // The first food row's button.
        {"Buy-Button",
         "FoodStoreController: the screen has no object \"Berries/Buy-Button (tag Food-Store-Food)\""},
        {"New-Photo-Example",
         "NotificationController: the screen has no object \"New-Photo-Alert/Inner/New-Photo-Example\""},
        {"Underline",
         "ScrapbookController: the screen has no object \"JapaneseForest/Underline (tag Gallery-Section)\""},
        {"Waiting-For-Purchase", "PurchaseController: the screen has no object \"Waiting-For-Purchase\""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.object);
        // A fresh copy for each case, removed at the end of the pass, so the renames do not add
        // up.
        const RenamedContent content({c.object});
        std::ostringstream err;
        EXPECT_FALSE(CheckContent(content.folder, err));
        EXPECT_NE(err.str().find(c.named), std::string::npos) << err.str();
        const std::string startUp = StartUpError(content.folder);
        // The same wording is expected from both. If start-up succeeded, the text would be empty
        // and the search would fail.
        EXPECT_NE(startUp.find(c.named), std::string::npos) << startUp;
    }
}

TEST(ContentCheck, EveryMissingObjectOfAllScreensIsListedInOneRun) {
    // Two renames give at least four messages: the paths below Travel-Normal start from that name,
    // so they are lost along with it.
    const RenamedContent content({"Travel-Normal", "Job-Text"});
    std::ostringstream err;
    EXPECT_FALSE(CheckContent(content.folder, err));
    const std::string out = err.str();
    for (const char* named : {"\"Travel-Safe-Space/Travel-Normal\"", "\"Travel-Normal/Button\"",
                              "\"Travel-Normal/Image/Scroll View/Viewport/Content\"",
                              "\"Job-Notice-1/Job-Text (tag Job-Notice)\""})
        EXPECT_NE(out.find(named), std::string::npos) << named << " in " << out;
}

TEST(ContentCheck, ADestinationSceneWithoutItsBackgroundIsNamedWithItsFile) {
    // The main scene stays intact here, so the message can only come from checking the
    // destination's own file.
    const RenamedContent content({"Deco-Background-Image"}, "JapaneseForest.json");
    std::ostringstream err;
    EXPECT_FALSE(CheckContent(content.folder, err));
    EXPECT_NE(err.str().find("JapaneseForest.json: DestinationController: the screen has no object "
                             "\"Deco-Background-Image\""),
              std::string::npos)
        << err.str();
}

TEST(ContentCheck, AContentFolderWithoutAMainSceneIsRefusedNamingTheFile) {
    const fs::path empty =
        fs::temp_directory_path() / ("ww_content_check_empty_" + std::to_string(::getpid()));
    // The folder exists but holds nothing, so the check fails on the missing scene and not on a
    // missing folder.
    fs::create_directories(empty);
    std::ostringstream err;
    EXPECT_FALSE(CheckContent(empty, err));
    EXPECT_NE(err.str().find("Main.json"), std::string::npos) << err.str();
    fs::remove_all(empty);
}

} // namespace
} // namespace ww
