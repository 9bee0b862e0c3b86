// Our save files against the .NET serializer itself: what we write, .NET reads into the
// same saved game; what .NET writes (also with the older classes, and with a later game's that
// hold more members), we read into the same values; and for the same saved game both write the
// same bytes.

#include "save/nrbf.hpp"
#include "save/nrbf_save_readers.hpp"
#include "save/nrbf_test_support.hpp"
#include "save/save_data_json.hpp"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <unistd.h>

namespace ww::nrbf {
namespace {

using namespace test;
namespace fs = std::filesystem;

class Peer : public testing::Test {
protected:
    void SetUp() override {
        const std::string mono = WW_MONO, mcs = WW_MCS;
        if (mono.empty() || mono.ends_with("NOTFOUND") || mcs.empty() || mcs.ends_with("NOTFOUND"))
            GTEST_FAIL() << "the .NET save file checks need Mono: mono was '" << mono << "' and mcs '" << mcs
                         << "' at configure time. Install mono-runtime and mono-mcs (scripts/deps test) and "
                            "configure again.";
        const auto* test = testing::UnitTest::GetInstance()->current_test_info();
        // Per process: other builds on the machine run the same tests at the same time.
        dir_ = fs::path(testing::TempDir()) / ("wildwend-interop-" + std::to_string(::getpid())) /
               test->test_suite_name() / test->name();
        fs::remove_all(dir_);
        fs::create_directories(dir_);
    }
    void TearDown() override {
        if (!HasFailure() && !dir_.empty()) fs::remove_all(dir_);
    }

    // Runs a program of the peer built with the current or the older classes; fails the
    // test with its error output when it does not succeed.
    void Program(const std::string& classes, const std::string& exe, const std::string& args) {
        const fs::path log = dir_ / "peer.log";
        const std::string command = "'" + std::string(WW_MONO) + "' '" + std::string(WW_PEER_DIR) + "/" +
                                    classes + "/" + exe + "' " + args + " 2>'" + log.string() + "'";
        if (std::system(command.c_str()) != 0) {
            std::ifstream err(log);
            FAIL() << "the .NET peer failed: " << command << "\n"
                   << std::string(std::istreambuf_iterator<char>(err), {});
        }
    }

    void Run(const std::string& classes, const std::string& verb, const fs::path& in, const fs::path& out) {
        Program(classes, "savetool.exe", verb + " '" + in.string() + "' '" + out.string() + "'");
    }

    fs::path Path(const std::string& name) const { return dir_ / name; }

    static void WriteFile(const fs::path& path, const std::vector<uint8_t>& bytes) {
        std::ofstream(path, std::ios::binary)
            .write(reinterpret_cast<const char*>(bytes.data()), long(bytes.size()));
    }

    fs::path dir_;
};

class EachSave : public Peer, public testing::WithParamInterface<const char*> {
protected:
    std::string JsonFixture() const { return SaveFixture("nrbf_" + std::string(GetParam()) + ".json"); }
};

TEST_P(EachSave, DotNetReadsOurFileIntoTheSameGame) {
    const auto json = FileJson(JsonFixture());
    WriteFile(Path("ours.wnd"), WriteSaveData(ww::FromJson(json)));
    Run("current", "read", Path("ours.wnd"), Path("read.json"));
    if (HasFatalFailure()) return;
    EXPECT_EQ(FileJson(Path("read.json")), json);
}

TEST_P(EachSave, WeReadDotNetsFileIntoTheSameGame) {
    Run("current", "write", JsonFixture(), Path("theirs.wnd"));
    if (HasFatalFailure()) return;
    EXPECT_EQ(ToJson(ReadSaveData(FileBytes(Path("theirs.wnd")))), FileJson(JsonFixture()));
}

// Also keeps the .NET files among our fixtures (used where Mono is absent) true to .NET.
TEST_P(EachSave, BothWriteTheSameBytes) {
    Run("current", "write", JsonFixture(), Path("theirs.wnd"));
    if (HasFatalFailure()) return;
    const auto theirs = FileBytes(Path("theirs.wnd"));
    EXPECT_TRUE(theirs == WriteSaveData(ww::FromJson(FileJson(JsonFixture()))));
    EXPECT_TRUE(theirs == FileBytes(SaveFixture("corpus/dotnet_" + std::string(GetParam()) + ".wnd")));
}

INSTANTIATE_TEST_SUITE_P(Saves, EachSave, testing::Values("new_game", "progress", "full_progress"));

TEST_F(Peer, WeReadAFileOfTheOlderClasses) {
    Run("legacy", "write", SaveFixture("nrbf_legacy.json"), Path("old.wnd"));
    if (HasFatalFailure()) return;
    const auto bytes = FileBytes(Path("old.wnd"));
    EXPECT_TRUE(bytes == FileBytes(SaveFixture("corpus/dotnet_legacy.wnd")));
    const SaveData save = ReadSaveData(bytes);
    EXPECT_EQ(save.Incenses, nullptr);
    EXPECT_EQ(save.PromoTimers, nullptr);
    EXPECT_EQ(save.CollectionStatuses, nullptr);
    auto got = ToJson(save);
    for (auto& k : got["AnimalKnowledges"]) {
        EXPECT_EQ(k["TimesEncountered"], 0);
        k.erase("TimesEncountered");
    }
    for (const char* member : {"Incenses", "PromoTimers", "CollectionStatuses"})
        got.erase(member);
    EXPECT_EQ(got, FileJson(SaveFixture("nrbf_legacy.json")));
}

// A later game's classes hold members of every kind more (arrays of numbers, of objects, of
// several dimensions, dictionaries, sets, decimals, characters, structs, records of their own):
// each is passed over, and the file reads as the same game, whichever reader takes it.
TEST_F(Peer, WeReadAFileOfALaterGameWithMembersOfEveryKindMore) {
    Run("later", "write", SaveFixture("nrbf_progress.json"), Path("later.wnd"));
    if (HasFatalFailure()) return;
    const auto bytes = FileBytes(Path("later.wnd"));
    EXPECT_TRUE(bytes == FileBytes(SaveFixture("corpus/dotnet_later_members.wnd")));
    EXPECT_EQ(ToJson(ReadSaveData(bytes)), FileJson(SaveFixture("nrbf_progress.json")));
    if (const std::optional<SaveData> fast = ReadSaveDataInOnePass(bytes)) {
        EXPECT_EQ(ToJson(*fast), ToJson(ReadSaveDataByGraph(bytes, nullptr)));
    }
}

TEST_F(Peer, SharedObjectsGetTheSameBytes) {
    Program("current", "shared_objects.exe", "'" + Path("theirs.wnd").string() + "'");
    if (HasFatalFailure()) return;
    const auto theirs = FileBytes(Path("theirs.wnd"));
    EXPECT_TRUE(theirs == WriteSaveData(SharedObjects()));
    EXPECT_TRUE(theirs == FileBytes(SaveFixture("corpus/dotnet_shared_objects.wnd")));
}

TEST_F(Peer, DotNetReadsListsWithSpareCapacityAndEmptiedLists) {
    SaveData save = ww::FromJson(FileJson(SaveFixture("nrbf_progress.json")));
    auto settings = std::make_shared<List<std::shared_ptr<Setting>>>();
    for (const auto& s : *save.Settings)
        settings->Add(s); // capacity 8
    save.Settings = settings;
    save.PromoTimers->Clear(); // emptied: keeps its storage, all nulls
    save.UnlockedDestinationIDs =
        std::make_shared<StringList>(std::vector<std::string>{"JapaneseForest"}, 300, 7);
    WriteFile(Path("ours.wnd"), WriteSaveData(save));
    Run("current", "read", Path("ours.wnd"), Path("read.json"));
    if (HasFatalFailure()) return;
    EXPECT_EQ(FileJson(Path("read.json")), ToJson(save));
}

// The game's lists of text hold no nulls: it leaves them out when it reads a file.
void WithoutNullTexts(nlohmann::ordered_json& json) {
    if (json.is_array()) {
        for (auto& e : json)
            WithoutNullTexts(e);
        return;
    }
    if (!json.is_object()) return;
    for (auto& [key, value] : json.items()) {
        if ((key == "UnlockedDestinationIDs" || key == "KnownFoodIDs" || key == "TrophyAnimalIDs") &&
            value.is_array()) {
            nlohmann::ordered_json kept = nlohmann::ordered_json::array();
            for (const auto& e : value)
                if (!e.is_null()) kept.push_back(e);
            value = kept;
        }
        WithoutNullTexts(value);
    }
}

// Random graphs of the .NET serializer (many animals, nulls, shared records, lists and texts,
// empty and emptied lists, extreme numbers, every kind of date): we read each as .NET wrote it,
// and what we write back .NET reads as the same game.
TEST_F(Peer, RandomGraphsReadTheSameAndWhatWeWriteBackReadsTheSame) {
    const char* count = std::getenv("WW_INTEROP_RANDOM");
    const int n = count && *count ? std::atoi(count) : 300;
    Program("current", "random_saves.exe", "20261224 " + std::to_string(n) + " '" + Path("").string() + "'");
    if (HasFatalFailure()) return;
    std::vector<nlohmann::ordered_json> expected;
    expected.resize(std::size_t(n));
    int inOnePass = 0;
    for (int i = 0; i < n; ++i) {
        const std::string name = "r" + std::to_string(i);
        SCOPED_TRACE(name);
        expected[std::size_t(i)] = FileJson(Path(name + ".json"));
        WithoutNullTexts(expected[std::size_t(i)]);
        const std::vector<uint8_t> bytes = FileBytes(Path(name + ".wnd"));
        SaveData save;
        try {
            save = ReadSaveData(bytes);
        } catch (const FormatError& e) {
            ADD_FAILURE() << e.what();
            continue;
        }
        EXPECT_EQ(ToJson(save), expected[std::size_t(i)]);
        const auto ours = WriteSaveData(save);
        // .NET's layout is read in one pass, as the graph reads it.
        if (const std::optional<SaveData> fast = ReadSaveDataInOnePass(bytes)) {
            ++inOnePass;
            EXPECT_EQ(ToJson(*fast), ToJson(ReadSaveDataByGraph(bytes, nullptr)));
            EXPECT_EQ(WriteSaveData(*fast), WriteSaveData(ReadSaveDataByGraph(bytes, nullptr)));
        }
        EXPECT_NO_THROW(ReadSaveData(ours)) << "we read what we write";
        WriteFile(Path(name + ".ours.wnd"), ours);
    }
    // Only a null among a list's texts, which the game leaves out, takes a .NET file to the graph.
    std::printf("%d of %d random graphs read in one pass\n", inOnePass, n);
    Program("current", "savetool.exe", "read-all '" + Path("").string() + "'");
    if (HasFatalFailure()) return;
    for (int i = 0; i < n; ++i) {
        const std::string name = "r" + std::to_string(i);
        SCOPED_TRACE(name);
        if (!fs::exists(Path(name + ".ours.json"))) continue; // not written: already reported
        EXPECT_EQ(FileJson(Path(name + ".ours.json")), expected[std::size_t(i)]);
    }
}

} // namespace
} // namespace ww::nrbf
