/*
 * Keeps a source's own playing flag and play count, and passes starts and stops on when an audio
 * service exists.
 */
#include "view/audio_source.hpp"

#include "view/engine.hpp"

namespace ww::view {

void AudioSource::Play() {
    playing_ = true;
    ++playCount_;
    if (HasCurrent())
        if (Audio* audio = Current().services().audio) audio->Play(*this);
}

void AudioSource::Stop() {
    if (!playing_) return;
    playing_ = false;
    if (HasCurrent())
        if (Audio* audio = Current().services().audio) audio->Stop(*this);
}

} // namespace ww::view
