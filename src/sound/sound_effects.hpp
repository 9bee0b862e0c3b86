// Interface sounds: objects tagged "Sound-Effect", found once at start-up and played by name;
// those of arrivals made under the loading screen wait until it lifts.
#pragma once

#include "view/audio_source.hpp"
#include "view/object.hpp"

#include <string>
#include <vector>

namespace ww {

// Everything SoundEffects holds, with its value before start-up; its Reset() assigns a fresh one.
struct SoundEffectsState {
    std::vector<view::Handle<view::Object>> Effects;
    // Sounds of arrivals made while the loading screen was up, heard when it lifts.
    std::vector<view::Handle<view::AudioSource>> HeldSounds;
};

class SoundEffects {
public:
    using State = SoundEffectsState;
    static inline State state_;

    // Every shown object of the scenes tagged "Sound-Effect".
    static void FindEffects();
    // Played by object name; a muted sound still plays, unheard.
    static void PlaySFX(const std::string& pName);
    static void MuteSFX(bool mute);
    // An arrival (an animal, a new animal, a job done, a collection completed) is heard when the
    // player sees it: a sound played while the loading screen is up waits (once) until it lifts;
    // otherwise it plays at once.
    static void PlayArrivalSFX(const std::string& pName);
    static void PlayWhenSeen(view::AudioSource& source);
    // The loading screen has lifted: the sounds held behind it are heard.
    static void PlayHeldSounds();

    static void Reset() { state_ = {}; }
};

} // namespace ww
