#pragma once

// The game is a portrait phone game: in a window or page of any shape its screen is a portrait
// area (width to height between 9:21 and 3:4) centred in it. Every back end places the screen
// with this, draws the margins around it, and maps touches into it.

#include "view/geometry.hpp"
#include "view/screen.hpp"

#include <optional>

namespace ww::view {

inline constexpr float kNarrowestScreen = 9.0f / 21.0f; // width / height
inline constexpr float kWidestScreen = 3.0f / 4.0f;

struct ScreenPlacement {
    Screen screen; // what the game sees: its size and safe area, in its own pixels
    Rect area;     // where that screen lies in the window (window pixels, origin lower-left)
};

// `windowSafeArea` is in window pixels, origin lower-left; none: the whole window is safe.
ScreenPlacement PlaceScreen(int windowWidth, int windowHeight, std::optional<Rect> windowSafeArea = {});

// A point of the window (origin lower-left) in the game screen's pixels.
inline Vector2 WindowToScreen(const ScreenPlacement& placement, Vector2 windowPoint) {
    return {windowPoint.x - placement.area.x, windowPoint.y - placement.area.y};
}

// The safe area's insets from the screen's edges. The safe area's y is its distance from the
// screen's bottom (the origin is the lower-left corner); the top inset is what lies above it.
struct SafeInsets {
    float left = 0;
    float right = 0;
    float top = 0;
    float bottom = 0;
};
SafeInsets InsetsOf(const Screen& screen);

} // namespace ww::view
