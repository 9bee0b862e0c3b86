#pragma once

// The game's sounds, made from short descriptions (content/sounds.json) instead of recordings:
// notes with a waveform and an envelope, timed in beats of the sound's tempo. The waveforms are
// band-limited (no harsh aliasing on high notes), and a note may be built of chosen harmonics, so
// that a low animal keeps its low voice on a phone speaker that plays nothing below 300 Hz.

#include <stdexcept>
#include <string>
#include <vector>

namespace ww::desktop {

class SoundError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

enum class Wave { Sine, Triangle, Square, Saw, Noise };

struct Envelope {
    double attack = 0.01; // seconds from silence to full
    double decay = 0.08;  // seconds from full to the sustain level
    double sustain = 0.7; // level held while the note lasts
    double release = 0.1; // seconds to silence after the note ends
};

struct Note {
    double at = 0;     // beats from the start
    double length = 1; // beats
    double hz = 440;
    double glideHz = 0; // when set, the pitch slides to this over the note
    Wave wave = Wave::Sine;
    // When set, the note is these harmonics of its pitch (1st, 2nd, ...) at these relative levels,
    // in place of its wave, at the loudness of a sine of the note's volume.
    std::vector<double> harmonics;
    double volume = 1;
    Envelope envelope;
};

struct SoundDescription {
    std::string name;
    double tempo = 60; // beats per minute: one beat is a second unless said otherwise
    bool loop = false;
    double length = 0; // beats; 0: until the last note has faded
    double volume = 0.5;
    std::vector<Note> notes;

    double BeatSeconds() const { return 60.0 / tempo; }
    // Seconds of the whole sound (a loop's one round).
    double Seconds() const;
};

// A note may name this many harmonics.
inline constexpr size_t kMaxHarmonics = 32;

// All sounds together may last this long (the game's own come to some 45 seconds): each is
// synthesised whole into memory the first time it plays.
inline constexpr double kMaxSoundSeconds = 180;

// Every sound of a sounds.json text; `file` names it in errors, which say where and what is wrong.
std::vector<SoundDescription> ParseSounds(const std::string& text, const std::string& file);

// Frequency of a note name ("A4", "F#5", "Bb3"); 0 for a name that is not a note.
double NoteHz(const std::string& name);

// Mono samples in [-1, 1]. A loop is exactly one round long, and tails that run past its end
// come in again at its start, so it repeats without a click.
std::vector<float> Synthesise(const SoundDescription& sound, int sampleRate);

} // namespace ww::desktop
