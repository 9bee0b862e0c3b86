#include "platform/headless/scenario_runner.hpp"
#include "save/nrbf.hpp"
#include "save/save_data_controller.hpp"
#include "save/save_data_json.hpp"
#include "shell/game_boot.hpp"

#include <charconv>

// The script commands that need the game itself: the wallet, the save file, restarting, and the
// answers of the fake advert and purchase services.

namespace ww::platform {

namespace {

std::optional<view::PurchaseFailure> FailureNamed(const std::string& name) {
    if (name == "cancelled") return view::PurchaseFailure::UserCancelled;
    if (name == "declined") return view::PurchaseFailure::PaymentDeclined;
    if (name == "unavailable") return view::PurchaseFailure::ProductUnavailable;
    if (name == "unknown") return view::PurchaseFailure::Unknown;
    return std::nullopt;
}

} // namespace

void ScenarioRunner::RequireGame(const std::string& command) const {
    if (!gameLoaded_) throw CommandFailed(command + " needs the game; this run loaded one scene (--scene)");
}

void ScenarioRunner::GameCommand(const ScriptLine& line) {
    const std::vector<std::string> words = Words(line.rest);
    const std::string& c = line.command;
    if (c == "expect-wallet") {
        RequireGame("expect wallet");
        int32_t want = 0;
        const auto [ptr, ec] = std::from_chars(line.rest.data(), line.rest.data() + line.rest.size(), want);
        if (ec != std::errc() || ptr != line.rest.data() + line.rest.size())
            throw CommandFailed("wants a whole number of coins");
        if (!SaveDataController::state_.SaveData) throw CommandFailed("no saved game is loaded yet");
        const int32_t wallet = SaveDataController::Wallet();
        if (wallet != want)
            throw CommandFailed("the wallet holds " + std::to_string(wallet) + ", not " +
                                std::to_string(want));
    } else if (c == "dump-save") {
        // What is on disk, not what is in memory: a change the game forgot to save shows here.
        RequireGame("dump save");
        std::string error;
        const auto bytes = services_.files.Read(SaveDataController::kSaveFile, &error);
        if (!bytes) throw CommandFailed("no save file: " + error);
        SaveData save;
        try {
            save = nrbf::ReadSaveData(*bytes);
        } catch (const std::exception& e) {
            throw CommandFailed("the save file does not load: " + std::string(e.what()));
        }
        out_ << ToJson(save).dump(2, ' ', false, nlohmann::json::error_handler_t::replace) << "\n";
        out_.flush();
    } else if (c == "restart") {
        RequireGame("restart");
        if (!words.empty()) throw CommandFailed("takes no argument");
        // As after closing the app: every controller's state and every scene go, the save file
        // and the clock stay, and so do scheduled system notifications (the phone keeps those).
        ResetGame();
        engine_.reset();
        services_.adverts = view::FakeAdverts();
        services_.purchases = view::FakePurchases();
        NewEngine();
        BootGame(*engine_, options_.contentDir);
        engine_->StartPending();
    } else if (c == "ad") {
        RequireGame("ad");
        if (standIns_) throw CommandFailed("with --stand-ins the advert is on the screen: press its buttons");
        // Whether the service has an advert ready for the next press.
        if (words.size() == 1 && (words[0] == "unavailable" || words[0] == "available")) {
            services_.adverts.ready = words[0] == "available";
            return;
        }
        const std::pair<const char*, view::AdResult> results[] = {{"finished", view::AdResult::Finished},
                                                                  {"skipped", view::AdResult::Skipped},
                                                                  {"failed", view::AdResult::Failed}};
        for (const auto& [name, result] : results) {
            if (words.size() == 1 && words[0] == name) {
                if (!services_.adverts.Answer(result)) throw CommandFailed("no advert is showing");
                return;
            }
        }
        throw CommandFailed("wants finished, skipped, failed, unavailable or available");
    } else if (c == "purchase") {
        RequireGame("purchase");
        if (standIns_)
            throw CommandFailed("with --stand-ins the purchase sheet is on the screen: press its buttons");
        if (words.size() == 2 && words[0] == "deliver") {
            // The store may deliver another product than the one asked for, even one the game
            // does not sell.
            if (!services_.purchases.Deliver(words[1])) throw CommandFailed("no purchase is waiting");
        } else if (!words.empty() && words[0] == "setup-fails" && words.size() <= 2) {
            services_.purchases.FailSetup(words.size() == 2 ? words[1] : "PurchasingUnavailable");
        } else if (!words.empty() && words[0] == "fail" && words.size() <= 2) {
            const auto failure = words.size() == 2 ? FailureNamed(words[1]) : view::PurchaseFailure::Unknown;
            if (!failure) throw CommandFailed("a failure is cancelled, declined, unavailable or unknown");
            if (!services_.purchases.Fail(*failure)) throw CommandFailed("no purchase is waiting");
        } else {
            throw CommandFailed("wants deliver PRODUCT, fail [cancelled|declined|unavailable|unknown] or "
                                "setup-fails [REASON]");
        }
    }
}

} // namespace ww::platform
