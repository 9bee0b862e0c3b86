// What a phone's small speaker makes of a sound: how much of its energy lies above the lowest
// pitch such a speaker plays, and how loud it is while it sounds.
#pragma once

#include <vector>

namespace ww::desktop {

// Phone speakers give little below this.
inline constexpr double kPhoneSpeakerLowestHz = 300;

// The share (0..1) of the samples' energy at frequencies above `hz`, from their whole spectrum.
double EnergyShareAbove(const std::vector<float>& samples, int sampleRate, double hz);

// The share (0..1) of the samples' energy farther than `within` Hz from every harmonic of `hz`
// below half the sample rate: what aliasing folds back between them.
double EnergyShareOffHarmonics(const std::vector<float>& samples, int sampleRate, double hz, double within);

// The frequency below which half of the samples' energy lies: where a noise is heard.
double MedianHz(const std::vector<float>& samples, int sampleRate);

// Loudness in dB of full scale: the RMS of the 50-ms blocks within 20 dB of the loudest one, so
// that a short call is judged while it sounds and a tune by its notes, not by its rests or tails.
double LoudnessDb(const std::vector<float>& samples, int sampleRate);

} // namespace ww::desktop
