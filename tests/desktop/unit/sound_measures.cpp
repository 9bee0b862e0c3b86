/*
 * Measures samples in two ways. The shares and the median go through SpectrumOf, which runs one
 * FFTW transform over the whole input and keeps a frequency and an energy for each bin; Share then
 * adds up the bins a predicate picks. Loudness skips the transform and works on blocks in time.
 * Nothing is kept between calls, and input without samples gives 0, or minus infinity for
 * loudness.
 */
#include "sound_measures.hpp"

#include <algorithm>
#include <cmath>
#include <complex>
#include <fftw3.h>
#include <functional>
#include <memory>

namespace ww::desktop {

namespace {

// The energy at each frequency from 0 to half the sample rate, with the bins' frequencies.
struct Spectrum {
    std::vector<double> hz, power;
    // Silence has a total of 0, so it answers 0 rather than dividing by it.
    double Share(const std::function<bool(double)>& counted) const {
        double total = 0, share = 0;
        for (size_t k = 0; k < power.size(); ++k) {
            total += power[k];
            if (counted(hz[k])) share += power[k];
        }
        return total > 0 ? share / total : 0;
    }
};

Spectrum SpectrumOf(const std::vector<float>& samples, int sampleRate) {
    const int n = int(samples.size());
    Spectrum spectrum;
    if (n == 0) return spectrum;
    std::vector<double> in(samples.begin(), samples.end());
    // Real input needs only the bins up to half the rate: 8 samples give 5 bins, 7 give 4.
    std::vector<std::complex<double>> out(size_t(n / 2 + 1));
    // FFTW_ESTIMATE plans without overwriting `in`, which is already filled here.
    const std::unique_ptr<fftw_plan_s, decltype(&fftw_destroy_plan)> plan(
        fftw_plan_dft_r2c_1d(n, in.data(), reinterpret_cast<fftw_complex*>(out.data()), FFTW_ESTIMATE),
        &fftw_destroy_plan);
    fftw_execute(plan.get());
    for (size_t k = 0; k < out.size(); ++k) {
        // Every bin but the first and (for an even length) the last stands for two of the full
        // spectrum's.
        const bool single = k == 0 || (n % 2 == 0 && k == out.size() - 1);
        spectrum.hz.push_back(double(k) * sampleRate / n);
        spectrum.power.push_back(std::norm(out[k]) * (single ? 1 : 2));
    }
    return spectrum;
}

} // namespace

double EnergyShareAbove(const std::vector<float>& samples, int sampleRate, double hz) {
    return SpectrumOf(samples, sampleRate).Share([&](double f) { return f > hz; });
}

double EnergyShareOffHarmonics(const std::vector<float>& samples, int sampleRate, double hz, double within) {
    return SpectrumOf(samples, sampleRate).Share([&](double f) {
        // Harmonics start at 1: with hz 1000, a bin at 30 Hz is measured against 1000, not against
        // 0, and counts as off.
        const double n = std::max(1.0, std::round(f / hz));
        return std::abs(f - n * hz) > within;
    });
}

double MedianHz(const std::vector<float>& samples, int sampleRate) {
    const Spectrum spectrum = SpectrumOf(samples, sampleRate);
    double total = 0;
    for (double p : spectrum.power)
        total += p;
    double below = 0;
    for (size_t k = 0; k < spectrum.power.size(); ++k)
        if ((below += spectrum.power[k]) >= total / 2) return spectrum.hz[k];
    return 0;
}

double LoudnessDb(const std::vector<float>& samples, int sampleRate) {
    const size_t block = size_t(sampleRate / 20);
    std::vector<double> powers;
    for (size_t at = 0; at + block <= samples.size(); at += block) {
        double sum = 0;
        for (size_t i = at; i < at + block; ++i)
            sum += double(samples[i]) * samples[i];
        powers.push_back(sum / double(block));
    }
    if (powers.empty()) return -INFINITY;
    // These are powers, so 20 dB is a factor of 100.
    const double gate = *std::max_element(powers.begin(), powers.end()) / 100;
    double sum = 0;
    int kept = 0;
    for (double p : powers)
        if (p >= gate && p > 0) sum += p, ++kept;
    return kept ? 10 * std::log10(sum / kept) : -INFINITY;
}

} // namespace ww::desktop
