#pragma once

// Incense burning at destinations: the saved records, the questions visitor selection asks of
// them, and the two indicators near the wallet.

#include "catalogue/ids.hpp"
#include "save/save_data.hpp"
#include "view/view_contract.hpp"

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace ww {

namespace view {
class Object;
}

// Everything IncenseController holds, with its value before start-up; its Reset() assigns a fresh one.
struct IncenseControllerState {
    view::Handle<view::Object> ExoticIncenseIndicator;
    view::Handle<view::Object> SweetIncenseIndicator;
    view::Handle<view::Object> Wallet; // "Money/Canvas"
};

class IncenseController {
public:
    using State = IncenseControllerState;
    static inline State state_;
    // Minutes an incense burns; the same for every record and not saved with it.
    static constexpr int Duration = 45;

    // Coins the shop asks for one incense.
    static constexpr int Price = 1500;

    // The two indicators, each optional, and the wallet they hang below.
    static view::ViewContract Contract();

    // SaveData.Incenses itself, every destination's records in the order they were lit.
    static List<std::shared_ptr<Incense>>& Incenses();
    // Replaces the saved list and saves.
    static void Incenses(ListPtr<std::shared_ptr<Incense>> list);

    static bool IsType(const Incense& incense, IncenseType type) { return incense.IncenseType == type; }
    // Burnt out once Duration minutes have passed since it was lit.
    static bool IsExpired(const Incense& incense);

    // Without a destination these mean the current one. Expired records still count until
    // CheckIncenses removes them.
    static std::vector<std::shared_ptr<Incense>> GetIncensesForDestination();
    static std::vector<std::shared_ptr<Incense>> GetIncensesForDestination(DestinationID destination);
    static bool HasIncense(IncenseType type);
    static bool HasIncense(IncenseType type, DestinationID destination);
    static std::shared_ptr<Incense> GetIncense(IncenseType type);
    static std::shared_ptr<Incense> GetIncense(IncenseType type, DestinationID destination);

    // Time left to burn as "mm:ss", fractions of a second dropped; hours are not shown.
    static std::string GetRemainingTimeFormatted(const Incense& incense);

    // The shop's incense button: charges Price for one of that kind here, or says why not.
    static void BuyIncense(IncenseType type);

    // A promotion's incense: one of that kind, lit now, for the current destination unless one
    // burns there already; then the shop's and the store's buttons and the indicator follow.
    // Does not save. False when one burns already.
    static bool AddIncense(IncenseType type);

    // A collection's incense reward: one incense of that kind, lit now, at every unlocked destination
    // that has none of that kind; then the shop's and the store's buttons and the indicator follow.
    // Does not save (the collection update that calls it does). False on failure.
    static bool AddGlobalIncense(IncenseType type);

    // Start-up: places the indicators below the wallet and hides them.
    static void InitIncenses();
    // The indicators below the wallet.
    static void LayOutIncenses();
    // Removes burnt-out incense here, then shows the indicator of each kind still burning here.
    static void ShowIncenses();
    // Removes the first expired record of each kind at the current destination and hides the
    // indicator of a kind left without one; does not save.
    static void CheckIncenses();

    static void Reset();

    // What the incense tells the screens above it, which the shell connects
    // (ConnectSubsystemEvents). Wiring, not state: Reset keeps it.
    struct Events {
        // An incense was added or burnt out here: the shop's incense buttons and the store's
        // offers follow.
        std::function<void()> incensesChanged;
    };
    static inline Events events;
};

} // namespace ww
