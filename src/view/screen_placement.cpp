/*
 * Fits a portrait screen into a window and expresses the window's safe area in that screen's
 * pixels. PlaceScreen narrows or shortens the window to the allowed proportions and centres the
 * result; InsetsOf then reads edge distances from the screen.
 */
#include "view/screen_placement.hpp"

#include <algorithm>
#include <cmath>

namespace ww::view {

ScreenPlacement PlaceScreen(int windowWidth, int windowHeight, std::optional<Rect> windowSafeArea) {
    const float w = float(std::max(windowWidth, 1)), h = float(std::max(windowHeight, 1));
    float width = w, height = h;
    // At most one side shrinks: a 1920 by 1080 window gives a width of 810 starting at x 555.
    if (w > h * kWidestScreen)
        width = std::round(h * kWidestScreen);
    else if (w < h * kNarrowestScreen)
        height = std::round(w / kNarrowestScreen);
    ScreenPlacement placed;
    // Whole pixels, so that the game's pixels are the window's.
    placed.area = {std::floor((w - width) / 2), std::floor((h - height) / 2), width, height};
    placed.screen.width = int(width);
    placed.screen.height = int(height);
    const Rect safe = windowSafeArea.value_or(Rect{0, 0, w, h});
    const float left = std::clamp(safe.x - placed.area.x, 0.0f, width);
    const float bottom = std::clamp(safe.y - placed.area.y, 0.0f, height);
    // Clamping from `left` keeps the width from going negative when the safe area misses the
    // screen.
    const float right = std::clamp(safe.xMax() - placed.area.x, left, width);
    const float top = std::clamp(safe.yMax() - placed.area.y, bottom, height);
    placed.screen.safeArea = {left, bottom, right - left, top - bottom};
    return placed;
}

SafeInsets InsetsOf(const Screen& screen) {
    const Rect& safe = screen.safeArea;
    return {safe.x, float(screen.width) - safe.xMax(), float(screen.height) - safe.yMax(), safe.y};
}

} // namespace ww::view
