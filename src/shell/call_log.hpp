// A record of the calls the start-up and destination-loaded sequences make, so tests can check
// their order. Off unless a test turns it on; recording costs nothing then.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace ww {

// Everything CallLog holds, with its value before start-up: off and empty.
struct CallLogState {
    bool enabled = false;
    std::vector<std::string> entries;
};

class CallLog {
public:
    using State = CallLogState;
    static inline State state_;

    static void Enable(bool on) { state_.enabled = on; }
    static bool Enabled() { return state_.enabled; }
    static void Record(std::string_view call) {
        if (state_.enabled) state_.entries.emplace_back(call);
    }
    static const std::vector<std::string>& Entries() { return state_.entries; }
    static void Clear() { state_.entries.clear(); }
    // Off and empty, as the game resets it: a test turns it on again after ResetGame.
    static void Reset() { state_ = {}; }
};

} // namespace ww
