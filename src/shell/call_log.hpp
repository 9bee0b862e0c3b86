// A record of the calls the start-up and destination-loaded sequences make, so tests can check
// their order. Off unless a test turns it on; recording costs nothing then.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace ww {

class CallLog {
public:
    static void Enable(bool on) { enabled_ = on; }
    static bool Enabled() { return enabled_; }
    static void Record(std::string_view call) {
        if (enabled_) entries_.emplace_back(call);
    }
    static const std::vector<std::string>& Entries() { return entries_; }
    static void Clear() { entries_.clear(); }
    // Off and empty.
    static void Reset() {
        enabled_ = false;
        entries_.clear();
    }

private:
    static inline bool enabled_ = false;
    static inline std::vector<std::string> entries_;
};

} // namespace ww
