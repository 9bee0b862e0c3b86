// A content folder is checked against what every screen's code declares it needs: the game's own
// passes, and an object renamed in a copy is named both by the check and by start-up.

#include "catalogue/catalogue_loader.hpp"
#include "catalogue/data_aggregator.hpp"
#include "catalogue/destination.hpp"
#include "game/fixtures/content_copy.hpp"
#include "shell/content_check.hpp"
#include "shell/game_boot.hpp"
#include "view/content_loader.hpp"
#include "view/engine.hpp"
#include "view/scene.hpp"
#include "view/scene_templates.hpp"
#include "view/test_services.hpp"
#include "view/view_contract.hpp"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>
#include <set>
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

// What start-up says of the content: the error that stops it (empty when it starts), and
// every line it logged.
struct StartUpReport {
    std::string error;
    std::vector<std::string> log;
};
// Given a destination, the game then travels there (when start-up did not bring it already).
StartUpReport StartUp(const fs::path& content, const std::string& arriveAt = {}) {
    view::Engine engine;
    view::TestServices services;
    view::SetCurrent(&engine);
    ResetGame();
    services.Install(engine);
    StartUpReport report;
    try {
        BootGame(engine, content);
        engine.StartPending();
        engine.Frame(1.0 / 60);
        if (!arriveAt.empty() && !engine.FindScene(arriveAt)) {
            engine.UnloadScene(engine.Scenes().back()->Name());
            engine.LoadSceneAdditive(arriveAt);
            engine.Frame(1.0 / 60);
        }
    } catch (const view::MissingObjectError& e) {
        report.error = e.what();
    } catch (const view::ContentError& e) {
        report.error = e.what();
    }
    ResetGame();
    engine.RemoveAllScenes();
    view::SetCurrent(nullptr);
    report.log = services.log.lines;
    return report;
}

std::string StartUpError(const fs::path& content) {
    return StartUp(content).error;
}

TEST(ContentCheck, TheGamesOwnContentHasEverythingEveryScreenNeeds) {
    std::ostringstream err;
    EXPECT_TRUE(CheckContent(kContent, err));
    // Content that passes must also produce no output at all.
    EXPECT_EQ(err.str(), "");
}

TEST(ContentCheck, ARenamedRequiredObjectIsNamedByTheCheckAndByStartUp) {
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
        // What the shop's close button once kept clear of without a word when it was missing.
        {"Tabs", "FoodStoreController: the screen has no object \"Food-Store-Popup/Tabs\""},
        // Each travel card's blurb, fitted beside its price.
        {"Blurb", "TravelController: the screen has no object \"JapaneseForest/Blurb (tag Travel-Button)\""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.object);
        const RenamedContent content({c.object});
        std::ostringstream err;
        EXPECT_FALSE(CheckContent(content.folder, err));
        EXPECT_NE(err.str().find(c.named), std::string::npos) << err.str();
        const std::string startUp = StartUpError(content.folder);
        EXPECT_NE(startUp.find(c.named), std::string::npos) << startUp;
    }
}

// One name a screen's code declares, and where a scene holds it: the child indices from its
// root, as the file's objects lie once its templates are written out.
struct DeclaredName {
    std::string who;
    std::string name; // as the messages write it
    std::vector<size_t> place;
    std::string scene = "Main"; // the scene file's name, without .json
};

std::vector<size_t> PlaceOf(const view::Object& object) {
    std::vector<size_t> place;
    const view::Object* o = &object;
    for (; o->Parent(); o = o->Parent()) {
        const auto& siblings = o->Parent()->Children();
        place.push_back(size_t(
            std::find_if(siblings.begin(), siblings.end(), [o](const auto& c) { return c.get() == o; }) -
            siblings.begin()));
    }
    const auto& roots = o->OwnerScene()->Roots();
    place.push_back(
        size_t(std::find_if(roots.begin(), roots.end(), [o](const auto& c) { return c.get() == o; }) -
               roots.begin()));
    std::reverse(place.begin(), place.end());
    return place;
}

// Every name every contract declares on the game's own main scene; of a tagged family's parts,
// those of its first member.
std::vector<DeclaredName> EveryDeclaredName() {
    view::Engine engine;
    view::SetCurrent(&engine);
    ResetGame();
    RegisterGame(engine.registry());
    engine.AddScene(view::LoadSceneFile(kContent / "scenes" / "Main.json", engine.registry()));
    std::vector<DeclaredName> names;
    std::set<std::string> seen;
    for (const auto& make : engine.registry().Contracts()) {
        const view::ViewContract contract = make();
        for (const auto& [name, object] : contract.Declared()) {
            EXPECT_NE(object, nullptr) << contract.Who() << " declares " << name << ", which the game lacks";
            if (!object) continue;
            const size_t tag = name.find(" (tag ");
            const std::string family = tag == std::string::npos ? name : name.substr(name.find('/') + 1);
            if (!seen.insert(contract.Who() + "|" + family).second) continue;
            names.push_back({contract.Who(), name, PlaceOf(*object)});
        }
    }
    ResetGame();
    engine.RemoveAllScenes();
    view::SetCurrent(nullptr);
    return names;
}

// A copy of the game's content whose main scene, templates written out, has the object at
// `place` renamed.
struct RenamedAt : test::ContentCopy {
    RenamedAt(const std::vector<size_t>& place, const std::string& label, const std::string& sceneName)
        : ContentCopy("rename_" + label, sceneName + ".json") {
        const nlohmann::json authored = Authored(sceneName + ".json");
        nlohmann::json objects = view::ExpandSceneTemplates(
            authored.value("templates", nlohmann::json::object()), authored["objects"],
            (kContent / "scenes" / (sceneName + ".json")).string(), sceneName);
        nlohmann::json* o = &objects[place[0]];
        for (size_t i = 1; i < place.size(); ++i)
            o = &(*o)["children"][place[i]];
        (*o)["name"] = (*o)["name"].get<std::string>() + "-Renamed";
        nlohmann::json scene = authored;
        scene.erase("templates");
        scene["objects"] = objects;
        WriteScene(scene);
    }
};

// Every name the destination contracts declare in each destination's own scene.
std::vector<DeclaredName> EveryDeclaredDestinationName() {
    view::Engine engine;
    view::SetCurrent(&engine);
    ResetGame();
    RegisterGame(engine.registry());
    Publish(LoadCatalogue(kContent / "catalogue.json"));
    std::vector<DeclaredName> names;
    for (const Destination& destination : Destination::ListOfDestinations) {
        const std::string sceneName = ToString(destination.DestinationID());
        const auto scene =
            view::LoadSceneFile(kContent / "scenes" / (sceneName + ".json"), engine.registry());
        size_t declared = 0;
        for (const auto& make : engine.registry().DestinationContracts()) {
            const view::ViewContract contract = make();
            for (const auto& [name, object] : contract.Declared(*scene)) {
                EXPECT_NE(object, nullptr) << sceneName << ": " << contract.Who() << " declares " << name;
                if (!object) continue;
                names.push_back({contract.Who(), name, PlaceOf(*object), sceneName});
                ++declared;
            }
        }
        EXPECT_GT(declared, 0u) << sceneName << " holds nothing a contract declares";
    }
    ResetGame();
    view::SetCurrent(nullptr);
    return names;
}

// Whichever name the code reads is renamed, the check and start-up (or the arrival at the
// destination whose scene it is in) both name it: a required one stops both, an optional one is
// a note of the check and a line of start-up's log. (Which it is shows only once it is absent.)
void ExpectNamedWhenRenamed(const DeclaredName& declared, const std::string& label) {
    SCOPED_TRACE(declared.scene + ": " + declared.who + ": " + declared.name);
    const RenamedAt content(declared.place, label, declared.scene);
    std::ostringstream err;
    const bool sound = CheckContent(content.folder, err);
    const std::string optional = view::detail::OptionalMissingMessage(declared.who, declared.name);
    // A message names the object by its path, perhaps with what it is part of in brackets, and a
    // destination's message names its file first.
    const std::string path = declared.name.substr(0, declared.name.find(" ("));
    const std::string file = declared.scene + ".json: ";
    const auto names = [&](const std::string& text) {
        return (declared.scene == "Main" || text.find(file) != std::string::npos) &&
               (text.find("\"" + path + "\"") != std::string::npos ||
                text.find("\"" + path + " (") != std::string::npos);
    };
    const bool namedRequired =
        names(err.str()) && err.str().find(": the screen has no object") != std::string::npos;
    const bool namedOptional = err.str().find(optional) != std::string::npos;
    // A name another authored field refers to is refused already as the scene loads.
    const std::string own = path.substr(path.rfind('/') + 1);
    const bool refusedAtLoad = !sound && err.str().find(own + "\" is not") != std::string::npos;
    ASSERT_TRUE(namedRequired || namedOptional || refusedAtLoad) << err.str();
    const StartUpReport startUp = StartUp(content.folder, declared.scene == "Main" ? "" : declared.scene);
    if (namedOptional && !namedRequired) {
        EXPECT_TRUE(sound) << err.str();
        EXPECT_NE(std::find(startUp.log.begin(), startUp.log.end(), optional), startUp.log.end())
            << "start-up logged no line naming it";
    } else {
        EXPECT_FALSE(sound);
        // Start-up stops at the first screen that misses it, or a part below it.
        EXPECT_NE(startUp.error.find(own), std::string::npos) << startUp.error;
    }
}

// The names are shared among a few shards, which CTest runs side by side.
constexpr size_t kRenameShards = 8;
class EveryName : public ::testing::TestWithParam<size_t> {};

TEST_P(EveryName, EveryNameEveryScreenDeclaresIsNamedWhenRenamed) {
    const std::vector<DeclaredName> names = EveryDeclaredName();
    EXPECT_GT(names.size(), 100u);
    for (size_t i = GetParam(); i < names.size(); i += kRenameShards)
        ExpectNamedWhenRenamed(names[i], std::to_string(i));
}

INSTANTIATE_TEST_SUITE_P(Shards, EveryName, ::testing::Range(size_t(0), kRenameShards));

constexpr size_t kDestinationRenameShards = 4;
class EveryDestinationName : public ::testing::TestWithParam<size_t> {};

TEST_P(EveryDestinationName, EveryNameADestinationDeclaresIsNamedWhenRenamed) {
    const std::vector<DeclaredName> names = EveryDeclaredDestinationName();
    for (size_t i = GetParam(); i < names.size(); i += kDestinationRenameShards)
        ExpectNamedWhenRenamed(names[i], "destination_" + std::to_string(i));
}

INSTANTIATE_TEST_SUITE_P(Shards, EveryDestinationName, ::testing::Range(size_t(0), kDestinationRenameShards));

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
