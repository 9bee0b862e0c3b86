#pragma once

// Input as the back end samples it at the start of a frame.

#include "view/geometry.hpp"

#include <vector>

namespace ww::view {

enum class TouchPhase { Began, Moved, Stationary, Ended, Canceled };

struct Touch {
    int fingerId = 0;
    TouchPhase phase = TouchPhase::Began;
    Vector2 position; // screen pixels, origin lower-left
};

// Keys that move the focus ring over what can be pressed, in reading order, and press what it
// is on (Tab, Shift+Tab, the arrows, Enter or Space). Escape is the back key.
enum class FocusKey { Next, Previous, Left, Right, Up, Down, Press };

struct InputState {
    std::vector<Touch> touches; // this frame's
    bool backKey = false;       // held down this frame; counts in every frame it is held
    std::vector<FocusKey> keys; // pressed this frame, in order
};

} // namespace ww::view
