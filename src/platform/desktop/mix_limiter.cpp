#include "platform/desktop/mix_limiter.hpp"

#include <algorithm>
#include <cmath>

namespace ww::desktop {

MixLimiter::MixLimiter(int sampleRate)
    : ahead_(size_t(std::max(1.0, std::round(kLookAheadSeconds * sampleRate))) + 1),
      recovery_(float(1 - std::exp(-1.0 / (kReleaseSeconds * std::max(1, sampleRate))))) {}

void MixLimiter::Process(int16_t* samples, size_t frames, int channels) {
    constexpr float kFull = 32767;
    channels = std::clamp(channels, 1, kMaxChannels);
    const size_t span = ahead_.size() - 1;
    for (size_t f = 0; f < frames; ++f) {
        int16_t* frame = samples + f * size_t(channels);
        // The new frame joins the end of the look-ahead, in place of the one that is heard now.
        Frame heard = ahead_[next_];
        Frame& incoming = ahead_[next_];
        float level = 0;
        for (int c = 0; c < channels; ++c) {
            incoming.samples[c] = float(frame[c]) / kFull / kHeadroom;
            level = std::max(level, std::abs(incoming.samples[c]));
        }
        incoming.allowed = level > kCeiling ? kCeiling / level : 1;
        next_ = (next_ + 1) % ahead_.size();
        // A peak k frames ahead allows a gain that falls in a straight line to what it needs by
        // the time it is heard.
        float target = heard.allowed;
        for (size_t k = 1; k <= span; ++k) {
            const float allowed = ahead_[(next_ + k - 1) % ahead_.size()].allowed;
            if (allowed < 1) target = std::min(target, allowed + (1 - allowed) * float(k) / float(span));
        }
        gain_ = std::min(target, gain_ + (1 - gain_) * recovery_);
        for (int c = 0; c < channels; ++c)
            frame[c] = int16_t(std::lround(std::clamp(heard.samples[c] * gain_, -1.0f, 1.0f) * kFull));
    }
}

} // namespace ww::desktop
