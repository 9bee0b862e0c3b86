// Every animal's call as a phone plays it: heard through a speaker that gives little below 300 Hz,
// over its destination's music.
#include "platform/desktop/sound_synth.hpp"
#include "scene_sounds.hpp"
#include "sound_measures.hpp"

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <gtest/gtest.h>

namespace ww::desktop {
namespace {

constexpr int kRate = 44100;

struct Heard {
    std::string name;
    std::vector<float> samples; // as the mixer gets them, at the source's volume
};

std::vector<Heard> GamesSounds() {
    const std::filesystem::path content = std::filesystem::path(WW_SOURCE_DIR) / "content";
    const auto volumes = SceneClipVolumes(content / "scenes");
    std::vector<Heard> heard;
    for (const SoundDescription& sound : ParseSounds(ReadFile(content / "sounds.json"), "sounds.json")) {
        const auto volume = volumes.find(sound.name);
        if (volume == volumes.end()) continue; // no scene plays it
        Heard h{sound.name, Synthesise(sound, kRate)};
        for (float& s : h.samples)
            s *= float(volume->second);
        heard.push_back(std::move(h));
    }
    return heard;
}

bool StartsWith(const std::string& text, const char* start) {
    return text.rfind(start, 0) == 0;
}

// The measures themselves, on sounds whose answers are known.
TEST(CallsOnAPhone, TheMeasuresReadKnownSounds) {
    const auto sine = [](double hz, double amplitude, double seconds) {
        std::vector<float> s(size_t(seconds * kRate));
        for (size_t i = 0; i < s.size(); ++i)
            s[i] = float(amplitude * std::sin(2 * M_PI * hz * double(i) / kRate));
        return s;
    };
    EXPECT_LT(EnergyShareAbove(sine(150, 0.5, 0.5), kRate, 300), 0.01);
    EXPECT_GT(EnergyShareAbove(sine(600, 0.5, 0.5), kRate, 300), 0.99);
    std::vector<float> both = sine(150, 0.5, 0.5);
    const std::vector<float> high = sine(900, 0.5, 0.5);
    for (size_t i = 0; i < both.size(); ++i)
        both[i] += high[i];
    EXPECT_NEAR(EnergyShareAbove(both, kRate, 300), 0.5, 0.01);

    EXPECT_NEAR(LoudnessDb(sine(440, 1, 1), kRate), -3.01, 0.05); // a full-scale sine
    // A short call is judged while it sounds: a second of silence after it changes nothing.
    std::vector<float> call = sine(440, 0.25, 0.2);
    const double alone = LoudnessDb(call, kRate);
    call.resize(call.size() + kRate, 0.0f);
    EXPECT_NEAR(LoudnessDb(call, kRate), alone, 0.05);
    EXPECT_NEAR(alone, 20 * std::log10(0.25) - 3.01, 0.05);
}

// A call mostly below 300 Hz is lost on a phone (a low animal keeps its low voice through its
// harmonics), and one quieter than the music is lost under it.
TEST(CallsOnAPhone, EveryCallIsHeardAboveTheMusic) {
    const std::vector<Heard> sounds = GamesSounds();
    double music = -INFINITY;
    std::string loudestTune;
    for (const Heard& h : sounds)
        if (StartsWith(h.name, "Music-") && LoudnessDb(h.samples, kRate) > music)
            music = LoudnessDb(h.samples, kRate), loudestTune = h.name;
    ASSERT_GT(music, -40) << "no music found";
    ::testing::Test::RecordProperty("music_db", std::to_string(music));
    int calls = 0;
    for (const Heard& h : sounds) {
        if (!StartsWith(h.name, "Call-")) continue;
        ++calls;
        const double above = EnergyShareAbove(h.samples, kRate, kPhoneSpeakerLowestHz);
        const double loudness = LoudnessDb(h.samples, kRate);
        ::testing::Test::RecordProperty(h.name, std::to_string(above) + " " + std::to_string(loudness));
        EXPECT_GT(above, 0.5) << h.name << ": " << std::lround(100 * above) << " % of its energy above "
                              << kPhoneSpeakerLowestHz << " Hz";
        EXPECT_GE(loudness, music) << h.name << ": " << loudness << " dB against " << loudestTune << "'s "
                                   << music << " dB";
    }
    EXPECT_EQ(calls, 40);
}

} // namespace
} // namespace ww::desktop
