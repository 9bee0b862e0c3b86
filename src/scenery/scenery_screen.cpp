#include "scenery/scenery_screen.hpp"

#include "view/engine.hpp"

#include <random>

namespace ww {

view::Vector2 ScreenSize() {
    const view::Screen& screen = view::Current().screen();
    return {static_cast<float>(screen.width), static_cast<float>(screen.height)};
}

float RandomBetween(float a, float b) {
    view::Random* shared = view::Current().services().random;
    float unit = 0;
    if (shared) {
        unit = shared->Value();
    } else {
        // An engine set up without a generator (a content check) still gets moving scenery.
        static std::minstd_rand own;
        unit = std::uniform_real_distribution<float>(0, 1)(own);
    }
    return a + unit * (b - a);
}

float FrameSeconds() {
    return static_cast<float>(view::Current().deltaTime());
}

} // namespace ww
