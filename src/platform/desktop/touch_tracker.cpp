/*
 * Queues pointer changes as touches and hands out one for each Sample call, oldest first. held_
 * guards the order: Down is ignored while it is set, and Move, Up and Cancel while it is not.
 * last_ keeps the latest position for Canceled and Stationary touches, which bring none of their
 * own.
 */
#include "platform/desktop/touch_tracker.hpp"

namespace ww::desktop {

void TouchTracker::Push(view::TouchPhase phase, view::Vector2 position) {
    // Several moves in one frame are one move to the latest position.
    if (phase == view::TouchPhase::Moved && !pending_.empty() &&
        pending_.back().phase == view::TouchPhase::Moved) {
        // Merging with the newest entry alone keeps the order of phases: a move after a Began
        // still gets its own entry.
        pending_.back().position = position;
    } else {
        pending_.push_back({0, phase, position});
    }
    last_ = position;
}

void TouchTracker::Down(view::Vector2 position) {
    if (held_) return; // a second button or finger while the first is down
    held_ = true;
    Push(view::TouchPhase::Began, position);
}

void TouchTracker::Move(view::Vector2 position) {
    if (!held_ || position == last_) return;
    Push(view::TouchPhase::Moved, position);
}

void TouchTracker::Up(view::Vector2 position) {
    if (!held_) return;
    held_ = false;
    Push(view::TouchPhase::Ended, position);
}

void TouchTracker::Cancel() {
    if (!held_) return;
    held_ = false;
    Push(view::TouchPhase::Canceled, last_);
}

std::optional<view::Touch> TouchTracker::Sample() {
    if (!pending_.empty()) {
        const view::Touch touch = pending_.front();
        pending_.pop_front();
        return touch;
    }
    if (held_) return view::Touch{0, view::TouchPhase::Stationary, last_};
    return std::nullopt;
}

} // namespace ww::desktop
