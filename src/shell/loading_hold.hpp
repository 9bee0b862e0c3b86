// The loading screen stays up a moment after a destination has loaded, so that its hint can be
// read and its plane and clouds are seen moving; a tap after the first half-second skips the rest.
#pragma once

namespace ww::view {
class Object;
}

namespace ww {

class LoadingHold {
public:
    static constexpr double kShortest = 1.5;       // seconds shown after the scene has loaded
    static constexpr double kSkippableAfter = 0.5; // a tap before this is taken for a stray one

    // The destination has loaded: the hold starts now.
    static void Begin();
    // Once a frame: hides `loading` when the hold is over or a tap skips it.
    static void Step(view::Object* loading);
    static bool IsHolding() { return loadedAt_ >= 0; }
    static void Reset() { loadedAt_ = -1; }

private:
    static inline double loadedAt_ = -1;
};

} // namespace ww
