// The loading screen stays up a moment after a destination has loaded, so that its hint can be
// read and its plane and clouds are seen moving; a tap after the first half-second skips the rest.
#pragma once

namespace ww::view {
class Object;
}

namespace ww {

// Everything LoadingHold holds, with its value before start-up: no hold.
struct LoadingHoldState {
    double loadedAt = -1; // the engine's time the destination loaded at, while holding
};

class LoadingHold {
public:
    using State = LoadingHoldState;
    static inline State state_;

    static constexpr double kShortest = 1.5;       // seconds shown after the scene has loaded
    static constexpr double kSkippableAfter = 0.5; // a tap before this is taken for a stray one

    // The destination has loaded: the hold starts now.
    static void Begin();
    // Once a frame: hides `loading` when the hold is over or a tap skips it.
    static void Step(view::Object* loading);
    static bool IsHolding() { return state_.loadedAt >= 0; }
    static void Reset() { state_ = {}; }
};

} // namespace ww
