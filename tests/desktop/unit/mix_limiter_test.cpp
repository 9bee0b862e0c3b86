#include "platform/desktop/mix_limiter.hpp"
#include "sound_measures.hpp"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <gtest/gtest.h>
#include <vector>

namespace ww::desktop {
namespace {

constexpr int kRate = 44100;

// A stereo tone as the mixer hands it over: `level` of full scale at the sounds' own level, so
// at half that in the samples.
std::vector<int16_t> Mixed(double level, double seconds) {
    std::vector<int16_t> out;
    const size_t frames = size_t(seconds * kRate);
    for (size_t f = 0; f < frames; ++f) {
        const double s = level * std::sin(2 * M_PI * 440 * double(f) / kRate) * MixLimiter::kHeadroom;
        const auto sample = int16_t(std::lround(std::clamp(s, -1.0, 1.0) * 32767));
        out.push_back(sample);
        out.push_back(sample);
    }
    return out;
}

int Peak(const std::vector<int16_t>& samples, size_t from, size_t to) {
    int peak = 0;
    for (size_t i = from; i < to; ++i)
        peak = std::max(peak, std::abs(int(samples[i])));
    return peak;
}

TEST(MixLimiter, AQuietMixComesOutAtItsOwnLevel) {
    MixLimiter limiter(kRate);
    std::vector<int16_t> mix = Mixed(0.8, 0.2);
    limiter.Process(mix.data(), mix.size() / 2, 2);
    EXPECT_NEAR(Peak(mix, 0, mix.size()), 0.8 * 32767, 40);
    EXPECT_FLOAT_EQ(limiter.gain(), 1);
}

// Sounds together at 1.8 times full scale: turned down below the ceiling, never clipped, and back
// to full gain soon after they end.
TEST(MixLimiter, ALoudSumIsTurnedDownNotClippedAndComesBack) {
    MixLimiter limiter(kRate);
    std::vector<int16_t> mix = Mixed(1.8, 0.5);
    const std::vector<int16_t> after = Mixed(0.5, 1.0);
    mix.insert(mix.end(), after.begin(), after.end());
    limiter.Process(mix.data(), mix.size() / 2, 2);
    const size_t loudEnd = size_t(0.5 * kRate) * 2;
    EXPECT_LE(Peak(mix, 0, loudEnd), int(MixLimiter::kCeiling * 32767) + 1);
    EXPECT_GT(Peak(mix, 0, loudEnd), int(0.85 * 32767)) << "turned down no more than needed";
    // Clipped, the tone would gain harmonics (a fifth of its energy, clipped at the ceiling).
    std::vector<float> left;
    for (size_t i = 0; i < loudEnd; i += 2)
        left.push_back(float(mix[i]) / 32767);
    EXPECT_LT(EnergyShareAbove(left, kRate, 600), 0.001);
    // A second after, the quieter sound is at its own level again.
    EXPECT_NEAR(Peak(mix, mix.size() - 4410 * 2, mix.size()), 0.5 * 32767, 0.02 * 32767);
}

} // namespace
} // namespace ww::desktop
