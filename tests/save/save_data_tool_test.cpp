// wildwend-save as a player or a test author uses it: the program itself, run with arguments.

#include "save/save_data_json.hpp"

#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <sstream>
#include <string>
#include <sys/wait.h>
#include <unistd.h>

namespace fs = std::filesystem;

namespace ww {
namespace {

// The code stays -1 when the tool did not exit by itself, for example when a signal ended it.
struct ToolRun {
    int code = -1;
    std::string out, err;
};

std::string Slurp(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

class SaveToolTest : public ::testing::Test {
protected:
    void SetUp() override {
        tool = fs::path(WW_BINARY_DIR) / "app" / "wildwend-save";
        // A fatal failure in SetUp keeps the test body from running, so a missing program is
        // reported once and clearly.
        ASSERT_TRUE(fs::exists(tool)) << tool << " is not built";
        // The process id keeps test processes running side by side out of each other's files.
        dir = fs::temp_directory_path() / ("wildwend-save-test-" + std::to_string(::getpid()));
        fs::create_directories(dir);
    }
    void TearDown() override { fs::remove_all(dir); }

    // The shell splits `args` at spaces, so "check a b" reaches the tool as three arguments. Each
    // run overwrites the two output files, which is why their text is read into the result at
    // once.
    ToolRun Tool(const std::string& args) {
        const fs::path out = dir / "stdout", err = dir / "stderr";
        std::string command = tool.string() + " " + args + " >" + out.string() + " 2>" + err.string();
        int status = std::system(command.c_str());
        // std::system returns a wait status, not the exit code; WEXITSTATUS means something only
        // after a normal exit.
        return {WIFEXITED(status) ? WEXITSTATUS(status) : -1, Slurp(out), Slurp(err)};
    }
    fs::path Write(const std::string& name, const std::string& text) {
        // The unnamed stream is closed at the end of this statement, so the text is on file before
        // the tool is started.
        std::ofstream(dir / name, std::ios::binary) << text;
        return dir / name;
    }

    fs::path tool, dir;
};

// The tests swap the wallet's amount by searching for the first "1500", so that number must not
// appear earlier in the text.
const char* kGame = R"({"UnlockedDestinationIDs":["JapaneseForest","Antarctica"],"_wallet":1500,
  "AnimalKnowledges":[{"AnimalID":"Kappa","KnownFoodIDs":["Cucumber"],"TimesEncountered":2}],
  "LastDestinationID":"Antarctica","FoodsPlaced":[],"DecorationsPlaced":null,"LastLogin":{"ticks":0,"kind":0},
  "Jobs":[null,{"Reward":200,"TrophyAnimalIDs":["Kappa"],"JobText":"Find a Kappa","DestinationID":"Null"},null,null],
  "Settings":[{"SettingID":"MuteSFX","IsActive":true}],"IsNew":false,
  "Incenses":[{"DestinationID":"Antarctica","PlacementTime":{"ticks":638000000000000000,"kind":2},"IncenseType":1}],
  "PromoTimers":[],"CollectionStatuses":[{"CollectionID":"BigBoys","IsCompleted":true}]})";

TEST_F(SaveToolTest, WriteThenDumpGivesTheSameGameAndCheckSummarisesIt) {
    const fs::path json = Write("game.json", kGame), save = dir / "wldw.wnd";
    ToolRun w = Tool("write " + json.string() + " " + save.string());
    ASSERT_EQ(w.code, 0) << w.err;

    ToolRun d = Tool("dump " + save.string());
    ASSERT_EQ(d.code, 0) << d.err;
    // Both sides are parsed, so neither layout nor key order matters, only the values.
    EXPECT_EQ(nlohmann::json::parse(d.out), nlohmann::json::parse(kGame));

    ToolRun c = Tool("check " + save.string());
    EXPECT_EQ(c.code, 0);
    // The job array has four slots, but null ones are not counted: one job.
    EXPECT_EQ(
        c.out,
        "ok: 2 destinations unlocked, at Antarctica, 1500 coins, 1 animals met, 0 foods placed, 1 jobs, "
        "1 settings, 1 incense, 0 promotion timers, 1 collections (1 completed)\n");

    // Writing again replaces the file.
    Write("poor.json", std::string(kGame).replace(std::string(kGame).find("1500"), 4, "3"));
    ASSERT_EQ(Tool("write " + (dir / "poor.json").string() + " " + save.string()).code, 0);
    // The space before the 3 keeps a larger amount that merely ends in 3 from matching.
    EXPECT_NE(Tool("check " + save.string()).out.find(" 3 coins"), std::string::npos);
}

TEST_F(SaveToolTest, CheckNamesTheOffsetWhereAFileGoesWrong) {
    const fs::path json = Write("game.json", kGame), save = dir / "wldw.wnd";
    ASSERT_EQ(Tool("write " + json.string() + " " + save.string()).code, 0);
    fs::resize_file(save, fs::file_size(save) - 1); // MessageEnd is gone
    ToolRun c = Tool("check " + save.string());
    EXPECT_EQ(c.code, 1);
    // A failed check leaves standard output empty; the message, with the file's path and the
    // offset, goes to the error output.
    EXPECT_EQ(c.out, "");
    EXPECT_NE(c.err.find(save.string() + ": byte offset "), std::string::npos) << c.err;

    ToolRun missing = Tool("dump " + (dir / "nothing").string());
    EXPECT_EQ(missing.code, 1);
    EXPECT_NE(missing.err.find("no such file"), std::string::npos);
}

TEST_F(SaveToolTest, AFileTooLargeToBeASaveIsRefusedBySize) {
    // Sparse: it takes no room on the disk, and the tool must not read it to refuse it.
    const fs::path save = dir / "huge.wnd";
    // resize_file needs an existing file, so one byte is written first. It then grows to 3 << 30 =
    // 3221225472 bytes, the number the message must show; the cast keeps the shift from
    // overflowing an int.
    std::ofstream(save, std::ios::binary) << '\0';
    fs::resize_file(save, std::uintmax_t(3) << 30);
    ToolRun c = Tool("check " + save.string());
    EXPECT_EQ(c.code, 1);
    EXPECT_NE(c.err.find(save.string() +
                         ": byte offset 0: the file is 3221225472 bytes, more than a save file can be"),
              std::string::npos)
        << c.err;
}

TEST_F(SaveToolTest, BadJsonIsRefusedWithItsPathAndNothingIsWritten) {
    struct Case {
        std::string json, says;
    };
    std::string wrongWallet = std::string(kGame).replace(std::string(kGame).find("1500"), 4, "\"lots\"");
    // The first text fails while parsing; the second is valid JSON with text for a number, so it
    // fails later and its message has a path. Neither may leave an output file behind.
    const Case cases[] = {{"{not json", "not JSON"}, {wrongWallet, "_wallet: expected a 32-bit integer"}};
    for (const Case& c : cases) {
        const fs::path json = Write("bad.json", c.json), save = dir / "out.wnd";
        ToolRun w = Tool("write " + json.string() + " " + save.string());
        EXPECT_EQ(w.code, 1);
        EXPECT_NE(w.err.find(c.says), std::string::npos) << w.err;
        EXPECT_FALSE(fs::exists(save));
    }
}

TEST_F(SaveToolTest, WrongArgumentsPrintUsageAndExitTwo) {
    // No command, too few arguments twice, an unknown command and one argument too many. Code 2
    // sets misuse apart from the 1 that a bad file gives.
    for (const char* args : {"", "dump", "write only-one", "frobnicate x", "check a b"}) {
        ToolRun r = Tool(args);
        EXPECT_EQ(r.code, 2) << '"' << args << '"';
        EXPECT_NE(r.err.find("Usage:"), std::string::npos) << '"' << args << '"';
    }
}

} // namespace
} // namespace ww
