#include "scenery/scenery_screen.hpp"

#include "view/engine.hpp"

namespace ww {

view::Vector2 ScreenSize() {
    const view::Screen& screen = view::Current().screen();
    return {static_cast<float>(screen.width), static_cast<float>(screen.height)};
}

float RandomBetween(float a, float b) {
    return a + view::Current().services().random->Value() * (b - a);
}

float FrameSeconds() {
    return static_cast<float>(view::Current().deltaTime());
}

} // namespace ww
