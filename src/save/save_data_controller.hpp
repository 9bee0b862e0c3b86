#pragma once

// Holds the one saved game in memory, loads it at start-up (repairing what older saves lack), writes
// it whole after every change that matters, and keeps the wallet on screen.
//
// The file is written safely: the store writes a temporary file and renames it into place, and the
// good save a session started from is kept as "wldw.wnd.bak" at its first save (once a session, so
// that each save costs one flushed write, and so that a bad write cannot replace the backup too). A
// save file that cannot be read is never overwritten before a copy of it is kept as
// "wldw.wnd.unreadable-YYYYMMDD-HHMMSS"; then the backup, or only when there is none that reads a new
// game, replaces it. A missing save with a backup beside it is recovered from the backup too. The
// player is told (SendPendingNotice) and the reason goes to the debug log.

#include "save/save_data.hpp"
#include "view/text.hpp"

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>

namespace ww {

// A notice for the player that Load or Save could not show yet.
struct SaveNotice {
    std::string header;
    std::string body;
    std::string button;
};

// Everything SaveDataController holds, with its value before start-up; its Reset() assigns a fresh one.
struct SaveDataControllerState {
    // The saved game; set by Load or ResetSave.
    std::shared_ptr<ww::SaveData> SaveData;
    // The text of "Money/Canvas/wallet".
    view::Text* WalletGO = nullptr;
    // Shown by SendPendingNotice once the notices are set up.
    std::optional<SaveNotice> PendingNotice;
    // The save file was read at start-up: it is the backup of this session, made at its first save.
    bool fileWasRead_ = false;
    bool backupMade_ = false;
    // An unreadable save could not be moved aside: it must not be overwritten, so nothing is saved.
    bool savingBlocked_ = false;
    // Likewise for an unreadable backup: no new backup is made over it.
    bool backupBlocked_ = false;
    // A failed write has been told to the player; not again until a write succeeds.
    bool toldWriteFailure_ = false;
    // How many OneSave are alive, and whether a save was asked for meanwhile.
    int heldBack_ = 0;
    bool saveAsked_ = false;
};

class SaveDataController {
public:
    static constexpr const char* kSaveFile = "wldw.wnd";
    static constexpr const char* kBackupFile = "wldw.wnd.bak";

    using State = SaveDataControllerState;
    static inline State state_;

    // Start-up: finds the wallet text, reads (or, failing that, recovers or creates) the saved game,
    // repairs it, shows the wallet.
    static void Load();
    // Writes the saved game whole. A failed write is logged and told to the player once; the game
    // goes on and the next save tries again.
    static void Save();
    // A new saved game, saved. Redraws nothing: its callers do.
    static void ResetSave();

    // While one of these lives, saves are held back; when the outermost ends, the game is saved
    // once if any save was asked for. An action (a purchase, a reward, a visit with its jobs and
    // collections) so reaches the disk as one save of its finished state, never half-done. An
    // action left by an exception is not saved.
    class OneSave {
    public:
        OneSave() { ++state_.heldBack_; }
        ~OneSave() noexcept(false); // the save may fail like any other
        OneSave(const OneSave&) = delete;
        OneSave& operator=(const OneSave&) = delete;
    };

    static int32_t Wallet();
    // Sets the wallet, redraws it and saves, even when the value is the same.
    static void Wallet(int32_t value);
    // Adds to the wallet (a price as a negative amount), then as Wallet(value). The sum wraps as
    // 32-bit two's complement, as the original game's arithmetic does, so a save with a wallet near
    // the limit cannot overflow.
    static void AddToWallet(int64_t amount);

    // Persistent data folder + "/wldw.wnd", for messages.
    static std::string SavePath();

    // A notice for the player that Load or Save could not show yet (the notices are set up after the
    // saved game is loaded). The shell calls SendPendingNotice once the notices are initialised.
    using Notice = SaveNotice;
    static void SendPendingNotice();

    // What the saved game asks of the game above it, which the shell connects
    // (ConnectSaveEvents): the save library calls no controller itself. Wiring, not state: Reset
    // keeps it.
    struct Events {
        // A new game's settings records; the settings take them as their own values too.
        std::function<ListPtr<std::shared_ptr<Setting>>()> defaultSettings;
        // ResetSave has made the new game, before it saves it: the job board fills it.
        std::function<void()> gameReset;
        // A save older than collections got their records: the ones already complete are paid.
        std::function<void()> collectionsAdded;
        // Whether a notice can be shown yet, and showing one.
        std::function<bool()> canTell;
        std::function<void(const Notice&)> tell;
    };
    static inline Events events;

    // Back to before start-up.
    static void Reset();

private:
    static ListPtr<std::shared_ptr<Setting>> DefaultSettings();
    // The save file could not be read (why: `error`) or is missing (no error): a copy of it is kept
    // aside, then the backup or else a new game replaces it.
    static void Recover(const std::optional<std::string>& error);
    // Fills what an older or damaged save lacks, so that the rest of the game finds every list.
    static void Repair();
    // A file that could not be read is copied aside under a new name (moved, when it is too large
    // to be a save); nothing when that fails.
    static std::optional<std::string> KeepAside(const std::string& name);
    static void Tell(Notice notice);
    // A save that did not reach the disk: told once until a save succeeds again, in the game's
    // words (the log has the file and the reason).
    static void TellWriteFailure();
};

} // namespace ww
