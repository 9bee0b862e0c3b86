#include "platform/desktop/sound_synth.hpp"
#include "scene_sounds.hpp"
#include "sound_measures.hpp"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <filesystem>
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <set>

namespace ww::desktop {
namespace {

using ::testing::HasSubstr;

TEST(SoundSynth, NoteNames) {
    struct Case {
        const char* name;
        double hz;
    };
    // Pitches follow equal temperament from A4 = 440: C4 lies nine semitones below, 440 *
    // 2^(-9/12) = 261.63, and F#5 nine above, 739.99. The second row holds names that must give 0:
    // an unknown letter, a missing octave, an octave out of range and a lower-case letter.
    for (const Case& c :
         {Case{"A4", 440}, Case{"C4", 261.63}, Case{"F#5", 739.99}, Case{"Bb3", 233.08}, Case{"A0", 27.5},
          Case{"H4", 0}, Case{"A", 0}, Case{"A9", 0}, Case{"C#", 0}, Case{"a4", 0}})
        EXPECT_NEAR(NoteHz(c.name), c.hz, 0.01) << c.name;
}

TEST(SoundSynth, RefusedDescriptionsSayWhereAndWhat) {
    struct Case {
        const char* text;
        const char* message;
    };
    // Loops of 100 beats at one beat a minute: 6000 seconds each, far more than is made at start.
    std::string long_loops = R"({"sounds": [)";
    for (int i = 0; i < 100; ++i)
        long_loops += std::string(i ? "," : "") + R"({"name": "L)" + std::to_string(i) +
                      R"(", "tempo": 1, "loop": true, "length": 100, "notes": [{"pitch": "C4"}]})";
    long_loops += "]}";
    const std::string nul(8, '\0');
    const Case cases[] = {
        {"{", "sounds.json: not JSON"},
        {long_loops.c_str(), "sounds[0] (\"L0\").length: the sounds come to 6000 seconds, more than the 180"},
        {R"({"sounds": [{"name": "A", "notes": [{"pitch": "C4", "at": 999, "length": 999}]}]})",
         "sounds[0] (\"A\").notes: the sounds come to"},
        {nul.c_str(), "sounds.json: the file starts with a NUL byte"},
        {R"({"tunes": []})", "needs an object with a list \"sounds\""},
        {R"({"sounds": [{"name": "Kaching", "notes": [{"pich": "C4"}]}]})",
         "sounds[0] (\"Kaching\").notes[0].pich: is not a field of a note"},
        {R"({"sounds": [{"name": "BOP", "notes": [{"pitch": "H4"}]}]})",
         "sounds[0] (\"BOP\").notes[0].pitch: \"H4\" is not a note"},
        {R"({"sounds": [{"name": "BOP", "wave": "wobble", "notes": [{"pitch": "C4"}]}]})",
         "sounds[0] (\"BOP\").wave: \"wobble\" is not a waveform"},
        {R"({"sounds": [{"name": "Tune", "loop": true, "notes": [{"pitch": "C4"}]}]})",
         "sounds[0] (\"Tune\").length: a looping sound needs its length in beats"},
        {R"({"sounds": [{"name": "A", "notes": [{"pitch": "C4"}]}, {"name": "A", "notes": [{"pitch": "C4"}]}]})",
         "sounds[1]: the name \"A\" is used twice"},
        {R"({"sounds": [{"name": "A", "notes": []}]})", "notes: must be a list of at least one note"},
        {R"({"sounds": [{"name": "A", "tempo": 0, "notes": [{"pitch": "C4"}]}]})", "tempo: 0"},
        {R"({"sounds": [{"name": "A", "notes": [{"pitch": "C4", "envelope": {"sustain": 2}}]}]})",
         "notes[0].envelope.sustain: 2"},
        {R"({"sounds": [{"name": "A", "notes": [{"pitch": "C2", "harmonics": [0.5, 1.5]}]}]})",
         "notes[0].harmonics: 1.5 is not a level from 0 to 1"},
        {R"({"sounds": [{"name": "A", "harmonics": [0, 0], "notes": [{"pitch": "C2"}]}]})",
         "sounds[0] (\"A\").harmonics: are all silent"},
        {R"({"sounds": [{"name": "A", "notes": [{"pitch": "C2", "harmonics": []}]}]})",
         "notes[0].harmonics: must be a list of 1 to 32 levels"},
    };
    for (const Case& c : cases) {
        try {
            ParseSounds(std::string(c.text, c.text == nul.c_str() ? nul.size() : std::strlen(c.text)),
                        "sounds.json");
            ADD_FAILURE() << "accepted: " << c.text;
        } catch (const SoundError& e) {
            EXPECT_THAT(e.what(), HasSubstr(c.message)) << c.text;
        }
    }
}

// For tests that need a single sound. It returns a copy, because the parsed list is gone when the
// call ends, and at(0) throws if the list is empty.
SoundDescription One(const std::string& text) {
    return ParseSounds(text, "test.json").at(0);
}

TEST(SoundSynth, ALoopIsExactlyItsBeatsLongAndItsTailComesRoundAgain) {
    // 4 beats at 100 bpm = 2.4 s; the last note rings past the end.
    const SoundDescription loop = One(R"({"sounds": [{"name": "T", "tempo": 100, "loop": true, "length": 4,
        "notes": [{"at": 3.5, "length": 1, "pitch": "A4"}]}]})");
    // At 1000 samples a second the loop has 2400 samples. The note starts at beat 3.5, sample
    // 2100, and lasts 600 samples, to 2700, so its last 300 and its fade land at the start of the
    // loop.
    const auto samples = Synthesise(loop, 1000);
    // An ASSERT, because the lambda below indexes up to 2400 without a bounds check.
    ASSERT_EQ(samples.size(), 2400u);
    const auto loud = [&](size_t from, size_t to) {
        float peak = 0;
        for (size_t i = from; i < to; ++i)
            peak = std::max(peak, std::abs(samples[i]));
        return peak;
    };
    // The window opens at 400, not 300, to leave room for the fade after the wrapped tail, and
    // closes 100 samples before the note begins. The silence must be exact.
    EXPECT_EQ(loud(0 + 400, 2000), 0); // between the tail and the note: silence
    EXPECT_GT(loud(0, 200), 0.05);     // the tail, come round to the start
    EXPECT_GT(loud(2150, 2400), 0.05); // the note itself
}

TEST(SoundSynth, AnEffectLastsUntilItsLastNoteFadesAndStaysWithinItsVolume) {
    const SoundDescription effect = One(R"({"sounds": [{"name": "E", "volume": 0.5, "wave": "square",
        "envelope": {"release": 0.25}, "notes": [{"at": 0.5, "length": 0.25, "pitch": "C5"},
        {"at": 0.5, "length": 0.25, "pitch": "E5"}, {"at": 0.5, "length": 0.25, "pitch": "G5"}]}]})");
    // No tempo is given, and a beat then lasts one second: start 0.5 + length 0.25 + release 0.25
    // = 1.0.
    EXPECT_DOUBLE_EQ(effect.Seconds(), 1.0);
    const auto samples = Synthesise(effect, 8000);
    ASSERT_EQ(samples.size(), 8000u);
    float peak = 0;
    for (float s : samples)
        peak = std::max(peak, std::abs(s));
    // Three square waves at volume 0.5 could reach 1.5 if simply added, so the mix has to be
    // scaled down. The small addition allows for float rounding.
    EXPECT_LE(peak, 0.5f + 1e-6f); // three notes together do not clip
    // The lower bound catches a mix that avoids clipping by becoming far too quiet.
    EXPECT_GT(peak, 0.3f);
    // The notes start at sample 0.5 * 8000 = 4000. Everything before must be exactly zero, with
    // ten samples left as a margin.
    EXPECT_TRUE(std::all_of(samples.begin(), samples.begin() + 3990, [](float s) { return s == 0; }));
}

TEST(SoundSynth, ASineIsAtItsPitch) {
    // The flat envelope holds the level constant for the whole second, so neither a fade nor a
    // release adds or hides sign changes.
    const auto samples = Synthesise(One(R"({"sounds": [{"name": "S", "envelope": {"attack": 0, "decay": 0,
        "sustain": 1, "release": 0}, "notes": [{"length": 1, "pitch": "A4"}]}]})"),
                                    44100);
    int crossings = 0;
    // Counts changes between negative and non-negative neighbours. 440 cycles cross twice each,
    // which makes 880, and the tolerance of 2 covers the two ends.
    for (size_t i = 1; i < samples.size(); ++i)
        crossings += (samples[i - 1] < 0) != (samples[i] < 0);
    EXPECT_NEAR(crossings, 880, 2);
}

// A high note of a saw, square or triangle keeps to its harmonics: the ones above half the sample
// rate are not folded back between them as a harsh edge. So are the harmonics of a note made of them.
TEST(SoundSynth, WavesKeepToTheirHarmonics) {
    struct Case {
        const char* wave;
        const char* pitch;
        double offHarmonics; // the share of energy allowed between the harmonics
    };
    const Case cases[] = {
        {"\"wave\": \"saw\"", "E7", 0.005},                              // 7 % if not band-limited
        {"\"wave\": \"square\"", "E7", 0.005},                           // 5 %
        {"\"wave\": \"triangle\"", "E7", 0.0002},                        // 0.03 %: its harmonics fall fast
        {"\"harmonics\": [1, 1, 1, 1, 1, 1, 1, 1, 1, 1]", "E7", 0.0005}, // 20 % with all ten
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.wave);
        const auto sound = One(std::string(R"({"sounds": [{"name": "H", )") + c.wave +
                               R"(, "envelope": {"attack": 0.05, "decay": 0, "sustain": 1, "release": 0.05},
            "notes": [{"length": 1, "pitch": ")" +
                               c.pitch + R"("}]}]})");
        const double hz = NoteHz(c.pitch);
        const auto samples = Synthesise(sound, 44100);
        EXPECT_LT(EnergyShareOffHarmonics(samples, 44100, hz, 40), c.offHarmonics);
    }
}

// A noise note is heard at its pitch, as loud at any pitch, and one that glides sweeps from its
// pitch to the glide's.
TEST(SoundSynth, NoiseIsHeardAtItsPitchAndFollowsItsGlide) {
    const auto noise = [](double pitch, double glide) {
        const std::string glides = glide > 0 ? R"(, "glide": )" + std::to_string(glide) : "";
        return Synthesise(One(R"({"sounds": [{"name": "N", "wave": "noise", "envelope": {"attack": 0,
            "decay": 0, "sustain": 1, "release": 0}, "notes": [{"length": 1, "pitch": )" +
                              std::to_string(pitch) + glides + "}]}]}"),
                          44100);
    };
    const double loudness = LoudnessDb(noise(2000, 0), 44100);
    struct Case {
        double pitch, glide;
    };
    for (const Case& c : {Case{800, 0}, Case{3000, 0}, Case{5000, 0}, Case{3000, 800}, Case{1200, 4000}}) {
        SCOPED_TRACE(std::to_string(c.pitch) + " to " + std::to_string(c.glide));
        const auto samples = noise(c.pitch, c.glide);
        // The first and the last tenth of the note, where the pitch has barely moved.
        const long tenth = long(samples.size() / 10);
        const std::vector<float> first(samples.begin(), samples.begin() + tenth);
        const std::vector<float> last(samples.end() - tenth, samples.end());
        const double end = c.glide > 0 ? c.glide : c.pitch;
        EXPECT_NEAR(MedianHz(first, 44100), c.pitch, 0.25 * c.pitch);
        EXPECT_NEAR(MedianHz(last, 44100), end, 0.25 * end);
        EXPECT_NEAR(LoudnessDb(samples, 44100), loudness, 3);
    }
}

// A low note made of its upper harmonics sounds where they are, as loud as a sine of its level.
TEST(SoundSynth, ANoteOfHarmonicsIsWhereItsHarmonicsAreAndAsLoudAsASine) {
    const auto note = [](const char* voice) {
        // The note at half its level: its peaks stay below the sound's, which would scale it down.
        return Synthesise(One(std::string(R"({"sounds": [{"name": "V", "volume": 1, )") + voice +
                              R"(, "notes": [{"length": 0.5, "pitch": 100, "volume": 0.5}]}]})"),
                          44100);
    };
    const auto sine = note(R"("wave": "sine")");
    const auto voice = note(R"("harmonics": [0, 0, 1, 0, 1])");
    EXPECT_LT(EnergyShareAbove(sine, 44100, 250), 0.01);
    EXPECT_GT(EnergyShareAbove(voice, 44100, 250), 0.99);
    EXPECT_NEAR(EnergyShareAbove(voice, 44100, 400), 0.5, 0.02); // the 3rd and the 5th, alike
    EXPECT_NEAR(LoudnessDb(voice, 44100), LoudnessDb(sine, 44100), 0.2);
}

// The game's own sounds: every clip a scene names exists, and each destination's tune is at the
// tempo of its music beat, so the stickers sway with what is heard.
TEST(SoundSynth, TheGamesSoundsCoverItsScenesAndFollowTheBeat) {
    const std::filesystem::path content = std::filesystem::path(WW_SOURCE_DIR) / "content";
    const auto sounds = ParseSounds(ReadFile(content / "sounds.json"), "sounds.json");
    std::set<std::string> clips;
    for (const auto& [clip, _] : SceneClipVolumes(content / "scenes"))
        clips.insert(clip);
    ASSERT_TRUE(clips.count("Kaching") && clips.count("BOP"));
    const auto find = [&](const std::string& name) {
        return std::find_if(sounds.begin(), sounds.end(), [&](const auto& s) { return s.name == name; });
    };
    for (const std::string& clip : clips)
        EXPECT_NE(find(clip), sounds.end()) << "no sound for the clip " << clip;
    for (const char* destination :
         {"JapaneseForest", "NamibianSafari", "Antarctica", "FijiBeaches", "CretaceousPark"}) {
        const auto tune = find(std::string("Music-") + destination);
        ASSERT_NE(tune, sounds.end()) << destination;
        EXPECT_TRUE(tune->loop) << destination;
        EXPECT_EQ(tune->tempo, std::string(destination) == "NamibianSafari" ? 100 : 60) << destination;
        EXPECT_LT(tune->Seconds(), 20) << "keep the tunes short: " << destination;
    }
}

} // namespace
} // namespace ww::desktop
