/*
 * Keeps a list of the page's running voices in step with the engine's audio sources. Play turns a
 * clip name into a number and records the voice the page starts. Follow then compares each voice
 * with its source, stopping it or passing on a new volume. Samples come separately, through Make,
 * under the same clip number.
 */
#include "platform/web/web_audio.hpp"

#include "platform/web/page_calls.hpp"

#include <algorithm>

namespace ww::web {

namespace {

float VolumeOf(const view::AudioSource& s) {
    return s.mute ? 0.0f : std::clamp(s.volume, 0.0f, 1.0f);
}

} // namespace

WebAudio::WebAudio(std::vector<desktop::SoundDescription> sounds, view::Log* log)
    : sounds_(std::move(sounds)), log_(log) {}

int WebAudio::Clip(const std::string& name) {
    if (const auto found = numbered_.find(name); found != numbered_.end()) return found->second;
    const auto sound =
        std::find_if(sounds_.begin(), sounds_.end(), [&](const auto& s) { return s.name == name; });
    if (sound == sounds_.end()) return -1;
    // Nothing is recorded here, so a later Play of the name tries again.
    if (ww_audio_rate() <= 0) return -1; // no Web Audio: silent
    const int clip = int(clips_.size());
    // The number is the index: the third sound to get one is clip 2. The pointer holds because
    // sounds_ is not changed after construction.
    clips_.push_back(&*sound);
    numbered_.emplace(name, clip);
    return clip;
}

void WebAudio::Make(int clip) {
    if (clip < 0 || size_t(clip) >= clips_.size()) return;
    const int rate = ww_audio_rate();
    const std::vector<float> samples = desktop::Synthesise(*clips_[size_t(clip)], rate);
    ww_audio_clip(clip, samples.data(), int(samples.size()), rate);
}

void WebAudio::Play(const view::AudioSource& source) {
    const int clip = Clip(source.clip);
    if (clip < 0) {
        // insert reports true only for a new name, so each name is logged once.
        if (warned_.insert(source.clip).second && log_)
            log_->Write("sound \"" + source.clip + "\" is not in sounds.json; silent");
        return;
    }
    // A looping source restarts rather than doubling up.
    if (source.loop) Stop(source);
    const float volume = VolumeOf(source);
    const int id = ww_audio_play(clip, source.loop, volume);
    if (id > 0) voices_.push_back({&source, source.object(), source.clip, id, volume});
}

void WebAudio::Stop(const view::AudioSource& source) {
    std::erase_if(voices_, [&](const Voice& v) {
        if (v.source != &source) return false;
        ww_audio_stop(v.id);
        return true;
    });
}

void WebAudio::Follow() {
    std::erase_if(voices_, [](const Voice& v) { return !ww_audio_playing(v.id); });
    // Sources of unloaded scenes are gone without a Stop: looked up through their objects'
    // handles, not by a walk over every object each frame.
    std::erase_if(voices_, [&](Voice& v) {
        const view::Object* owner = v.owner.Get();
        const view::AudioSource* source = owner ? owner->Get<view::AudioSource>() : nullptr;
        // v.source may dangle, so it is only compared, never read. A lost owner gives null, which
        // differs from it and ends the test before source is dereferenced.
        if (source != v.source || !source->isPlaying() || source->clip != v.clip) {
            ww_audio_stop(v.id);
            return true;
        }
        const float volume = VolumeOf(*source);
        // Stores the new volume as it is sent: muting at 0.8 sends 0 once.
        if (volume != v.volume) ww_audio_volume(v.id, v.volume = volume);
        return false;
    });
}

void WebAudio::SetPaused(bool paused) {
    ww_audio_pause(paused);
}

} // namespace ww::web
