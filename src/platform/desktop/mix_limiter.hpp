#pragma once

// Keeps the sum of every sound playing from clipping. The clips are made with headroom, so that the
// mixer's own sum stays below full scale; the limiter, run on the mixed output, brings the sum back
// to the sounds' own level and turns it down where it would pass the ceiling. It looks a moment
// ahead (the output comes that much later), so that it turns down smoothly before a peak instead
// of flattening it, and comes back up slowly after.

#include <cstddef>
#include <cstdint>
#include <vector>

namespace ww::desktop {

class MixLimiter {
public:
    static constexpr float kHeadroom = 0.5f; // the level clips are made at, to leave room for a sum
    static constexpr float kCeiling = 0.9f;  // of full scale: the loudest the mix comes out
    static constexpr double kLookAheadSeconds = 0.002;
    static constexpr double kReleaseSeconds = 0.15;
    static constexpr int kMaxChannels = 2;

    explicit MixLimiter(int sampleRate);
    // Interleaved 16-bit samples of `channels` channels (at most two), in place.
    void Process(int16_t* samples, size_t frames, int channels);
    float gain() const { return gain_; }

private:
    struct Frame {
        float samples[kMaxChannels] = {};
        float allowed = 1; // the most gain this frame takes without passing the ceiling
    };
    std::vector<Frame> ahead_; // a ring: the frames heard next, oldest at `next_`
    size_t next_ = 0;
    float gain_ = 1;
    float recovery_; // the share of the way back to full gain made in one frame
};

} // namespace ww::desktop
