/*
 * Exercises loading, repairing, saving and recovering the player's game, and what the player and
 * the log are told when a file cannot be read or written. The fixture gives the controller
 * in-memory services, a scene with just the wallet text and the notice, and a small catalogue from
 * which many expected values follow. A typical test places bytes under the save's or the backup's
 * name, calls Load, and then compares the game in memory, the file read back, the log and the
 * pending notice. The controller's state is static, so a test that loads more than once calls
 * Reset in between, as a new process would start.
 */
#include "catalogue/data_aggregator.hpp"
#include "notices/notification_controller.hpp"
#include "save/nrbf.hpp"
#include "save/save_data_controller.hpp"
#include "save/save_data_json.hpp"
#include "shell/game_boot.hpp"
#include "view/engine.hpp"
#include "view/folder_file_store.hpp"
#include "view/scene.hpp"
#include "view/test_services.hpp"

#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <limits>
#include <sys/stat.h>
#include <unistd.h>

namespace ww {
namespace {

namespace fs = std::filesystem;
using Knowledges = List<std::shared_ptr<AnimalKnowledge>>;

// A store whose copies and renames fail: an unreadable save that cannot be kept aside.
class StuckStore : public view::MemoryFileStore {
public:
    // Write is left working, so a test can tell a save that was withheld from one that was tried
    // and failed.
    bool Rename(const std::string&, const std::string&, std::string* error) override {
        if (error) *error = "renames are failing";
        return false;
    }
    bool Copy(const std::string&, const std::string&, std::string* error) override {
        if (error) *error = "copies are failing";
        return false;
    }
};

// The process killed at the store's next change after `changesLeft` more: the change does not
// happen and nothing after it runs.
struct Killed {};
// Every operation that alters the store goes through Change first, so a kill leaves the files
// exactly as the previous change left them. Reading is never interrupted.
class KillableStore : public view::MemoryFileStore {
public:
    // The number of changes still let through: with 2, two succeed and the third throws; with 0,
    // the very next one throws. A negative value sets no limit.
    int changesLeft = -1; // never
    // Changes that were let through; the one that throws is not counted.
    int changes = 0;
    bool Write(const std::string& name, const std::vector<uint8_t>& bytes, std::string* error) override {
        Change();
        return MemoryFileStore::Write(name, bytes, error);
    }
    bool Rename(const std::string& from, const std::string& to, std::string* error) override {
        Change();
        return MemoryFileStore::Rename(from, to, error);
    }
    bool Copy(const std::string& from, const std::string& to, std::string* error) override {
        Change();
        return MemoryFileStore::Copy(from, to, error);
    }
    bool Remove(const std::string& name) override {
        Change();
        return MemoryFileStore::Remove(name);
    }

private:
    // Must be called before the base class's operation, since a throw after it would leave the
    // change made.
    void Change() {
        // Tested before the countdown, so that 0 means now. A negative count passes both tests and
        // is never altered.
        if (changesLeft == 0) throw Killed{};
        if (changesLeft > 0) --changesLeft;
        ++changes;
    }
};

class SaveControllerTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The engine needs its services and must be the current one before the game is reset and
        // the controllers are used, as these take no engine as an argument.
        services.Install(engine);
        view::SetCurrent(&engine);
        ResetGame(); // as the game boots: the saved game's events connected to the game above it
        auto scene = std::make_unique<view::Scene>("Main");
        // This pointer and the notice's stay valid when the scene is handed to the engine: moving
        // the unique_ptr changes the owner, not the address of the scene.
        wallet = &scene->AddRoot("Money").AddChild("Canvas").AddChild("wallet").Add<view::Text>();
        // The notice, found by name as the notices find it.
        notice = &scene->AddRoot("Notification-Wrapper");
        for (const char* part :
             {"notification-header-text", "notification-body-text", "notification-ok-button-text"})
            notice->AddChild(part).Add<view::Text>();
        engine.AddScene(std::move(scene));

        // The catalogue is published before any Load, because the default decorations and
        // collection statuses are made from it: one decoration and four collections here give the
        // counts the tests expect.
        DataAggregator data;
        data.Destinations = {{DestinationID::JapaneseForest, "Japanese Forest"},
                             {DestinationID::Antarctica, "Antarctica"}};
        data.Animals = {{AnimalID::Kappa,
                         "Kappa",
                         "",
                         DestinationID::JapaneseForest,
                         {FoodID::Cucumber},
                         Rarity::Rare,
                         false},
                        {AnimalID::Tanuki,
                         "Tanuki",
                         "",
                         DestinationID::JapaneseForest,
                         {FoodID::Berries},
                         Rarity::Common,
                         false},
                        {AnimalID::PolarBear,
                         "Polar Bear",
                         "",
                         DestinationID::Antarctica,
                         {FoodID::Fish},
                         Rarity::Common,
                         false}};
        data.Decorations = {{DecorationID::ShintoShrine, "Shrine", 2000, DestinationID::JapaneseForest}};
        // The collections cover each outcome of a late payment: coins, an area, incense, and one
        // that stays incomplete while its animal has not been met. Their order matters too: the
        // area comes before the incense, which then burns there as well.
        data.Collections = {{CollectionID::DeerDudes,
                             "Pair",
                             {AnimalID::Kappa, AnimalID::Tanuki},
                             CollectionRewardType::Coins,
                             300,
                             IncenseType::Null,
                             DestinationID::Null},
                            {CollectionID::BigBoys,
                             "Solo",
                             {AnimalID::Kappa},
                             CollectionRewardType::Area,
                             0,
                             IncenseType::Null,
                             DestinationID::Antarctica},
                            {CollectionID::BestBirds,
                             "Cold",
                             {AnimalID::PolarBear},
                             CollectionRewardType::Coins,
                             999,
                             IncenseType::Null,
                             DestinationID::Null},
                            {CollectionID::LongNecks,
                             "Sweet",
                             {AnimalID::Tanuki},
                             CollectionRewardType::Incense,
                             0,
                             IncenseType::Sweet,
                             DestinationID::Null}};
        Publish(data);
    }
    // Static state can still point into this engine's scene, as when a test hands over the notice
    // panel, so it is reset while the engine is alive and current.
    void TearDown() override {
        ResetGame();
        view::SetCurrent(nullptr);
    }

    // The fixture's own store, even while a test has another one installed in the engine; Put and
    // Saved work on this one as well.
    view::MemoryFileStore& files() { return services.files; }
    // Places the bytes straight into the map and not through Write, so neither failing writes nor
    // write counts affect the set-up.
    void Put(const std::string& name, const SaveData& save) {
        files().files[name] = nrbf::WriteSaveData(save);
    }
    // Throws when there is no such file, which fails the test, and reads through the real reader,
    // so each use also checks that the file is readable.
    SaveData Saved(const std::string& name = SaveDataController::kSaveFile) {
        return nrbf::ReadSaveData(files().files.at(name));
    }
    bool Logged(const std::string& part) const {
        for (const auto& line : services.log.lines)
            if (line.find(part) != std::string::npos) return true;
        return false;
    }

    // An older save: no incense, promotion or collection records, and knowledge without counts.
    static SaveData OldSave(std::vector<std::pair<AnimalID, int>> met) {
        // The collection statuses stay null here, and that is what makes Load pay for collections
        // already complete. Tests about something else fill them in first, so that no reward
        // changes the wallet or the destinations they check.
        SaveData s;
        s.UnlockedDestinationIDs = std::make_shared<StringList>(StringList{"JapaneseForest"});
        // Differs from a new game's 500, so the wallet tells which of the two games was loaded.
        s._wallet = 1000;
        s.AnimalKnowledges = std::make_shared<Knowledges>();
        for (auto [id, times] : met)
            s.AnimalKnowledges->Add(
                std::make_shared<AnimalKnowledge>(id, std::vector{FoodID::Berries}, times));
        s.LastDestinationID = "JapaneseForest";
        s.FoodsPlaced = std::make_shared<List<std::shared_ptr<FoodStatus>>>();
        s.DecorationsPlaced = DecorationStatus::GetDefaultStatuses();
        s.Jobs = std::make_shared<JobArray>(kJobSlots);
        s.Settings = std::make_shared<List<std::shared_ptr<Setting>>>();
        return s;
    }

    view::Engine engine;
    view::TestServices services;
    view::Text* wallet = nullptr;
    view::Object* notice = nullptr;
    // Looks among the notice's direct children, where SetUp put the three texts.
    std::string NoticeText(const char* part) { return notice->Child(part)->Get<view::Text>()->text; }
};

TEST_F(SaveControllerTest, FirstStartWritesANewGame) {
    // The store is empty, with neither a save nor a backup, and this is the case that counts as a
    // first start.
    SaveDataController::Load();
    ASSERT_TRUE(files().Exists(SaveDataController::kSaveFile));
    SaveData s = Saved();
    EXPECT_EQ(s.UnlockedDestinationIDs->Items(), std::vector<std::string>{"JapaneseForest"});
    EXPECT_EQ(s._wallet, 500);
    EXPECT_EQ(s.AnimalKnowledges->Count(), 0);
    EXPECT_EQ(s.LastDestinationID, "JapaneseForest");
    EXPECT_EQ(s.FoodsPlaced->Count(), 0);
    ASSERT_EQ(s.DecorationsPlaced->Count(), 1);
    EXPECT_EQ((*s.DecorationsPlaced)[0]->DecorationID, "ShintoShrine");
    EXPECT_FALSE((*s.DecorationsPlaced)[0]->IsBought);
    // A default DateTime marks a player who has not logged in before.
    EXPECT_EQ(s.LastLogin, DateTime{});
    EXPECT_EQ(s.Jobs->size(), kJobSlots);
    std::vector<std::string> settings;
    // Collects the names in file order, so the comparison below checks the order of the settings
    // as well as their presence.
    for (const auto& setting : *s.Settings) {
        settings.push_back(*setting->SettingID);
        EXPECT_FALSE(setting->IsActive);
    }
    EXPECT_EQ(settings, (std::vector<std::string>{"HideStore", "HideAnimalFX", "MuteSFX", "MuteMusic",
                                                  "DisableAnimations"}));
    EXPECT_TRUE(s.IsNew);
    // A new game gets these lists at once, empty but not null. The assertion comes first because
    // the next lines dereference them.
    ASSERT_TRUE(s.Incenses && s.PromoTimers);
    EXPECT_EQ(s.Incenses->Count(), 0);
    EXPECT_EQ(s.PromoTimers->Count(), 0);
    ASSERT_EQ(s.CollectionStatuses->Count(), 4);
    for (const auto& c : *s.CollectionStatuses)
        EXPECT_FALSE(c->IsCompleted);
    // Loading also draws the wallet; no test code has written to this text.
    EXPECT_EQ(wallet->text, "500");
    EXPECT_FALSE(SaveDataController::state_.PendingNotice) << "nothing went wrong";
}

TEST_F(SaveControllerTest, EncounterCountsAreRaisedOnlyWhenTheFirstIsZero) {
    struct Case {
        // Counts in list order. The first entry decides for the whole list: {0, 3} becomes {1, 4},
        // while {2, 0} stays as it is although its second count is zero.
        std::vector<int> before, after;
    };
    constexpr int kMax = std::numeric_limits<int32_t>::max();
    constexpr int kMin = std::numeric_limits<int32_t>::min();
    // A hostile save's count at the limit wraps round rather than overflowing.
    const Case cases[] = {
        {{0, 3}, {1, 4}}, {{2, 0}, {2, 0}}, {{0}, {1}}, {{0, 0}, {1, 1}}, {{0, kMax}, {1, kMin}}};
    for (const Case& c : cases) {
        std::vector<std::pair<AnimalID, int>> met;
        for (size_t i = 0; i < c.before.size(); ++i)
            met.push_back({i == 0 ? AnimalID::PolarBear : AnimalID::Walrus, c.before[i]});
        SaveData s = OldSave(met);
        // With the statuses present the load pays no collections, so the counts are all that can
        // change.
        s.CollectionStatuses = CollectionStatus::GetDefaultCollectionStatuses();
        Put(SaveDataController::kSaveFile, s);
        // Drops the game loaded for the previous case, as the state would otherwise carry over.
        SaveDataController::Reset();
        SaveDataController::Load();
        std::vector<int> after;
        for (const auto& k : *SaveDataController::state_.SaveData->AnimalKnowledges)
            after.push_back(k->TimesEncountered);
        EXPECT_EQ(after, c.after) << "first count " << c.before[0];
    }
}

TEST_F(SaveControllerTest, OldSaveGetsItsListsAndIsPaidForCollectionsAlreadyComplete) {
    // Kappa and Tanuki met: "Pair" (300 coins), "Solo" (Antarctica) and "Sweet" (incense) are complete,
    // "Cold" (Polar Bear) is not.
    Put(SaveDataController::kSaveFile, OldSave({{AnimalID::Kappa, 2}, {AnimalID::Tanuki, 1}}));
    // One Load has to do all of this: make the missing lists, mark the complete collections, pay
    // for them, redraw the wallet and save.
    SaveDataController::Load();

    const SaveData& s = *SaveDataController::state_.SaveData;
    ASSERT_TRUE(s.PromoTimers && s.CollectionStatuses && s.Incenses);
    EXPECT_EQ(s.PromoTimers->Count(), 0);
    std::vector<std::pair<std::string, bool>> statuses;
    for (const auto& c : *s.CollectionStatuses)
        statuses.push_back({*c->CollectionID, c->IsCompleted});
    EXPECT_EQ(statuses,
              (std::vector<std::pair<std::string, bool>>{
                  {"DeerDudes", true}, {"BigBoys", true}, {"BestBirds", false}, {"LongNecks", true}}));
    // The 1000 of the old save plus 300 for "Pair". Had "Cold" been paid by mistake, its 999 would
    // make this 2299.
    EXPECT_EQ(s._wallet, 1300);
    EXPECT_EQ(wallet->text, "1300");
    EXPECT_EQ(s.UnlockedDestinationIDs->Items(), (std::vector<std::string>{"JapaneseForest", "Antarctica"}));
    // The incense reward burns at every unlocked destination, Antarctica included (unlocked just before).
    std::vector<std::string> burning;
    // One incense for each unlocked destination. Paid before the area, the incense would burn at
    // the Japanese Forest alone.
    for (const auto& i : *s.Incenses) {
        EXPECT_EQ(i->IncenseType, IncenseType::Sweet);
        // An exact match is possible because the test clock does not advance by itself.
        EXPECT_EQ(i->PlacementTime, services.clock.Now());
        burning.push_back(*i->DestinationID);
    }
    EXPECT_EQ(burning, (std::vector<std::string>{"JapaneseForest", "Antarctica"}));
    // And the payment is on disk.
    EXPECT_EQ(ToJson(Saved()), ToJson(s));
}

TEST_F(SaveControllerTest, ListsADamagedSaveLacksAreMadeSoTheGameCanRun) {
    SaveData s = OldSave({});
    // Present, so that this is a damaged save and not an old one, and no payment is mixed in with
    // the repairs.
    s.CollectionStatuses = CollectionStatus::GetDefaultCollectionStatuses();
    s.UnlockedDestinationIDs = nullptr;
    // Not in the published catalogue, so the player cannot be put there; the load falls back to
    // the Japanese Forest.
    s.LastDestinationID = "Atlantis";
    s.FoodsPlaced = nullptr;
    s.DecorationsPlaced = nullptr;
    // An array that is present but has its own length; the load must bring it to kJobSlots, which
    // the rest of the game may index up to.
    s.Jobs = std::make_shared<JobArray>(2);
    s.Settings = nullptr;
    s.AnimalKnowledges = nullptr;
    Put(SaveDataController::kSaveFile, s);
    SaveDataController::Load();

    const SaveData& r = *SaveDataController::state_.SaveData;
    // Asserted together before the lines below dereference them; a null here would otherwise crash
    // the test program instead of failing one test.
    ASSERT_TRUE(r.UnlockedDestinationIDs && r.FoodsPlaced && r.DecorationsPlaced && r.Settings &&
                r.AnimalKnowledges);
    EXPECT_EQ(r.UnlockedDestinationIDs->Items(), std::vector<std::string>{"JapaneseForest"});
    EXPECT_EQ(r.LastDestinationID, "JapaneseForest");
    EXPECT_EQ(r.DecorationsPlaced->Count(), 1);
    EXPECT_EQ(r.Settings->Count(), 5);
    EXPECT_EQ(r.Jobs->size(), kJobSlots);
    EXPECT_TRUE(Logged("Atlantis")) << "a repair says what it changed";
}

TEST_F(SaveControllerTest, WalletWriteRedrawsAndSavesEvenWithTheSameValue) {
    SaveDataController::Load();
    SaveDataController::Wallet(1234);
    EXPECT_EQ(wallet->text, "1234");
    EXPECT_EQ(Saved()._wallet, 1234);

    // With the file removed and the text spoiled, both can be right again only if the second call
    // does the full work. A shortcut for an unchanged value would fail here.
    files().files.clear();
    wallet->text = "stale";
    SaveDataController::Wallet(1234);
    EXPECT_EQ(wallet->text, "1234");
    EXPECT_TRUE(files().Exists(SaveDataController::kSaveFile)) << "the same value is saved again";
}

TEST_F(SaveControllerTest, WalletSumsWrapAsThirtyTwoBitsAndAreShownAndSaved) {
    // A hostile save can hold any wallet; pay and prices must not overflow it.
    constexpr int32_t kMax = std::numeric_limits<int32_t>::max();
    constexpr int32_t kMin = std::numeric_limits<int32_t>::min();
    struct Case {
        int32_t start;
        // Wider than the wallet, so that an amount and its negation can be given without
        // overflowing in the test itself.
        int64_t amount;
        int32_t expected;
    };
    // One load serves all the cases, since each sets its own starting wallet.
    SaveDataController::Load();
    // Worked through: kMax + 1 wraps to kMin, so kMax + 200 is kMin + 199; and kMin + 5 - kMax is
    // -4294967290, to which 2^32 is added to give 6.
    for (const Case c : {Case{500, -120, 380}, Case{kMax, 200, kMin + 199}, Case{kMin, -1, kMax},
                         Case{kMin + 5, -int64_t{kMax}, 6}, Case{-10, 10, 0}}) {
        SCOPED_TRACE(std::to_string(c.start) + " + " + std::to_string(c.amount));
        SaveDataController::Wallet(c.start);
        SaveDataController::AddToWallet(c.amount);
        EXPECT_EQ(SaveDataController::Wallet(), c.expected);
        EXPECT_EQ(wallet->text, std::to_string(c.expected));
        EXPECT_EQ(Saved()._wallet, c.expected);
    }
}

TEST_F(SaveControllerTest, TheSaveASessionStartedFromIsKeptAsBackup) {
    SaveData started = OldSave({{AnimalID::Kappa, 5}});
    started.CollectionStatuses = CollectionStatus::GetDefaultCollectionStatuses();
    Put(SaveDataController::kSaveFile, started);
    // The raw bytes and not the parsed game, because the backup must be the very file the session
    // began with.
    const auto original = files().files.at(SaveDataController::kSaveFile);
    SaveDataController::Load();
    EXPECT_FALSE(files().Exists(SaveDataController::kBackupFile)) << "loading alone writes nothing";

    SaveDataController::Wallet(42);
    // The second save must leave the backup alone; copying again would replace the session's
    // starting point with the game that had 42 coins.
    SaveDataController::Wallet(43);
    EXPECT_EQ(files().files.at(SaveDataController::kBackupFile), original);
    EXPECT_EQ(Saved()._wallet, 43);
}

TEST_F(SaveControllerTest, ANewGameHasNoBackupToKeep) {
    // This already writes a save file, yet the session did not start from one, so the save that
    // follows has nothing to keep as a backup.
    SaveDataController::Load();
    SaveDataController::Wallet(42);
    EXPECT_FALSE(files().Exists(SaveDataController::kBackupFile));
}

TEST_F(SaveControllerTest, FailedWriteKeepsTheOldFileAndTellsThePlayerOnce) {
    SaveDataController::Load();
    // Taken after the new game was written, so there is a good file that a failing write could
    // spoil.
    const auto before = files().files.at(SaveDataController::kSaveFile);
    files().failWrites = true;
    SaveDataController::Wallet(7);
    // Asserted because the next lines dereference the optional. The notice is pending and not
    // shown, since the notices are not set up in this test.
    ASSERT_TRUE(SaveDataController::state_.PendingNotice);
    EXPECT_EQ(SaveDataController::state_.PendingNotice->header, "Could not save");
    // The player is told in the game's words; the file and the reason are for the log.
    EXPECT_EQ(SaveDataController::state_.PendingNotice->body,
              "Your latest progress could not be saved. Play on: the game will try again at its next save.");
    // Cleared as if the player had been told, so that a second notice for the same run of failures
    // would be noticed.
    SaveDataController::state_.PendingNotice.reset();
    SaveDataController::Wallet(8);
    EXPECT_FALSE(SaveDataController::state_.PendingNotice) << "told once per run of failures";
    EXPECT_EQ(files().files.at(SaveDataController::kSaveFile), before);
    EXPECT_TRUE(Logged("SaveDataController: cannot write /memory/wldw.wnd: writes are failing"));
    EXPECT_EQ(SaveDataController::Wallet(), 8) << "the game goes on";

    // Nothing has to be done to resume: the next save writes the whole current game, so the
    // earlier failed ones need no replay.
    files().failWrites = false;
    SaveDataController::Wallet(9);
    EXPECT_EQ(Saved()._wallet, 9);
}

TEST_F(SaveControllerTest, UnreadableSaveIsKeptAsideAndTheBackupOrANewGameTakesOver) {
    const std::vector<uint8_t> garbage = {0x00, 0x01, 0x00, 0x00, 0x00, 0xff};
    // The save's name with the clock's date and time added. The test clock stands still, so the
    // name is known beforehand.
    const std::string kept = "wldw.wnd.unreadable-20260101-100000";
    SaveData good = OldSave({{AnimalID::Kappa, 5}});
    good.CollectionStatuses = CollectionStatus::GetDefaultCollectionStatuses();
    good._wallet = 777;

    struct Case {
        const char* what;
        std::optional<std::vector<uint8_t>> backup; // nothing: no backup file
        int32_t wallet;                             // of the game that takes over
        // A phrase that occurs in only one of the two outcomes, so the notice is checked against
        // the game that really took over.
        const char* told;
    };
    const Case cases[] = {
        {"good backup", nrbf::WriteSaveData(good), 777, "went back to your last good save"},
        {"no backup", std::nullopt, 500, "a new game has begun"},
        {"unreadable backup", garbage, 500, "a new game has begun"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The files are cleared for every case because a kept file from the previous one would
        // bear the same name, and this one would then be kept under another.
        files().files.clear();
        services.log.lines.clear();
        SaveDataController::Reset();
        files().files[SaveDataController::kSaveFile] = garbage;
        if (c.backup) files().files[SaveDataController::kBackupFile] = *c.backup;

        SaveDataController::Load();

        EXPECT_EQ(SaveDataController::Wallet(), c.wallet);
        EXPECT_EQ(wallet->text, std::to_string(c.wallet));
        // Asserted before at(), which would throw if the file had not been kept.
        ASSERT_TRUE(files().files.count(kept));
        EXPECT_EQ(files().files.at(kept), garbage) << "the unreadable file is kept as it was";
        EXPECT_EQ(Saved()._wallet, c.wallet) << "the game that took over is saved";
        // This holds for the new game with 500 coins too, which is where it differs from the game
        // of a true first start.
        EXPECT_FALSE(Saved().IsNew) << "a returning player is not walked through the tutorial again";
        ASSERT_TRUE(SaveDataController::state_.PendingNotice);
        EXPECT_NE(SaveDataController::state_.PendingNotice->body.find(c.told), std::string::npos);
        // The notice names the full path of the kept file, so the player can find it.
        EXPECT_NE(SaveDataController::state_.PendingNotice->body.find("/memory/" + kept), std::string::npos);
        EXPECT_TRUE(Logged("cannot read /memory/wldw.wnd: save file offset"));
        // Comparing the optional with the bytes is true only if it holds them, so the cases with
        // no backup or a good one skip this. The damaged backup is kept aside under its own name.
        if (c.backup == garbage) {
            EXPECT_EQ(files().files.at("wldw.wnd.bak.unreadable-20260101-100000"), garbage);
            EXPECT_TRUE(Logged("cannot read the backup"));
        }
    }
}

TEST_F(SaveControllerTest, TheNoticeWaitsForTheNoticesAndIsThenShown) {
    notice->Hide();
    // Unreadable, and with no backup beside it, so Load has something to tell the player.
    files().files[SaveDataController::kSaveFile] = {1, 2, 3};
    SaveDataController::Load();
    EXPECT_FALSE(notice->IsShownSelf()) << "at start-up the notices are not set up yet";

    // This pointer is what tells the controller that notices can be shown; until it is set, a
    // notice is only stored.
    NotificationController::state_.notiWrapperPanel = notice; // as the notices' start-up leaves it
    SaveDataController::SendPendingNotice();
    EXPECT_TRUE(notice->IsShownSelf());
    EXPECT_EQ(NoticeText("notification-header-text"), "Save could not be read");
    EXPECT_NE(NoticeText("notification-body-text").find("/memory/wldw.wnd.unreadable-"), std::string::npos);
    EXPECT_EQ(NoticeText("notification-ok-button-text"), "Okay");
    // Sending takes the stored notice away, so it cannot be shown a second time.
    EXPECT_FALSE(SaveDataController::state_.PendingNotice);

    // Once the notices are up, a failure is told at once.
    notice->Hide();
    files().failWrites = true;
    // Nothing calls SendPendingNotice this time: Save has to put the notice up by itself.
    SaveDataController::Save();
    EXPECT_TRUE(notice->IsShownSelf());
    EXPECT_EQ(NoticeText("notification-header-text"), "Could not save");
}

TEST_F(SaveControllerTest, TwoUnreadableSavesInOneSecondAreBothKept) {
    const std::vector<uint8_t> first = {1, 2, 3}, second = {4, 5, 6};
    files().files[SaveDataController::kSaveFile] = first;
    SaveDataController::Load();
    SaveDataController::Reset();
    // Replaces the new game that the first Load saved there, giving the second Load a damaged file
    // of its own.
    files().files[SaveDataController::kSaveFile] = second;
    SaveDataController::Load();
    EXPECT_EQ(files().files.at("wldw.wnd.unreadable-20260101-100000"), first);
    // The clock has not moved, so both files ask for the same name; the later one gets -2 added
    // instead of replacing the first.
    EXPECT_EQ(files().files.at("wldw.wnd.unreadable-20260101-100000-2"), second);
}

TEST_F(SaveControllerTest, UnreadableSaveThatCannotBeMovedIsNeverOverwritten) {
    StuckStore stuck;
    engine.services().files = &stuck;
    const std::vector<uint8_t> garbage = {9, 9, 9};
    stuck.files[SaveDataController::kSaveFile] = garbage;

    SaveDataController::Load();
    // Setting the wallet asks for a save, which must be withheld because the damaged file still
    // lies under the save's name.
    SaveDataController::Wallet(100);

    EXPECT_EQ(stuck.files.at(SaveDataController::kSaveFile), garbage);
    // Not a single write was tried under any name, which is stronger than finding the file
    // unchanged.
    EXPECT_EQ(stuck.writeCount, 0);
    EXPECT_EQ(SaveDataController::Wallet(), 100) << "the new game runs, unsaved";
    ASSERT_TRUE(SaveDataController::state_.PendingNotice);
    // The player has to know that this session's progress will be lost on leaving.
    EXPECT_NE(SaveDataController::state_.PendingNotice->body.find("will not save"), std::string::npos);
}

TEST_F(SaveControllerTest, AMissingSaveIsRecoveredFromItsBackupAndTheBackupKeepsThatProgress) {
    SaveData good = OldSave({{AnimalID::Kappa, 5}});
    good.CollectionStatuses = CollectionStatus::GetDefaultCollectionStatuses();
    good._wallet = 777;
    // Only the backup exists. This must not be taken for a first start, which would write a new
    // game.
    Put(SaveDataController::kBackupFile, good);

    SaveDataController::Load();
    EXPECT_EQ(SaveDataController::Wallet(), 777);
    EXPECT_EQ(Saved()._wallet, 777) << "the recovered game is the save again";
    ASSERT_TRUE(SaveDataController::state_.PendingNotice);
    EXPECT_EQ(SaveDataController::state_.PendingNotice->header, "Save was missing");
    EXPECT_NE(SaveDataController::state_.PendingNotice->body.find("went back to your last good save"),
              std::string::npos);

    // The next start plays on from it; its first save keeps the recovered game as the backup.
    SaveDataController::Reset();
    SaveDataController::Load();
    SaveDataController::Wallet(800);
    // The second session began from the recovered file, so its first save copies that 777 to the
    // backup and then writes 800. The backup follows the start of the session, not the latest
    // save.
    EXPECT_EQ(Saved(SaveDataController::kBackupFile)._wallet, 777);
    EXPECT_EQ(Saved()._wallet, 800);
}

// Killed at every change the recovery makes to the files, the next start still gets the
// backup's game, never a new one, and the damaged file is never lost unkept.
TEST_F(SaveControllerTest, AKillAtAnyStepOfRecoveryLeavesTheBackupsProgressToTheNextStart) {
    SaveData good = OldSave({{AnimalID::Kappa, 5}});
    good.CollectionStatuses = CollectionStatus::GetDefaultCollectionStatuses();
    good._wallet = 777;
    const std::vector<uint8_t> garbage = {0x00, 0x01, 0x00, 0x00, 0x00, 0xff};
    for (bool mainMissing : {false, true}) {
        // There is no upper bound because the number of changes a recovery makes is not fixed
        // here; the loop ends at the first pass in which Load finishes without being killed.
        for (int kill = 0;; ++kill) {
            SCOPED_TRACE(
                (mainMissing ? "missing save, killed at change " : "damaged save, killed at change ") +
                std::to_string(kill));
            // A fresh store for each pass, so that no pass profits from what an earlier,
            // interrupted one had already saved.
            KillableStore store;
            engine.services().files = &store;
            if (!mainMissing) store.files[SaveDataController::kSaveFile] = garbage;
            store.files[SaveDataController::kBackupFile] = nrbf::WriteSaveData(good);
            SaveDataController::Reset();
            // Armed only now, after the files have been laid down, so the count starts with the
            // recovery's first change.
            store.changesLeft = kill;
            bool killed = false;
            try {
                SaveDataController::Load();
            } catch (const Killed&) {
                killed = true;
            }
            // Read before the second Load, whose own changes would be added to it.
            const int changes = store.changes;
            store.changesLeft = -1;
            // Stands for the death of the process: whatever the interrupted Load left in memory is
            // gone, and the next start has only the files.
            SaveDataController::Reset();
            SaveDataController::Load();
            EXPECT_EQ(SaveDataController::Wallet(), 777);
            // With the save missing there is no damaged file to keep, so this starts as true.
            // Otherwise the bytes may lie under any name, since the kill can fall before or after
            // they were moved.
            bool garbageKept = mainMissing;
            for (const auto& [name, bytes] : store.files)
                garbageKept = garbageKept || bytes == garbage;
            EXPECT_TRUE(garbageKept);
            // Done before the store of this pass is destroyed, so the engine is not left with a
            // pointer to it.
            engine.services().files = &services.files;
            if (!killed) {
                // An uninterrupted recovery has to change something; if it did not, the loop would
                // end at once having tested no kill at all.
                EXPECT_GT(changes, 0);
                break;
            }
        }
    }
}

TEST_F(SaveControllerTest, AFileTooLargeToBeASaveIsRefusedBeforeItIsRead) {
    // Says it holds 3 GiB; reading it would take as much memory.
    class HugeStore : public view::MemoryFileStore {
    public:
        // Mutable because Read is const in the interface.
        mutable int reads = 0;
        // Claims the size for the save alone; the file really holds three bytes, so the test needs
        // no large memory.
        std::optional<std::uint64_t> SizeOf(const std::string& name) const override {
            // 3 shifted left by 30 bits is 3221225472, the figure expected in the log. The 64-bit
            // type is needed, as the value does not fit in a signed 32-bit int.
            if (name == SaveDataController::kSaveFile) return std::uint64_t(3) << 30;
            return MemoryFileStore::SizeOf(name);
        }
        std::optional<std::vector<uint8_t>> Read(const std::string& name, std::string* error) const override {
            if (name == SaveDataController::kSaveFile) ++reads;
            return MemoryFileStore::Read(name, error);
        }
    } huge;
    engine.services().files = &huge;
    huge.files[SaveDataController::kSaveFile] = {1, 2, 3};
    SaveDataController::Load();
    // Neither the check nor the keeping aside may read the save, so the size has to be asked for
    // first.
    EXPECT_EQ(huge.reads, 0);
    EXPECT_TRUE(Logged("the file is 3221225472 bytes, more than a save file can be"));
    EXPECT_EQ(SaveDataController::Wallet(), 500);
    engine.services().files = &services.files;
}

// A junk file far over the limit, on a real disk (sparse, so the test writes nothing of it), is
// moved aside as it is rather than copied: the kept file is the very same file.
TEST_F(SaveControllerTest, AFileFarTooLargeToBeASaveIsMovedAsideNotCopied) {
    // One byte over the limit tests the boundary itself; 3 GiB is a size at which a copy would be
    // costly.
    for (const std::uintmax_t size : {std::uintmax_t(nrbf::kMaxFileBytes) + 1, std::uintmax_t(3) << 30}) {
        SCOPED_TRACE(size);
        std::string pattern = (fs::temp_directory_path() / "ww-huge-save-XXXXXX").string();
        // mkdtemp writes the chosen name over the X's in place, which is why the pattern is a
        // string that can be modified.
        const fs::path folder = ::mkdtemp(pattern.data());
        {
            view::FolderFileStore disk(folder);
            engine.services().files = &disk;
            const fs::path save = folder / SaveDataController::kSaveFile;
            // The temporary stream is closed at the end of this statement, so the one byte is in
            // the file before its size is changed.
            std::ofstream(save).put('x');
            fs::resize_file(save, size);
            struct stat before {};
            // Notes the inode number of the junk file, to be recognised again after the load.
            ASSERT_EQ(::stat(save.c_str(), &before), 0);

            SaveDataController::Load();

            EXPECT_EQ(SaveDataController::Wallet(), 500);
            // The name must now belong to a small file, so the junk was moved away and not merely
            // skipped.
            EXPECT_LT(fs::file_size(save), 64u << 10) << "a new game took its place";
            std::vector<fs::path> kept;
            for (const auto& e : fs::directory_iterator(folder))
                if (e.path().filename().string().starts_with("wldw.wnd.unreadable-"))
                    kept.push_back(e.path());
            ASSERT_EQ(kept.size(), 1u);
            struct stat after {};
            ASSERT_EQ(::stat(kept[0].c_str(), &after), 0);
            // A rename within a file system keeps the inode number, whereas a copy made beside the
            // original would have another.
            EXPECT_EQ(after.st_ino, before.st_ino) << "the junk file was copied, not moved";
            EXPECT_EQ(std::uintmax_t(after.st_size), size);
            ASSERT_TRUE(SaveDataController::state_.PendingNotice);
            EXPECT_NE(SaveDataController::state_.PendingNotice->body.find(kept[0].filename().string()),
                      std::string::npos);
            // The store for the disk ends with this block, so the engine gets the fixture's store
            // back first.
            engine.services().files = &services.files;
        }
        // Forgets this pass's game before its folder is deleted, and lets the next pass load as a
        // new start.
        SaveDataController::Reset();
        fs::remove_all(folder);
    }
}

TEST_F(SaveControllerTest, ASaveTheReaderWouldRefuseIsNotWrittenAndIsLogged) {
    SaveDataController::Load();
    // Writes a good file with 600 coins, the one that must survive the refused save.
    SaveDataController::Wallet(600);
    const auto good = files().files.at(SaveDataController::kSaveFile);
    // Emptied so that a notice found below can only come from the refused save.
    SaveDataController::state_.PendingNotice.reset();
    // A list whose storage is longer than any array a save file may hold.
    SaveDataController::state_.SaveData->UnlockedDestinationIDs =
        std::make_shared<StringList>(std::vector<std::string>{"JapaneseForest"}, 70000, 1);
    // The list holds one text in storage for 70000, above the limit of 65536. The save has to be
    // checked before the file is touched, so the file with 600 coins stays byte for byte the same.
    SaveDataController::Wallet(700);
    EXPECT_EQ(files().files.at(SaveDataController::kSaveFile), good);
    EXPECT_TRUE(Logged("not saving /memory/wldw.wnd: it would not read back"));
    EXPECT_TRUE(Logged("array length 70000 is more than 65536"));
    ASSERT_TRUE(SaveDataController::state_.PendingNotice);
    EXPECT_EQ(SaveDataController::state_.PendingNotice->header, "Could not save");
    EXPECT_EQ(SaveDataController::state_.PendingNotice->body.find("array length"), std::string::npos)
        << "the reason is for the log";
}

TEST_F(SaveControllerTest, ANullInASavedListOfTextIsLeftOutAndLogged) {
    SaveData save = OldSave({{AnimalID::Kappa, 5}});
    save.CollectionStatuses = CollectionStatus::GetDefaultCollectionStatuses();
    Put(SaveDataController::kSaveFile, save);
    // The list of unlocked destinations' storage array: its one text replaced by a null.
    auto& bytes = files().files.at(SaveDataController::kSaveFile);
    const std::string name = "JapaneseForest";
    const std::vector<uint8_t> entry = [&] {
        // The layout of a string record: the type 6, four bytes of object id, a length byte and
        // the text. The id is not known here and is left as zeros. With 14 characters the length
        // fits in one byte, and the record takes 6 + 14 = 20 bytes.
        std::vector<uint8_t> e = {6, 0, 0, 0, 0, uint8_t(name.size())};
        e.insert(e.end(), name.begin(), name.end());
        return e;
    }();
    // The first string record of that text inside an ArraySingleString (record 17).
    bool replaced = false;
    for (std::size_t at = 0; at + 9 < bytes.size() && !replaced; ++at) {
        // A byte of 17 may also occur inside other data, so this only marks a candidate; the
        // checks that follow decide.
        if (bytes[at] != 17) continue;
        // The array's record begins with a type byte, a four-byte id and a four-byte length, so
        // its first element lies 9 bytes further on.
        const std::size_t first = at + 9;
        // The bounds test has to come first, as both the look at the type byte and the comparison
        // below rely on it.
        if (first + entry.size() > bytes.size() || bytes[first] != 6) continue;
        // Compares from the length byte onwards, passing over the type, already checked, and the
        // id, which is unknown.
        if (!std::equal(entry.begin() + 5, entry.end(), bytes.begin() + std::ptrdiff_t(first) + 5)) continue;
        // The 20 bytes of the record give way to the single byte of a null. The array's stated
        // length remains right, because a null still fills one element.
        bytes.erase(bytes.begin() + std::ptrdiff_t(first),
                    bytes.begin() + std::ptrdiff_t(first + entry.size()));
        bytes.insert(bytes.begin() + std::ptrdiff_t(first), uint8_t(10)); // ObjectNull
        replaced = true;
    }
    // If the file's layout were different and nothing matched, the test would otherwise pass on an
    // undamaged save.
    ASSERT_TRUE(replaced);

    SaveDataController::Load();
    EXPECT_FALSE(SaveDataController::state_.PendingNotice) << "the save was read, not recovered";
    // The old save's 1000 coins, where a new game would show 500.
    EXPECT_EQ(SaveDataController::Wallet(), 1000);
    EXPECT_TRUE(Logged("/memory/wldw.wnd: offset "));
    EXPECT_TRUE(Logged("of text was left out"));
    // Leaving the null out empties the list, so the one entry is the destination that loading puts
    // back.
    EXPECT_EQ(SaveDataController::state_.SaveData->UnlockedDestinationIDs->Count(), 1)
        << "the game still has a destination to be at";
}

} // namespace
} // namespace ww
