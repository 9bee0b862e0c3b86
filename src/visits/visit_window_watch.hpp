#pragma once

// While the game is in front, a food's visit window opening or closing is judged when it happens,
// as a return from the background would judge it, rather than only at the next load or resume.

#include "save/save_data.hpp"

#include <memory>

namespace ww {

// Where a placed food stands: too fresh for a visit, in the visit window, or gone to waste.
enum class VisitPhase { Waiting, Window, Expired };

VisitPhase PhaseOf(view::TimeSpan sincePlacement);

// Everything VisitWindowWatch holds, with its value before start-up: nothing judged yet.
struct VisitWindowWatchState {
    std::shared_ptr<FoodStatus> judged;     // the food last judged
    VisitPhase phase = VisitPhase::Waiting; // the phase it was judged in
};

class VisitWindowWatch {
public:
    using State = VisitWindowWatchState;
    static inline State state_;

    // Once a frame while a destination is on screen and the app is in front: runs the visit check
    // when the food's phase has moved on since it was last judged, unless a menu, a notice or the
    // tutorial covers the main screen (then it waits until the player is back).
    static void Step();
    // The visit check has just judged the current food.
    static void Judged();
    static void Reset() { state_ = {}; }
};

} // namespace ww
