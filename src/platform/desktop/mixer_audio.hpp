#pragma once

// The engine's sounds through SDL2_mixer: each sound of sounds.json is synthesised the first time
// it is played (the game starts sooner, and holds only what it plays); Play starts it on a free
// channel (looping for a looping source), and Follow() makes every
// channel obey its source's mute flag each frame and stops the ones whose source is gone.
// The mix goes through a limiter, so that sounds together never clip. Without an audio device
// everything is silent and nothing fails.

#include "platform/desktop/mix_limiter.hpp"
#include "platform/desktop/sound_synth.hpp"
#include "view/audio_source.hpp"
#include "view/engine.hpp"

#include <SDL_mixer.h>
#include <cstdint>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

namespace ww::desktop {

class MixerAudio : public view::Audio {
public:
    // Opens the audio device; on failure `error()` says why and the game runs silently.
    MixerAudio(std::vector<SoundDescription> sounds, view::Log* log);
    ~MixerAudio() override;
    MixerAudio(const MixerAudio&) = delete;
    MixerAudio& operator=(const MixerAudio&) = delete;

    void Play(const view::AudioSource& source) override;
    void Stop(const view::AudioSource& source) override;
    // Once per frame, after the engine's frame.
    void Follow(const view::Engine& engine);
    void SetPaused(bool paused);

    bool open() const { return open_; }
    // The mixer volume (0..128) of a channel playing the source, -1 when none plays it.
    int Volume(const view::AudioSource& source) const;

private:
    struct FreeChunk {
        void operator()(Mix_Chunk* chunk) const { Mix_FreeChunk(chunk); }
    };
    struct Clip {
        std::vector<int16_t> samples; // interleaved stereo; the chunk plays them without a copy
        std::unique_ptr<Mix_Chunk, FreeChunk> chunk;
    };
    struct Channel {
        const view::AudioSource* source = nullptr;
        std::string clip;
    };
    void Note(const std::string& line);
    // The chunk of a sound, synthesised on first use; nullptr for a sound not described.
    Mix_Chunk* ChunkOf(const std::string& name);
    static void Limit(void* self, Uint8* stream, int bytes);

    bool open_ = false;
    view::Log* log_;
    std::vector<SoundDescription> sounds_;
    std::map<std::string, Clip, std::less<>> clips_;
    std::vector<Channel> channels_;
    std::set<std::string> warned_;
    MixLimiter limiter_;
};

} // namespace ww::desktop
