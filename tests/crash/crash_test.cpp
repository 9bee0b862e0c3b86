// The game killed with SIGKILL at random moments: while it saves, one save after another, and
// while it starts up from a damaged save it must recover from the backup. Every start after a
// kill must find the last state it saved or the one it was saving, never an older one and never
// a new game, and leave every save file on disk readable.
//
// The game here is this program run with --child DIR FIRST: it boots the real game and content
// on a data folder, prints "ready WALLET" once started, then sets the wallet to FIRST, FIRST+1,
// ... one save each, printing "saved N" after each has returned. With FIRST 0 it only starts.

#include "common/child_process.hpp"
#include "save/nrbf.hpp"
#include "save/save_data_controller.hpp"
#include "shell/game_boot.hpp"
#include "view/engine.hpp"
#include "view/folder_file_store.hpp"
#include "view/test_services.hpp"

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <random>
#include <set>
#include <string>
#include <unistd.h>

namespace fs = std::filesystem;

namespace ww {

std::string gSelf; // this program

namespace {

void Say(const std::string& line) {
    const std::string text = line + "\n";
    (void)!::write(STDOUT_FILENO, text.data(), text.size());
}

int Child(const fs::path& dir, int32_t first) {
    view::Engine engine;
    view::TestServices services;
    view::SetCurrent(&engine);
    services.Install(engine);
    view::FolderFileStore files(dir);
    engine.services().files = &files;
    BootGame(engine, fs::path(WW_SOURCE_DIR) / "content");
    Say("starting"); // start-up proper: the save is loaded, or recovered
    engine.StartPending();
    engine.Frame(1.0 / 60, {});
    Say("ready " + std::to_string(SaveDataController::Wallet()));
    if (first == 0) return 0;
    for (int32_t k = first;; ++k) {
        SaveDataController::Wallet(k);
        Say("saved " + std::to_string(k));
    }
}

class CrashTest : public ::testing::Test {
protected:
    void SetUp() override {
        dir = fs::temp_directory_path() / ("ww-crash-" + std::to_string(::getpid()));
        fs::remove_all(dir);
        fs::create_directories(dir);
    }
    void TearDown() override {
        if (HasFailure()) return; // kept to look at
        fs::remove_all(dir);
        fs::remove(LogFile());
    }
    fs::path LogFile() const { return dir.parent_path() / (dir.filename().string() + ".log"); }

    struct Run {
        std::optional<int32_t> ready;
        std::vector<int32_t> saved;
        std::optional<testing::ChildProcess::Clock::time_point> starting, readyAt;
        testing::ChildProcess::Clock::time_point ended;
    };
    // One start of the game, killed `killAfter` after it began, or after it said it was starting
    // when `fromStarting`; never killed without `killAfter`.
    enum class From { Spawn, Starting, Ready };
    Run Start(int32_t first, std::optional<std::chrono::microseconds> killAfter, From from = From::Spawn) {
        using Clock = testing::ChildProcess::Clock;
        testing::ChildProcess child({gSelf, "--child", dir.string(), std::to_string(first)},
                                    LogFile().string());
        // Counted from the start, or from when the child says it has got that far.
        Clock::time_point deadline =
            killAfter && from == From::Spawn ? child.started() + *killAfter : Clock::time_point::max();
        Run run;
        auto take = [&](const std::string& line) {
            if (line == "starting") {
                run.starting = Clock::now();
                if (killAfter && from == From::Starting) deadline = *run.starting + *killAfter;
            }
            if (line.rfind("ready ", 0) == 0) {
                run.ready = std::stoi(line.substr(6));
                run.readyAt = Clock::now();
                if (killAfter && from == From::Ready) deadline = *run.readyAt + *killAfter;
            }
            if (line.rfind("saved ", 0) == 0) run.saved.push_back(std::stoi(line.substr(6)));
        };
        while (auto line = child.ReadLine(deadline))
            take(*line);
        child.Kill();
        while (auto line = child.ReadLine())
            take(*line);
        const int status = child.Wait();
        if (!killAfter) {
            EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "status " << status;
        }
        run.ended = Clock::now();
        return run;
    }

    // What a start may find: the wallets of the states that may be on disk.
    void After(const Run& run, int32_t first, std::set<int32_t>& possible) {
        if (!run.ready) return; // killed while starting: the files hold what they held
        EXPECT_TRUE(possible.count(*run.ready))
            << "a start found wallet " << *run.ready << "; it may only find one of the last saved states";
        for (int32_t s : run.saved)
            EXPECT_GE(s, first);
        // The last save that returned is on disk, or the one under way when the kill came.
        const int32_t last = run.saved.empty() ? *run.ready : run.saved.back();
        possible = {last, run.saved.empty() ? first : last + 1};
    }

    static bool Readable(const fs::path& file) {
        std::ifstream in(file, std::ios::binary);
        const std::vector<uint8_t> bytes{std::istreambuf_iterator<char>(in), {}};
        try {
            nrbf::ReadSaveData(bytes);
            return true;
        } catch (const nrbf::FormatError&) {
            return false;
        }
    }
    void ExpectFilesReadable() {
        for (const char* name : {SaveDataController::kSaveFile, SaveDataController::kBackupFile})
            if (fs::exists(dir / name)) {
                EXPECT_TRUE(Readable(dir / name)) << name;
            }
    }

    fs::path dir;
};

TEST_F(CrashTest, EveryStartAfterAKillFindsTheLastOrTheNextSavedStateAndRecoversFromTheBackup) {
    using std::chrono::duration_cast;
    using std::chrono::microseconds;
    std::mt19937 random(20261224);
    // Calibrate: how long a start takes, its start-up proper, and a save.
    const auto t0 = testing::ChildProcess::Clock::now();
    const Run fresh = Start(0, std::nullopt);
    ASSERT_TRUE(fresh.ready && fresh.starting);
    const auto bootTime = duration_cast<microseconds>(*fresh.readyAt - t0);
    const auto startUpTime = duration_cast<microseconds>(*fresh.readyAt - *fresh.starting);
    std::set<int32_t> possible = {*fresh.ready};
    int32_t next = 1000;
    const Run timing = Start(next, std::chrono::milliseconds(300), From::Ready);
    ASSERT_TRUE(timing.ready && timing.saved.size() > 1);
    After(timing, next, possible);
    const auto saveTime =
        duration_cast<microseconds>(timing.ended - *timing.readyAt) / int64_t(timing.saved.size());
    next += int32_t(timing.saved.size()) + 1;

    int savesSeen = 0, kills = 0, recoveryKills = 0;
    while ((savesSeen < 1000 || recoveryKills < 30) && kills < 400) {
        const bool recover = kills % 3 == 2;
        // A save left damaged by a recovery that was cut short is recovered again as it stands:
        // copying it over the backup would lose what the test asks the game to keep.
        // The copies recoveries keep aside are not what this test checks, and on its fixed clock
        // they all take one second's name, of which the game keeps at most 100 (then it stops
        // saving rather than write over an unreadable save): a loaded machine needs more kills.
        if (recover)
            for (const auto& entry : fs::directory_iterator(dir))
                if (entry.path().filename().string().starts_with("wldw.wnd.unreadable-"))
                    fs::remove(entry.path());
        if (recover && Readable(dir / SaveDataController::kSaveFile)) {
            // The save is damaged; the backup holds the state it had.
            fs::copy_file(dir / SaveDataController::kSaveFile, dir / SaveDataController::kBackupFile,
                          fs::copy_options::overwrite_existing);
            std::ofstream(dir / SaveDataController::kSaveFile, std::ios::binary | std::ios::trunc)
                << "damaged";
        }
        // Recovery is killed within its start-up; saving mostly within its first 40 saves, now and
        // then anywhere from the start.
        const From from = recover ? From::Starting : kills % 4 == 0 ? From::Spawn : From::Ready;
        const auto window = recover               ? startUpTime
                            : from == From::Spawn ? bootTime + 40 * saveTime
                                                  : 40 * saveTime;
        const microseconds killAfter(std::uniform_int_distribution<int64_t>(0, window.count())(random));
        const int32_t first = next;
        const Run run = Start(first, killAfter, from);
        if (std::getenv("WW_CRASH_TRACE")) {
            std::cout << (recover ? "recover " : "saves ") << killAfter.count() << "us first " << first
                      << " ready " << (run.ready ? std::to_string(*run.ready) : "-") << " saved "
                      << run.saved.size()
                      << (run.saved.empty() ? "" : " last " + std::to_string(run.saved.back())) << "\n";
        }
        After(run, first, possible);
        savesSeen += int(run.saved.size());
        next = first + int32_t(run.saved.size()) + 1;
        ++kills;
        recoveryKills += recover ? 1 : 0;
        if (HasFailure()) break;
    }
    const Run last = Start(0, std::nullopt);
    After(last, 0, possible);
    ExpectFilesReadable();
    for (const auto& entry : fs::directory_iterator(dir))
        EXPECT_EQ(entry.path().filename().string().find(".tmp-"), std::string::npos) << entry.path();
    EXPECT_GE(savesSeen, 1000);
    EXPECT_GE(recoveryKills, 30);
    std::cout << kills << " kills (" << recoveryKills << " while recovering), " << savesSeen
              << " saves reported\n";
}

} // namespace
} // namespace ww

int main(int argc, char** argv) {
    ww::gSelf = fs::absolute(argv[0]).string();
    if (argc == 4 && std::string(argv[1]) == "--child") return ww::Child(argv[2], std::atoi(argv[3]));
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
