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

struct InputState {
    std::vector<Touch> touches; // this frame's
    bool backKey = false;       // held down this frame; counts in every frame it is held
};

} // namespace ww::view
