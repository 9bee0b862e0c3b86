/*
 * Plays the engine's audio sources on 16 mixer channels, with channels_ recording which source and
 * clip each one carries. Play finds or makes the sound's chunk, starts it and writes the record;
 * Follow, run once a frame, clears finished channels, halts those whose source is gone, stopped or
 * on another clip, and updates the volumes. The audio thread passes the mixed output through
 * limiter_ by way of Limit. If the device cannot be opened, open_ stays false and Play, Follow and
 * SetPaused return at once.
 */
#include "platform/desktop/mixer_audio.hpp"

#include "platform/desktop/quiet_stderr.hpp"

#include <SDL.h>
#include <algorithm>
#include <cmath>
#include <unordered_set>

namespace ww::desktop {

namespace {
constexpr int kRate = 44100;
constexpr int kChannels = 16;
} // namespace

MixerAudio::MixerAudio(std::vector<SoundDescription> sounds, view::Log* log)
    : log_(log), sounds_(std::move(sounds)), limiter_(kRate) {
    std::string failed;
    {
        // The inner block ends the silence before Note is called below.
        const QuietStderr quiet;
        if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
            failed = SDL_GetError();
        } else if (Mix_OpenAudioDevice(kRate, AUDIO_S16SYS, 2, 1024, nullptr, 0) != 0) {
            // No format changes allowed: SDL converts, so the clips below match the device.
            failed = Mix_GetError();
            SDL_QuitSubSystem(SDL_INIT_AUDIO);
        }
    }
    if (!failed.empty()) {
        Note("no sound device here: the game plays silently (" + failed + ")");
        return;
    }
    open_ = true;
    Mix_AllocateChannels(kChannels);
    channels_.resize(kChannels);
    // Comes last, as the audio thread may call Limit with this object from here on.
    Mix_SetPostMix(&MixerAudio::Limit, this);
}

Mix_Chunk* MixerAudio::ChunkOf(const std::string& name) {
    if (const auto made = clips_.find(name); made != clips_.end()) return made->second.chunk.get();
    const auto sound =
        std::find_if(sounds_.begin(), sounds_.end(), [&](const auto& s) { return s.name == name; });
    if (sound == sounds_.end()) return nullptr;
    const std::vector<float> mono = Synthesise(*sound, kRate);
    // Map entries stay where they are when others are added, so the chunk's pointer into samples
    // stays good while the clip is kept.
    Clip& clip = clips_[name];
    clip.samples.resize(mono.size() * 2);
    // Each mono sample goes to both left and right at half level: 0.5 becomes 8192. The limiter
    // divides by the same kHeadroom to restore the level.
    for (size_t i = 0; i < mono.size(); ++i)
        clip.samples[2 * i] = clip.samples[2 * i + 1] =
            int16_t(std::lround(std::clamp(mono[i], -1.0f, 1.0f) * MixLimiter::kHeadroom * 32767));
    clip.chunk.reset(Mix_QuickLoad_RAW(reinterpret_cast<Uint8*>(clip.samples.data()),
                                       Uint32(clip.samples.size() * sizeof(int16_t))));
    return clip.chunk.get();
}

// On the audio thread, with the mixed output of every channel: the device's 16-bit stereo.
void MixerAudio::Limit(void* self, Uint8* stream, int bytes) {
    // A stereo frame is four bytes, so a buffer of 4096 bytes holds 1024 frames.
    static_cast<MixerAudio*>(self)->limiter_.Process(reinterpret_cast<int16_t*>(stream),
                                                     size_t(bytes) / (2 * sizeof(int16_t)), 2);
}

MixerAudio::~MixerAudio() {
    if (!open_) return;
    // Channels are halted before their chunks are freed, and the post-mix callback is removed
    // before the limiter it uses goes away.
    Mix_HaltChannel(-1);
    Mix_SetPostMix(nullptr, nullptr);
    clips_.clear();
    Mix_CloseAudio();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

void MixerAudio::Note(const std::string& line) {
    if (log_) log_->Write(line);
}

void MixerAudio::Play(const view::AudioSource& source) {
    if (!open_) return;
    Mix_Chunk* chunk = ChunkOf(source.clip);
    if (chunk == nullptr) {
        // The set takes each name once, so a missing sound is noted on its first play only.
        if (warned_.insert(source.clip).second)
            Note("sound \"" + source.clip + "\" is not in sounds.json; silent");
        return;
    }
    // A looping source restarts rather than doubling up.
    if (source.loop) Stop(source);
    const int channel = Mix_PlayChannel(-1, chunk, source.loop ? -1 : 0);
    if (channel < 0 || channel >= int(channels_.size())) return; // every channel busy: skipped
    Mix_Volume(channel,
               source.mute ? 0 : int(std::lround(std::clamp(source.volume, 0.0f, 1.0f) * MIX_MAX_VOLUME)));
    channels_[channel] = {&source, source.clip};
}

void MixerAudio::Stop(const view::AudioSource& source) {
    // Goes on past the first match: a source that does not loop can be on several channels at
    // once.
    for (size_t c = 0; c < channels_.size(); ++c)
        if (channels_[c].source == &source) {
            Mix_HaltChannel(int(c));
            channels_[c] = {};
        }
}

void MixerAudio::Follow(const view::Engine& engine) {
    if (!open_) return;
    bool any = false;
    for (size_t c = 0; c < channels_.size(); ++c) {
        // Finished channels are cleared first, so a frame with nothing playing skips the walk over
        // the engine's objects.
        if (channels_[c].source && !Mix_Playing(int(c))) channels_[c] = {};
        any = any || channels_[c].source;
    }
    if (!any) return;
    // Sources of unloaded scenes are gone without a Stop: only live ones are looked at.
    std::unordered_set<const view::AudioSource*> live;
    engine.ForEachObject([&](view::Object& o) {
        if (const auto* s = o.Get<view::AudioSource>()) live.insert(s);
    });
    for (size_t c = 0; c < channels_.size(); ++c) {
        Channel& ch = channels_[c];
        if (!ch.source) continue;
        // The test against live must come first: the others read through the pointer, which may
        // belong to a destroyed source.
        if (!live.count(ch.source) || !ch.source->isPlaying() || ch.source->clip != ch.clip) {
            Mix_HaltChannel(int(c));
            ch = {};
            continue;
        }
        const int volume = ch.source->mute
                               ? 0
                               : int(std::lround(std::clamp(ch.source->volume, 0.0f, 1.0f) * MIX_MAX_VOLUME));
        // A volume of -1 only asks for the current one; a source at 0.5 gives 64 of 128.
        if (Mix_Volume(int(c), -1) != volume) Mix_Volume(int(c), volume);
    }
}

int MixerAudio::Volume(const view::AudioSource& source) const {
    for (size_t c = 0; c < channels_.size(); ++c)
        if (channels_[c].source == &source && Mix_Playing(int(c))) return Mix_Volume(int(c), -1);
    return -1;
}

// Mix_Playing still counts a paused channel as playing, so Follow does not take it for a finished
// one.
void MixerAudio::SetPaused(bool paused) {
    if (!open_) return;
    if (paused)
        Mix_Pause(-1);
    else
        Mix_Resume(-1);
}

} // namespace ww::desktop
