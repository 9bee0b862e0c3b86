/*
 * Turns the JSON text of a sound list into descriptions, and a description into samples.
 * ParseSounds hands each list entry to ReadSound, which reads it through Fields so that a
 * complaint carries the file, the place and the reason. Synthesise adds the notes one after
 * another into a single buffer: each sample takes its value from Harmonics, PitchedNoise or
 * Oscillator, multiplied by Level. The mix may pass full scale while it is built and is scaled
 * once at the end. Synthesise relies on ranges that ReadSound checks, such as a note length above
 * zero.
 */
#include "platform/desktop/sound_synth.hpp"

#include "view/content_loader.hpp"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <nlohmann/json.hpp>
#include <numbers>
#include <sstream>

namespace ww::desktop {

namespace {

using nlohmann::json;

// Reads one object of the file, with its place for messages.
class Fields {
public:
    // Holds references to the value and the file name, so both must outlive the object; the place
    // is its own copy. The object check comes first because at() on another type throws the JSON
    // library's own error instead of a SoundError.
    Fields(const json& value, std::string where, const std::string& file)
        : value_(value), where_(std::move(where)), file_(file) {
        if (!value_.is_object()) Fail("is not an object");
    }

    [[noreturn]] void Fail(const std::string& why) const {
        throw SoundError(file_ + ": " + where_ + ": " + why);
    }
    [[noreturn]] void FailAt(const std::string& key, const std::string& why) const {
        throw SoundError(file_ + ": " + where_ + "." + key + ": " + why);
    }

    // Catches a misspelt key, which would otherwise leave the default in force without a word: a
    // sound with "volum": 0.2 would play at 0.5.
    void OnlyKeys(std::initializer_list<const char*> keys, const char* what) const {
        for (const auto& item : value_.items()) {
            // A plain name, not a structured binding: older clang cannot capture those.
            const std::string& key = item.key();
            if (std::none_of(keys.begin(), keys.end(), [&](const char* k) { return key == k; }))
                FailAt(key, std::string("is not a field of ") + what);
        }
    }
    bool Has(const char* key) const { return value_.contains(key); }
    const json& At(const char* key) const { return value_.at(key); }

    // A missing key gives the fallback without a range check; a given value may equal either end
    // of the range.
    double Number(const char* key, double fallback, double min, double max) const {
        if (!Has(key)) return fallback;
        const json& v = At(key);
        if (!v.is_number()) FailAt(key, "is not a number");
        const double d = v.get<double>();
        // Asks whether the value is inside and negates that, so that a NaN, which fails both
        // comparisons, would be refused as well.
        if (!(d >= min && d <= max))
            FailAt(key,
                   std::to_string(d) + " is outside " + std::to_string(min) + " to " + std::to_string(max));
        return d;
    }
    bool Bool(const char* key, bool fallback) const {
        if (!Has(key)) return fallback;
        if (!At(key).is_boolean()) FailAt(key, "is not true or false");
        return At(key).get<bool>();
    }
    std::string String(const char* key) const {
        if (!Has(key)) Fail("has no " + std::string(key));
        if (!At(key).is_string()) FailAt(key, "is not a text");
        return At(key).get<std::string>();
    }
    // The key must be present, which callers test with Has. A value of another type, a number not
    // strictly between 0 and 20000 and an unknown note name all fall through to the one message at
    // the end.
    double Pitch(const char* key) const {
        const json& v = At(key);
        if (v.is_number()) {
            const double hz = v.get<double>();
            if (hz > 0 && hz < 20000) return hz;
        } else if (v.is_string()) {
            if (const double hz = NoteHz(v.get<std::string>()); hz > 0) return hz;
        }
        FailAt(key, v.dump() + " is not a note like C4, F#5 or Bb3 nor a frequency in Hz");
    }
    Wave WaveOf(const char* key, Wave fallback) const {
        if (!Has(key)) return fallback;
        // A value that is not a text is compared in its JSON form, so that a 5 ends in the message
        // listing the waveforms and not in a type error.
        const std::string name = At(key).is_string() ? At(key).get<std::string>() : At(key).dump();
        static const std::pair<const char*, Wave> kWaves[] = {{"sine", Wave::Sine},
                                                              {"triangle", Wave::Triangle},
                                                              {"square", Wave::Square},
                                                              {"saw", Wave::Saw},
                                                              {"noise", Wave::Noise}};
        for (const auto& [n, w] : kWaves)
            if (name == n) return w;
        FailAt(key, "\"" + name + "\" is not a waveform (sine, triangle, square, saw, noise)");
    }
    std::vector<double> Harmonics(const char* key, const std::vector<double>& fallback) const {
        if (!Has(key)) return fallback;
        const json& v = At(key);
        if (!v.is_array() || v.empty() || v.size() > kMaxHarmonics)
            FailAt(key, "must be a list of 1 to " + std::to_string(kMaxHarmonics) + " levels");
        std::vector<double> levels;
        for (const json& level : v) {
            if (!level.is_number() || !(level.get<double>() >= 0 && level.get<double>() <= 1))
                FailAt(key, level.dump() + " is not a level from 0 to 1");
            levels.push_back(level.get<double>());
        }
        // A list of zeros has no loudness that Synthesise could scale up to that of a sine.
        if (std::all_of(levels.begin(), levels.end(), [](double l) { return l == 0; }))
            FailAt(key, "are all silent");
        return levels;
    }
    // Fields left out come from the fallback one by one: a note that gives only "attack" keeps the
    // decay, sustain and release of its sound, and the sound in turn those of a default Envelope.
    Envelope EnvelopeOf(const char* key, const Envelope& fallback) const {
        if (!Has(key)) return fallback;
        const Fields e(At(key), where_ + "." + key, file_);
        e.OnlyKeys({"attack", "decay", "sustain", "release"}, "an envelope");
        Envelope out;
        out.attack = e.Number("attack", fallback.attack, 0, 10);
        out.decay = e.Number("decay", fallback.decay, 0, 10);
        out.sustain = e.Number("sustain", fallback.sustain, 0, 1);
        out.release = e.Number("release", fallback.release, 0, 10);
        return out;
    }
    const std::string& where() const { return where_; }

private:
    const json& value_;
    std::string where_;
    const std::string& file_;
};

// The name is read first, with the bare place, and then put into the place for the rest: a missing
// name is reported at sounds[2], a bad tempo at sounds[2] ("bark").tempo.
SoundDescription ReadSound(const json& value, size_t index, const std::string& file) {
    std::string where = "sounds[" + std::to_string(index) + "]";
    Fields f(value, where, file);
    SoundDescription s;
    s.name = f.String("name");
    if (s.name.empty()) f.FailAt("name", "is empty");
    const Fields named(value, where + " (\"" + s.name + "\")", file);
    named.OnlyKeys({"name", "tempo", "loop", "length", "volume", "wave", "harmonics", "envelope", "notes"},
                   "a sound");
    s.tempo = named.Number("tempo", 60, 1, 1000);
    s.loop = named.Bool("loop", false);
    s.length = named.Number("length", 0, 0, 1000);
    s.volume = named.Number("volume", 0.5, 0, 1);
    // These three are only defaults for the notes below; the description keeps them nowhere but in
    // each note.
    const Wave wave = named.WaveOf("wave", Wave::Sine);
    const std::vector<double> harmonics = named.Harmonics("harmonics", {});
    const Envelope envelope = named.EnvelopeOf("envelope", Envelope{});
    if (!named.Has("notes") || !named.At("notes").is_array() || named.At("notes").empty())
        named.FailAt("notes", "must be a list of at least one note");
    const json& notes = named.At("notes");
    for (size_t i = 0; i < notes.size(); ++i) {
        const Fields n(notes[i], named.where() + ".notes[" + std::to_string(i) + "]", file);
        n.OnlyKeys({"at", "length", "pitch", "glide", "wave", "harmonics", "volume", "envelope"}, "a note");
        Note note;
        note.at = n.Number("at", 0, 0, 1000);
        // The lower bound keeps the held time above zero, since Synthesise divides by it for a
        // glide.
        note.length = n.Number("length", 1, 0.001, 1000);
        if (!n.Has("pitch")) n.Fail("has no pitch");
        note.hz = n.Pitch("pitch");
        if (n.Has("glide")) note.glideHz = n.Pitch("glide");
        note.wave = n.WaveOf("wave", wave);
        // A note's own wave stands for itself; the sound's harmonics do not then apply.
        note.harmonics = n.Harmonics("harmonics", n.Has("wave") ? std::vector<double>{} : harmonics);
        note.volume = n.Number("volume", 1, 0, 1);
        note.envelope = n.EnvelopeOf("envelope", envelope);
        s.notes.push_back(note);
    }
    // The length sets where a loop starts over. Without it Seconds would count the last release
    // too, and the round would wait for the tail instead of overlapping it.
    if (s.loop && s.length <= 0) named.FailAt("length", "a looping sound needs its length in beats");
    return s;
}

// The step of a hard edge spread over the samples next to it (polynomial band-limited step): a
// saw or square wave without the aliases that make high notes harsh. `t` is the phase (0..1)
// since the edge, `dt` the phase step of one sample.
double PolyBlep(double t, double dt) {
    // Just after the edge the result climbs from -1 to 0, just before it from 0 to 1, and
    // elsewhere it is 0. With dt 0.01, t 0.005 gives 0.5 + 0.5 - 0.25 - 1 = -0.25, and t 0.995
    // gives 0.25.
    if (t < dt) {
        t /= dt;
        return t + t - t * t - 1;
    }
    if (t > 1 - dt) {
        t = (t - 1) / dt;
        return t * t + t + t + 1;
    }
    return 0;
}

// The same for a corner (a change of slope), as the triangle has.
double PolyBlamp(double t, double dt) {
    // Largest at the corner, where both branches meet at 1/3, and down to 0 one sample away on
    // either side.
    if (t < dt) {
        t = t / dt - 1;
        return -t * t * t / 3;
    }
    if (t > 1 - dt) {
        t = (t - 1) / dt + 1;
        return t * t * t / 3;
    }
    return 0;
}

// Half a period on from `phase` (0..1).
double HalfOn(double phase) {
    return phase < 0.5 ? phase + 0.5 : phase - 0.5;
}

// Noise heard at a pitch: white noise through a band-pass filter centred on the note's pitch
// (a state-variable filter, one per note, so a glide sweeps the band), kept as loud as the
// white noise it filters.
class PitchedNoise {
public:
    double Next(double hz, int sampleRate, uint32_t& seed) {
        // Unsigned arithmetic wraps at 32 bits, which this generator needs. The next line drops
        // the low 8 bits, the least random ones of such a generator.
        seed = seed * 1664525u + 1013904223u;
        const double white = 0.5 * (double(seed >> 8) / double(1u << 24) * 2 - 1);
        // The tangent grows without bound as the frequency nears half the sample rate, so the
        // centre stops at 0.45 of the rate: at 22050 samples a second a note of 15000 Hz is
        // filtered at 9922.5 Hz.
        const double f = std::min(hz, 0.45 * sampleRate);
        const double g = std::tan(std::numbers::pi * f / sampleRate);
        const double a1 = 1 / (1 + g * (g + kDamping)), a2 = g * a1, a3 = g * a2;
        const double v3 = white - low_;
        const double v1 = a1 * band_ + a2 * v3;
        const double v2 = low_ + a2 * band_ + a3 * v3;
        // The filter's memory for the next sample; both lines need v1 and v2 worked out from the
        // old values.
        band_ = 2 * v1 - band_;
        low_ = 2 * v2 - low_;
        // The band passes pi f / (Q rate) of white noise's power.
        return kDamping * v1 * std::sqrt(sampleRate / (std::numbers::pi * f * kDamping));
    }

private:
    static constexpr double kDamping = 1.0 / 3; // 1 / Q: a band about a third of the pitch wide
    double band_ = 0, low_ = 0;
};

double Oscillator(Wave wave, double phase, double dt) {
    switch (wave) {
    case Wave::Sine:
        return std::sin(2 * std::numbers::pi * phase);
    case Wave::Triangle:
        // Corners at phase 0 (its top) and 0.5 (its bottom), each turning the slope by 8.
        return 4 * std::abs(phase - 0.5) - 1 + 8 * dt * (PolyBlamp(HalfOn(phase), dt) - PolyBlamp(phase, dt));
    case Wave::Square: // quieter: square waves sound loud
        // HalfOn gives the phase since the falling edge at 0.5: phase 0.505 becomes 0.005. With dt
        // 0.01, phase 0.005 gives 1 - 0.25 = 0.75 before the factor 0.6, on the way from the
        // edge's middle at 0 up to 1.
        return 0.6 * ((phase < 0.5 ? 1 : -1) + PolyBlep(phase, dt) - PolyBlep(HalfOn(phase), dt));
    case Wave::Saw:
        // The one edge, at phase 0, falls from 1 to -1, hence the minus sign where the square's
        // rising edge has a plus.
        return 0.7 * (2 * phase - 1 - PolyBlep(phase, dt));
    case Wave::Noise:
        break; // PitchedNoise
    }
    return 0;
}

// The note's harmonics that lie below half the sample rate, as sines; scaled so that the whole
// has the loudness of one sine at full level. Each harmonic's sine comes from the two below it
// (sin nx = 2 cos x sin (n-1)x - sin (n-2)x): one sine and one cosine a sample, however many.
double Harmonics(const std::vector<double>& levels, double scale, double phase, double hz, int sampleRate) {
    const double x = 2 * std::numbers::pi * phase;
    const double twiceCos = 2 * std::cos(x);
    double below = 0, current = std::sin(x), sum = 0;
    for (size_t k = 0; k < levels.size(); ++k) {
        // A harmonic at or above half the sample rate would fold back as a false tone. At 5000 Hz
        // and 44100 samples a second the fourth (20000) still sounds and the fifth (25000) ends
        // the loop.
        if (double(k + 1) * hz >= sampleRate / 2.0) break;
        sum += levels[k] * current;
        const double next = twiceCos * current - below;
        below = current;
        current = next;
    }
    return sum * scale;
}

// Loudness `t` seconds into a note held for `held` seconds. An attack or decay of 0 is passed over
// by the strict comparisons, so neither division meets a zero.
double Level(const Envelope& e, double t, double held) {
    double level;
    // Time stops here at the note's end, so the release falls from the level reached and not from
    // the sustain level. With attack 0.1 and held 0.05 the note gets to 0.5, and halfway through
    // its release it is at 0.25.
    const double at = std::min(t, held);
    if (at < e.attack)
        level = at / e.attack;
    else if (at < e.attack + e.decay)
        level = 1 - (1 - e.sustain) * (at - e.attack) / e.decay;
    else
        level = e.sustain;
    if (t > held) level *= std::max(0.0, 1 - (t - held) / std::max(e.release, 1e-6));
    return level;
}

} // namespace

double SoundDescription::Seconds() const {
    // A set length wins even when notes run past it. Otherwise the latest end counts, the release
    // being in seconds whatever the tempo: at tempo 120, a note at beat 1 for 2 beats with release
    // 0.1 ends at 3 * 0.5 + 0.1 = 1.6 seconds.
    if (length > 0) return length * BeatSeconds();
    double end = 0;
    for (const Note& n : notes)
        end = std::max(end, (n.at + n.length) * BeatSeconds() + n.envelope.release);
    return end;
}

double NoteHz(const std::string& name) {
    static const int kSemitone[] = {9, 11, 0, 2, 4, 5, 7}; // A B C D E F G from C
    if (name.size() < 2 || name[0] < 'A' || name[0] > 'G') return 0;
    int semitone = kSemitone[name[0] - 'A'];
    size_t i = 1;
    if (name[i] == '#')
        semitone++, i++;
    else if (name[i] == 'b')
        semitone--, i++;
    // Exactly one digit must be left, so "C#" and "A10" are refused. The size is compared first,
    // before the character is looked at.
    if (i + 1 != name.size() || name[i] < '0' || name[i] > '8') return 0;
    const int octave = name[i] - '0';
    // Semitones from A4, which is 9 above C4. Bb3 is 11 - 1 = 10, then 10 - 9 - 12 = -11, about
    // 233.1 Hz. Cb4 comes to -10, the same as B3, because the octave counts from C before the flat
    // is applied.
    const int fromA4 = semitone - 9 + (octave - 4) * 12;
    return 440.0 * std::pow(2.0, fromA4 / 12.0);
}

std::vector<SoundDescription> ParseSounds(const std::string& text, const std::string& file) {
    if (auto why = view::NotContentText(text)) throw SoundError(file + ": " + *why);
    json root;
    try {
        root = json::parse(text);
    } catch (const json::parse_error& e) {
        throw SoundError(file + ": not JSON: " + e.what());
    }
    if (!root.is_object() || !root.contains("sounds") || !root.at("sounds").is_array())
        throw SoundError(file + ": needs an object with a list \"sounds\"");
    std::vector<SoundDescription> sounds;
    double seconds = 0;
    const json& list = root.at("sounds");
    for (size_t i = 0; i < list.size(); ++i) {
        SoundDescription s = ReadSound(list[i], i, file);
        for (const SoundDescription& earlier : sounds)
            if (earlier.name == s.name)
                throw SoundError(file + ": sounds[" + std::to_string(i) + "]: the name \"" + s.name +
                                 "\" is used twice");
        // Every second is synthesised into memory at start: the whole is bounded.
        seconds += s.Seconds();
        // Tested after each sound, so that the message names the one that goes over: with sounds
        // of 100 and 90 seconds, the second. It points at "length" or "notes", whichever gave the
        // duration.
        if (seconds > kMaxSoundSeconds) {
            std::ostringstream total;
            total << seconds;
            throw SoundError(file + ": sounds[" + std::to_string(i) + "] (\"" + s.name + "\")." +
                             (s.length > 0 ? "length" : "notes") + ": the sounds come to " + total.str() +
                             " seconds, more than the " + std::to_string(int(kMaxSoundSeconds)) +
                             " the game makes at start");
        }
        sounds.push_back(std::move(s));
    }
    return sounds;
}

std::vector<float> Synthesise(const SoundDescription& sound, int sampleRate) {
    const size_t total = size_t(std::llround(sound.Seconds() * sampleRate));
    // At least one sample, so that the remainder below never divides by zero.
    std::vector<float> out(std::max<size_t>(total, 1), 0.0f);
    // A fixed start makes the same description give the same samples each time; it runs on from
    // note to note, so two noise notes do not repeat each other.
    uint32_t seed = 12345;
    for (const Note& note : sound.notes) {
        PitchedNoise noise;
        const double start = note.at * sound.BeatSeconds();
        const double held = note.length * sound.BeatSeconds();
        const double span = held + note.envelope.release;
        // Start and count are rounded apart, so a note may reach a sample past the buffer; the
        // test in the loop catches that.
        const size_t first = size_t(std::llround(start * sampleRate));
        const size_t count = size_t(std::llround(span * sampleRate));
        double phase = 0;
        double squares = 0;
        for (double level : note.harmonics)
            squares += level * level;
        // Sines of different pitch add by their squares: levels 1 and 0.5 give 1.25 and a scale of
        // about 0.894, as strong as one sine.
        const double harmonicsScale = squares > 0 ? 1 / std::sqrt(squares) : 0;
        for (size_t k = 0; k < count; ++k) {
            size_t at = first + k;
            if (at >= out.size()) {
                if (!sound.loop) break;
                at %= out.size(); // the tail rings on into the next round
            }
            const double t = double(k) / sampleRate;
            // The pitch moves evenly in Hz and stays at its target through the release: from 440
            // to 880 over one second it is 660 at half a second.
            const double hz =
                note.glideHz > 0 ? note.hz + (note.glideHz - note.hz) * std::min(1.0, t / held) : note.hz;
            const double dt = hz / sampleRate;
            // Harmonics win over the wave whenever the list is not empty.
            const double wave = !note.harmonics.empty()
                                    ? Harmonics(note.harmonics, harmonicsScale, phase, hz, sampleRate)
                                : note.wave == Wave::Noise ? noise.Next(hz, sampleRate, seed)
                                                           : Oscillator(note.wave, phase, dt);
            out[at] += float(wave * Level(note.envelope, t, held) * note.volume);
            // The phase is summed step by step, since hz * t would make it jump as the pitch
            // glides. Taking off the whole part keeps it in 0..1, as the oscillators expect.
            phase += dt;
            phase -= std::floor(phase);
        }
    }
    float peak = 0;
    for (float s : out)
        peak = std::max(peak, std::abs(s));
    // Only a mix above full scale is turned down, and a quiet one is not raised: with volume 0.5,
    // a peak of 1.6 ends at 0.5 and a peak of 0.4 at 0.2.
    const float gain = float(sound.volume) * (peak > 1 ? 1 / peak : 1);
    for (float& s : out)
        s *= gain;
    return out;
}

} // namespace ww::desktop
