#pragma once

// A sound an object can play. The back end hears Play/Stop through the engine's audio service
// and follows `mute` every frame, so muting a looping tune silences it at once.

#include "view/component.hpp"

#include <string>

namespace ww::view {

class AudioSource : public ComponentT<AudioSource> {
public:
    ComponentKind kind() const override { return ComponentKind::AudioSource; }
    std::string clip; // a sound name of the content ("Kaching", "BOP", "Music-JapaneseForest")
    bool loop = false;
    bool mute = false;
    bool playOnAwake = false;
    float volume = 1;

    void Play();
    void Stop();
    bool isPlaying() const { return playing_; }
    int playCount() const { return playCount_; } // for tests: how often Play() ran

private:
    bool playing_ = false;
    int playCount_ = 0;
};

} // namespace ww::view
