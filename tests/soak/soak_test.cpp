// A random soak: the scenario runner driven one command at a time (--script -) by a player who
// clicks whatever is clickable, presses back, swipes, moves the clock both ways, pauses, restarts
// and answers adverts and purchases. After every step the wallet on screen, in memory and on disk
// must agree and never be negative, no animal's encounter count may fall, no unlocked
// destination may be lost, and the save on disk must read.
//
// WW_SOAK_STEPS (default 3000), WW_SOAK_SEED (default 1) and WW_SOAK_RUNNER (default the
// build's wildwend) change the run; the figures for a long run by hand are in docs/building.md.

#include "common/child_process.hpp"
#include "save/nrbf.hpp"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <map>
#include <random>
#include <set>
#include <string>
#include <unistd.h>
#include <vector>

namespace fs = std::filesystem;

namespace ww {
namespace {

long EnvNumber(const char* name, long fallback) {
    const char* v = std::getenv(name);
    return v && *v ? std::strtol(v, nullptr, 10) : fallback;
}

// The save reset wipes progress by design; everything else a player can click is fair game.
bool Excluded(const std::string& path) {
    return path.find("Reset-Save-Button") != std::string::npos;
}

class Soak {
public:
    Soak(const std::string& runner, const fs::path& dir, uint32_t seed)
        : dir_(dir), random_(seed), game_({runner, "--headless", "--script", "-", "--data-dir", dir.string(),
                                           "--now", "2026-01-01T10:00:00", "--seed", std::to_string(seed)},
                                          (dir / "runner.err").string()) {}

    // Sends one command and returns what it printed; a command the runner refused fails the test.
    std::vector<std::string> Command(const std::string& command) {
        last_ = command;
        if (!game_.Send(command)) throw std::runtime_error("the runner is gone, at: " + command);
        std::vector<std::string> printed;
        while (auto line = game_.ReadLine()) {
            if (*line == "ok") return printed;
            printed.push_back(*line);
        }
        std::ifstream err(dir_ / "runner.err");
        throw std::runtime_error("the runner stopped at \"" + command +
                                 "\": " + std::string(std::istreambuf_iterator<char>(err), {}));
    }

    void Step() {
        const std::vector<std::string> listed = Command("dump clickable");
        std::vector<std::string> clickable;
        std::string product;
        bool advert = false;
        for (const std::string& line : listed) {
            if (line == "advert showing")
                advert = true;
            else if (line.rfind("purchase waiting ", 0) == 0)
                product = line.substr(17);
            else if (!Excluded(line))
                clickable.push_back(line);
        }
        const int roll = Pick(100);
        if (advert && roll < 70) {
            static const char* answers[] = {"finished", "skipped", "failed"};
            Command(std::string("ad ") + answers[Pick(3)]);
        } else if (!product.empty() && roll < 70) {
            Command(Pick(4) ? "purchase deliver " + product : "purchase fail");
        } else if (roll < 62 && !clickable.empty()) {
            Command("click " + clickable[std::size_t(Pick(int(clickable.size())))]);
        } else if (roll < 70) {
            Command("back");
        } else if (roll < 77) {
            Command(Pick(2) ? "swipe left" : "swipe right");
        } else if (roll < 86) {
            Command("clock +" + std::to_string(1 + Pick(240)) + "m");
        } else if (roll < 89) {
            Command("clock -" + std::to_string(1 + Pick(120)) + "m");
        } else if (roll < 95) {
            Command("frame " + std::to_string(1 + Pick(30)));
        } else if (roll < 97) {
            Command("pause");
            Command("resume");
        } else {
            Command("restart");
        }
        Check();
    }

    void Check() {
        std::ifstream in(dir_ / "wldw.wnd", std::ios::binary);
        ASSERT_TRUE(in) << "no save on disk after " << last_;
        const std::vector<uint8_t> bytes{std::istreambuf_iterator<char>(in), {}};
        SaveData saved;
        try {
            saved = nrbf::ReadSaveData(bytes);
        } catch (const nrbf::FormatError& e) {
            FAIL() << "the save on disk does not read after " << last_ << ": " << e.what();
        }
        const int32_t wallet = saved._wallet;
        EXPECT_GE(wallet, 0) << "after " << last_;
        // The runner checks the wallet in memory and the text on screen against the disk's.
        Command("expect wallet " + std::to_string(wallet));
        Command("expect-text Money/Canvas/wallet " + std::to_string(wallet));
        if (saved.AnimalKnowledges)
            for (const auto& k : *saved.AnimalKnowledges) {
                if (!k || !k->AnimalID) continue;
                int32_t& seen = encounters_[*k->AnimalID];
                EXPECT_GE(k->TimesEncountered, seen) << *k->AnimalID << " after " << last_;
                seen = k->TimesEncountered;
            }
        std::set<std::string> unlocked;
        if (saved.UnlockedDestinationIDs)
            for (const std::string& d : *saved.UnlockedDestinationIDs)
                unlocked.insert(d);
        for (const std::string& d : unlocked_)
            EXPECT_TRUE(unlocked.count(d)) << d << " was locked again after " << last_;
        unlocked_.insert(unlocked.begin(), unlocked.end());
        std::set<std::string> known;
        for (const auto& [animal, times] : encounters_)
            known.insert(animal);
        if (saved.AnimalKnowledges)
            for (const auto& k : *saved.AnimalKnowledges)
                if (k && k->AnimalID) known.erase(*k->AnimalID);
        EXPECT_TRUE(known.empty()) << "an animal met before was forgotten after " << last_;
    }

    std::size_t AnimalsMet() const { return encounters_.size(); }
    std::size_t Unlocked() const { return unlocked_.size(); }
    void End() {
        game_.CloseInput();
        const int status = game_.Wait();
        EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0)
            << "the runner ended with status " << status;
    }

private:
    int Pick(int n) { return std::uniform_int_distribution<int>(0, n - 1)(random_); }

    fs::path dir_;
    std::mt19937 random_;
    testing::ChildProcess game_;
    std::string last_;
    std::map<std::string, int32_t> encounters_;
    std::set<std::string> unlocked_;
};

TEST(Soak, RandomPlayKeepsTheWalletTheKnowledgeAndTheDestinationsWhole) {
    const fs::path dir = fs::temp_directory_path() / ("ww-soak-" + std::to_string(::getpid()));
    fs::remove_all(dir);
    fs::create_directories(dir);
    const char* runner = std::getenv("WW_SOAK_RUNNER");
    const long steps = EnvNumber("WW_SOAK_STEPS", 3000);
    Soak soak(runner && *runner ? runner : std::string(WW_BINARY_DIR) + "/app/wildwend", dir,
              uint32_t(EnvNumber("WW_SOAK_SEED", 1)));
    soak.Command("frame"); // started: the first destination is on screen and saved
    soak.Check();
    long step = 0;
    for (; step < steps && !::testing::Test::HasFailure(); ++step)
        soak.Step();
    soak.End();
    std::cout << step << " steps: " << soak.AnimalsMet() << " animals met, " << soak.Unlocked()
              << " destinations unlocked\n";
    if (!::testing::Test::HasFailure()) fs::remove_all(dir);
}

} // namespace
} // namespace ww
