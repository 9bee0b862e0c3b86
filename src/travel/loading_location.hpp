// The loading screen's destination-name label. Class-level, so that start-up and travelling can
// name the destination about to appear.
#pragma once

#include "view/behaviour.hpp"
#include "view/text.hpp"

#include <optional>
#include <string>

namespace ww {

// Everything LoadingLocation holds, with its value before start-up; its Reset() assigns a fresh one.
struct LoadingLocationState {
    view::Handle<view::Object> rt;
    view::Handle<view::Text> text;
    std::optional<std::string> pendingName_;
};

class LoadingLocation : public view::BehaviourT<LoadingLocation> {
public:
    using State = LoadingLocationState;
    static inline State state_;
    void Start() override;
    void OnScreenChanged() override { Start(); } // laid out again from the new size

    // Sets the label's text. A name given before the label has started is kept and shown when it does.
    static void UpdateLoadingLocation(const std::string& pLocationName);
    static void Reset();

private:
};

} // namespace ww
