#pragma once

// What an Animator's clip does to its object's drawing at a moment of its state. A clip is a list
// of motions joined by ", ", each a name and its numbers (seconds, then shares of the object's own
// size): "breathe P A" (taller and narrower by A, from the feet, every P seconds), "bob P A" (up
// by A of its height and back), "hop P A" (a quick hop of A at the start of every P), "sway P A"
// (side to side by A of its width), "turn P" (faces the other way every P seconds), "drift P D
// [S]" (moves D widths to the right over P seconds, then starts over; S shifts the start, 0..1),
// "fall P D A [S]" (falls D heights over P seconds swaying by A), "pulse P A" (grows by A from its
// centre and back), "pop-in D" (grows from nothing in D seconds), "fade-out D", "tilt-left",
// "tilt-right" (a lean), "then STATE T" (after T seconds in this state the animator plays STATE,
// as an authored transition does; a state played again every frame never gets there). "" holds
// the object still as laid out.

#include "view/geometry.hpp"

#include <string>
#include <string_view>

namespace ww::view {

struct Pose {
    float dx = 0, dy = 0;    // shares of the object's width and height
    float sx = 1, sy = 1;    // scale about (px, py), shares of its rectangle
    float px = 0.5f, py = 0; // from the feet unless a motion says otherwise
    float alpha = 1;
    bool flip = false;
    bool Still() const { return dx == 0 && dy == 0 && sx == 1 && sy == 1 && alpha == 1 && !flip; }
};

// The pose of a clip `t` seconds into its state; unknown motions hold still.
Pose EvaluateClip(std::string_view clip, double t);

// The state a clip moves on to and after how long; false if it stays.
bool ClipTransition(std::string_view clip, std::string& state, double& after);

// Whether every motion of a clip is known and has its numbers; says why not in `error`.
bool CheckClip(std::string_view clip, std::string* error);

// A drawn-rectangle mapping: x' = ax·x + bx, y' = ay·y + by, with a flip and an opacity.
struct DrawMap {
    float ax = 1, bx = 0, ay = 1, by = 0;
    float alpha = 1;
    bool flip = false;
    Rect Apply(const Rect& r) const { return {ax * r.x + bx, ay * r.y + by, ax * r.width, ay * r.height}; }
    bool Identity() const { return ax == 1 && bx == 0 && ay == 1 && by == 0 && alpha == 1 && !flip; }
    // This map after a pose of an object laid out at `laid`.
    DrawMap Then(const Pose& pose, const Rect& laid) const;
};

} // namespace ww::view
