#pragma once

// Turns pointer events (mouse or the first finger) into one engine touch per frame. A press and
// release within one frame still reach the engine as Began, then Ended on the next frame, so a
// quick click is never lost.

#include "view/input.hpp"

#include <deque>
#include <optional>

namespace ww::desktop {

class TouchTracker {
public:
    // Positions are engine screen pixels (origin lower-left).
    void Down(view::Vector2 position);
    void Move(view::Vector2 position);
    void Up(view::Vector2 position);
    void Cancel(); // focus lost or the window hidden while held

    // The touch of this frame, if any: queued phases first, then Stationary while held.
    std::optional<view::Touch> Sample();
    bool held() const { return held_; }

private:
    void Push(view::TouchPhase phase, view::Vector2 position);

    std::deque<view::Touch> pending_;
    bool held_ = false;
    view::Vector2 last_;
};

} // namespace ww::desktop
