#include "save/save_data_controller.hpp"

#include "catalogue/destination.hpp"
#include "save/nrbf.hpp"
#include "save/wrapping_sum.hpp"
#include "ui/scene_lookup.hpp"
#include "view/engine.hpp"

#include <algorithm>
#include <exception>
#include <stdexcept>
#include <utility>

namespace ww {

namespace {

constexpr const char* kWalletPath = "Money/Canvas/wallet";
constexpr const char* kWho = "SaveDataController";

view::FileStore& Files() {
    view::FileStore* files = view::Current().services().files;
    if (!files) throw std::logic_error("SaveDataController: the engine has no file store");
    return *files;
}

void Log(const std::string& line) {
    view::DebugLog(std::string(kWho) + ": " + line);
}

std::string InDataFolder(const std::string& name) {
    return Files().DataFolder() + "/" + name;
}

// The saved game in a file, or why it cannot be had.
struct ReadResult {
    std::optional<SaveData> save;
    std::string error;
};

ReadResult ReadSaveFile(const std::string& name) {
    std::string error;
    try {
        // A file too large to be a save is refused before it is read into memory.
        if (const std::optional<std::uint64_t> size = Files().SizeOf(name)) nrbf::CheckFileSize(*size);
        std::optional<std::vector<uint8_t>> bytes = Files().Read(name, &error);
        if (!bytes) return {std::nullopt, error.empty() ? "the file cannot be opened" : error};
        std::vector<std::string> dropped;
        ReadResult result{nrbf::ReadSaveData(*bytes, &dropped), {}};
        for (const std::string& line : dropped)
            Log(InDataFolder(name) + ": " + line);
        return result;
    } catch (const std::exception& e) {
        return {std::nullopt, e.what()};
    }
}

// "20260101-100000" for the local time now.
std::string Stamp() {
    std::string text = view::Current().services().clock->Now().ToString().substr(0, 19);
    std::string out;
    for (char c : text)
        if (c == 'T')
            out += '-';
        else if (c != '-' && c != ':')
            out += c;
    return out;
}

template <class T> void DropEmptyEntries(const ListPtr<std::shared_ptr<T>>& list, const char* field) {
    if (!list) return;
    bool dropped = false;
    for (int32_t i = list->Count() - 1; i >= 0; --i)
        if (!(*list)[i]) {
            list->RemoveAt(i);
            dropped = true;
        }
    if (dropped) Log(std::string("dropped empty entries of ") + field);
}

template <class T> ListPtr<T> NewList() {
    return std::make_shared<List<T>>();
}

} // namespace

std::string SaveDataController::SavePath() {
    return InDataFolder(kSaveFile);
}

void SaveDataController::Load() {
    state_.WalletGO = &RequireObject(kWalletPath, kWho).GetOrAdd<view::Text>();
    // The repairs may pay rewards: the repaired game is saved once.
    const OneSave once;

    for (const std::string& left : Files().RemoveLeftovers(kSaveFile))
        Log("removed " + InDataFolder(left) + ", left by a save that was cut short");
    for (const std::string& left : Files().RemoveLeftovers(kBackupFile))
        Log("removed " + InDataFolder(left) + ", left by a backup that was cut short");

    if (Files().Exists(kSaveFile)) {
        ReadResult main = ReadSaveFile(kSaveFile);
        if (main.save) {
            state_.SaveData = std::make_shared<ww::SaveData>(std::move(*main.save));
            state_.fileWasRead_ = true;
            Repair();
        } else {
            Recover(main.error);
        }
    } else if (Files().Exists(kBackupFile)) {
        // A save that was there once (the backup is made from it) has gone: a crash while it was
        // being recovered, or a hand that removed it.
        Recover(std::nullopt);
    } else {
        ResetSave();
    }

    state_.WalletGO->text = std::to_string(state_.SaveData->Wallet());
}

void SaveDataController::Recover(const std::optional<std::string>& error) {
    // Nothing is removed here: the damaged file is copied aside and then replaced whole, so a
    // crash at any step leaves the files as they were or as they end. Only a file too large to
    // be a save is renamed aside; a crash right after that leaves no save, which the next start
    // takes from the backup or begins anew, as it would have with that file.
    std::string where;
    if (error) {
        Log("cannot read " + SavePath() + ": " + *error);
        std::optional<std::string> kept = KeepAside(kSaveFile);
        where = kept ? "The damaged file was kept as " + InDataFolder(*kept) + "."
                     : "The damaged file " + SavePath() +
                           " could not be set aside, so the game will not save until it is restarted.";
    } else {
        Log("there is no " + SavePath() + "; trying its backup");
    }
    ReadResult backup;
    if (Files().Exists(kBackupFile)) {
        backup = ReadSaveFile(kBackupFile);
        if (!backup.save) {
            Log("cannot read the backup " + InDataFolder(kBackupFile) + ": " + backup.error);
            if (std::optional<std::string> keptBackup = KeepAside(kBackupFile))
                where += std::string(where.empty() ? "" : " ") +
                         "Its backup could not be read and was kept as " + InDataFolder(*keptBackup) + ".";
        }
    }
    const std::string what = error ? "Your saved game could not be read" : "Your saved game was missing";
    const char* header = error ? "Save could not be read" : "Save was missing";
    if (backup.save) {
        Log("loaded the backup " + InDataFolder(kBackupFile));
        state_.SaveData = std::make_shared<ww::SaveData>(std::move(*backup.save));
        Repair();
        Save();
        Tell({header, what + ", so the game went back to your last good save. " + where, "Okay"});
    } else {
        ResetSave();
        // The player has played before (the tutorial began on the first start and was saved as
        // begun), and the tutorial's first notice would hide this one.
        state_.SaveData->IsNew = false;
        Save();
        Tell({header, what + ", so a new game has begun. " + where, "Okay"});
    }
}

void SaveDataController::Repair() {
    ww::SaveData& s = *state_.SaveData;
    // What older saves lack.
    if (!s.Incenses) s.Incenses = NewList<std::shared_ptr<Incense>>();
    if (!s.PromoTimers) s.PromoTimers = NewList<std::shared_ptr<PromoTimer>>();

    // A save whose records lack the encounter count reads 0 everywhere; every met animal has been
    // seen once. Only the first record tells.
    DropEmptyEntries(s.AnimalKnowledges, "AnimalKnowledges");
    if (s.AnimalKnowledges && s.AnimalKnowledges->Count() > 0 &&
        (*s.AnimalKnowledges)[0]->TimesEncountered == 0)
        for (const auto& k : *s.AnimalKnowledges)
            k->TimesEncountered = WrappingSum(k->TimesEncountered, 1);

    // What a damaged or hand-made save may lack, which the rest of the game relies on.
    if (!s.UnlockedDestinationIDs || s.UnlockedDestinationIDs->Count() == 0) {
        Log("the save names no unlocked destination; JapaneseForest is unlocked");
        if (!s.UnlockedDestinationIDs) s.UnlockedDestinationIDs = NewList<std::string>();
        s.AddDestination(DestinationID::JapaneseForest);
    }
    if (!Destination::FindDestinationByID(s.LastDestinationIDEnum())) {
        Log("the save's current destination \"" + s.LastDestinationID.value_or("") +
            "\" names no destination; starting at JapaneseForest");
        s.LastDestinationIDEnum(DestinationID::JapaneseForest);
    }
    if (!s.AnimalKnowledges) s.AnimalKnowledges = NewList<std::shared_ptr<AnimalKnowledge>>();
    if (!s.FoodsPlaced) s.FoodsPlaced = NewList<std::shared_ptr<FoodStatus>>();
    if (!s.DecorationsPlaced) s.DecorationsPlaced = DecorationStatus::GetDefaultStatuses();
    if (!s.Jobs) s.Jobs = std::make_shared<JobArray>();
    if (s.Jobs->size() < kJobSlots) s.Jobs->resize(kJobSlots);
    if (!s.Settings) s.Settings = DefaultSettings();
    DropEmptyEntries(s.FoodsPlaced, "FoodsPlaced");
    DropEmptyEntries(s.DecorationsPlaced, "DecorationsPlaced");
    DropEmptyEntries(s.Settings, "Settings");
    DropEmptyEntries(s.Incenses, "Incenses");
    DropEmptyEntries(s.PromoTimers, "PromoTimers");

    // Collections came later: make their records and pay the ones already complete.
    if (!s.CollectionStatuses) {
        s.CollectionStatuses = CollectionStatus::GetDefaultCollectionStatuses();
        if (events.collectionsAdded) events.collectionsAdded();
    }
    DropEmptyEntries(s.CollectionStatuses, "CollectionStatuses");
}

SaveDataController::OneSave::~OneSave() noexcept(false) {
    if (state_.heldBack_ == 0 || --state_.heldBack_ > 0 || !state_.saveAsked_) return;
    state_.saveAsked_ = false;
    if (std::uncaught_exceptions() == 0) Save();
}

void SaveDataController::Save() {
    if (!state_.SaveData) return;
    if (state_.heldBack_ > 0) {
        state_.saveAsked_ = true;
        return;
    }
    if (state_.savingBlocked_) {
        Log("not saving: the unreadable save at " + SavePath() + " must not be overwritten");
        return;
    }
    const std::vector<uint8_t> bytes = nrbf::WriteSaveData(*state_.SaveData);
    std::string error;
    // What the game writes it must be able to read back: a save the reader would refuse would be
    // refused at every later start, so it is kept from the disk and the last good one stays.
    try {
        (void)nrbf::ReadSaveData(bytes);
    } catch (const std::exception& e) {
        error = std::string("it would not read back: ") + e.what();
        Log("not saving " + SavePath() + ": " + error);
        TellWriteFailure();
        return;
    }
    // Once a session, before the file it was loaded from is first replaced.
    if (state_.fileWasRead_ && !state_.backupMade_ && !state_.backupBlocked_ && Files().Exists(kSaveFile)) {
        if (Files().Copy(kSaveFile, kBackupFile, &error))
            state_.backupMade_ = true;
        else
            Log("cannot keep a backup at " + InDataFolder(kBackupFile) + ": " + error);
    }
    if (Files().Write(kSaveFile, bytes, &error)) {
        state_.toldWriteFailure_ = false;
        return;
    }
    // The store's reason names the file it could not write (the linked one, for a link).
    Log(error.empty() ? "cannot write " + SavePath() : error);
    TellWriteFailure();
}

void SaveDataController::TellWriteFailure() {
    if (state_.toldWriteFailure_) return;
    state_.toldWriteFailure_ = true;
    // Plain words for the player: the file and the reason are in the log line before this.
    Tell({"Could not save",
          "Your latest progress could not be saved. Play on: the game will try again at its next save.",
          "Okay"});
}

ListPtr<std::shared_ptr<Setting>> SaveDataController::DefaultSettings() {
    if (events.defaultSettings) return events.defaultSettings();
    return NewList<std::shared_ptr<Setting>>();
}

void SaveDataController::ResetSave() {
    auto unlocked = std::make_shared<StringList>(StringList{ToString(DestinationID::JapaneseForest)});
    auto knowledges = NewList<std::shared_ptr<AnimalKnowledge>>();
    auto foods = NewList<std::shared_ptr<FoodStatus>>();
    auto jobs = std::make_shared<JobArray>(kJobSlots);
    auto settings = DefaultSettings();
    auto decorations = DecorationStatus::GetDefaultStatuses();
    state_.SaveData = std::make_shared<ww::SaveData>(unlocked, 500, knowledges, DestinationID::JapaneseForest,
                                                     foods, decorations, jobs, settings, true);
    if (events.gameReset) events.gameReset();
    Save();
}

int32_t SaveDataController::Wallet() {
    return state_.SaveData->Wallet();
}

void SaveDataController::Wallet(int32_t value) {
    state_.SaveData->Wallet(value);
    if (state_.WalletGO) state_.WalletGO->text = std::to_string(value);
    Save();
}

void SaveDataController::AddToWallet(int64_t amount) {
    Wallet(WrappingSum(Wallet(), amount));
}

std::optional<std::string> SaveDataController::KeepAside(const std::string& name) {
    const std::string base = name + ".unreadable-" + Stamp();
    // A file larger than any save (it was refused by its size) is moved aside whole: a copy of
    // gigabytes would cost the start-up seconds and as much disk again.
    const std::optional<std::uint64_t> size = Files().SizeOf(name);
    const bool move = size && *size > nrbf::kMaxFileBytes;
    for (int n = 1; n <= 100; ++n) {
        std::string target = n == 1 ? base : base + "-" + std::to_string(n);
        if (Files().Exists(target)) continue;
        std::string error;
        if (move ? Files().Rename(name, target, &error) : Files().Copy(name, target, &error)) {
            Log(std::string(move ? "moved" : "kept") + " the unreadable " + InDataFolder(name) + " as " +
                InDataFolder(target));
            return target;
        }
        Log("cannot keep " + InDataFolder(name) + " aside: " + error);
        break;
    }
    // What could not be kept must not be written over.
    if (name == kSaveFile)
        state_.savingBlocked_ = true;
    else
        state_.backupBlocked_ = true;
    return std::nullopt;
}

void SaveDataController::Tell(Notice notice) {
    state_.PendingNotice = std::move(notice);
    if (events.canTell && events.canTell()) SendPendingNotice();
}

void SaveDataController::SendPendingNotice() {
    if (!state_.PendingNotice) return;
    Notice notice = std::move(*state_.PendingNotice);
    state_.PendingNotice.reset();
    if (events.tell) events.tell(notice);
}

void SaveDataController::Reset() {
    state_ = {};
}

} // namespace ww
