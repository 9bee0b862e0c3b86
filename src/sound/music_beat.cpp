/*
 * Two phases keep scheduling each other through the clock, one beat apart, until a restart cancels
 * the pending call.
 */
#include "sound/music_beat.hpp"

namespace ww {

namespace {

float TempoOf(DestinationID destination) {
    return destination == DestinationID::NamibianSafari ? 100.0f : 60.0f;
}

} // namespace

void MusicBeat::Restart(view::Behaviour& clock, DestinationID destination) {
    // Either call may be pending; one left over would run a second chain.
    clock.CancelInvoke("ScrapbookSticker1");
    clock.CancelInvoke("ScrapbookSticker2");
    // Set before FirstPhase, which takes its delay from it: 100 gives 0.6 seconds.
    state_.MusicBPM = TempoOf(destination);
    FirstPhase(clock);
}

void MusicBeat::FirstPhase(view::Behaviour& clock) {
    state_.IsFirstFrame = true;
    clock.Invoke("ScrapbookSticker2", BeatSeconds(), [&clock] { SecondPhase(clock); });
}

void MusicBeat::SecondPhase(view::Behaviour& clock) {
    state_.IsFirstFrame = false;
    clock.Invoke("ScrapbookSticker1", BeatSeconds(), [&clock] { FirstPhase(clock); });
}

} // namespace ww
