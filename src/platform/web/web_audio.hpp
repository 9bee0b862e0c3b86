#pragma once

// The engine's sounds through Web Audio: Play starts a voice of a sound of sounds.json (looping for
// a looping source), and Follow() makes every voice obey its source's mute flag each frame and
// stops the ones whose source is gone. The page's audio context starts at the first touch, as
// browsers require; what plays before then is heard from that moment. A sound is synthesised
// when the page asks for it (Make), once it has a context to play it: not in the start's frames.

#include "platform/desktop/sound_synth.hpp"
#include "view/audio_source.hpp"
#include "view/engine.hpp"
#include "view/handle.hpp"

#include <map>
#include <set>
#include <string>
#include <vector>

namespace ww::web {

class WebAudio : public view::Audio {
public:
    WebAudio(std::vector<desktop::SoundDescription> sounds, view::Log* log);

    void Play(const view::AudioSource& source) override;
    void Stop(const view::AudioSource& source) override;
    // Once per frame, after the engine's frame.
    void Follow();
    void SetPaused(bool paused);
    // Synthesises clip `clip` (a number Play gave the page) and hands it to the page.
    void Make(int clip);

private:
    struct Voice {
        const view::AudioSource* source = nullptr;
        view::Handle<view::Object> owner; // names nothing once its scene is unloaded
        std::string clip;
        int id = 0;
        float volume = -1;
    };
    // The page's clip number of a sound; -1 for a sound not described.
    int Clip(const std::string& name);

    std::vector<desktop::SoundDescription> sounds_;
    std::map<std::string, int, std::less<>> numbered_;
    std::vector<const desktop::SoundDescription*> clips_; // by clip number
    view::Log* log_;
    std::vector<Voice> voices_;
    std::set<std::string> warned_;
};

} // namespace ww::web
