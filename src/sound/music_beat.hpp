// The music beat: a two-phase clock flipping once per beat of the current destination's music,
// which the scrapbook's stickers sway to. It restarts with the first phase at every destination load.
#pragma once

#include "catalogue/ids.hpp"
#include "view/behaviour.hpp"

namespace ww {

// Everything MusicBeat holds, with its value before start-up; its Reset() assigns a fresh one.
struct MusicBeatState {
    float MusicBPM = 60.0f;
    // The current phase: true in the first, false in the second (and before the first load).
    bool IsFirstFrame = false;
};

class MusicBeat {
public:
    using State = MusicBeatState;
    static inline State state_;

    // Starts the beat again in its first phase at `destination`'s tempo. Its flips are timed
    // calls of `clock`, so they end with it.
    static void Restart(view::Behaviour& clock, DestinationID destination);
    static double BeatSeconds() { return 60.0 / double(state_.MusicBPM); }

    static void Reset() { state_ = {}; }

private:
    static void FirstPhase(view::Behaviour& clock);
    static void SecondPhase(view::Behaviour& clock);
};

} // namespace ww
