/*
 * Plays looping sounds through SDL's mixer and checks that they follow their sources in the
 * engine's scenes. The fixture puts the mixer in as the engine's audio service, so a source that
 * plays on awake starts when its scene is added. Later changes to a source reach the mixer when
 * Follow is called, which the tests do by hand.
 */
#include "platform/desktop/mixer_audio.hpp"
#include "view/scene.hpp"
#include "view/test_services.hpp"

#include <cstdlib>
#include <gtest/gtest.h>

namespace ww::desktop {
namespace {

// SDL's dummy audio device: sounds play (and take their time) without a sound card.
class MixerAudioTest : public ::testing::Test {
protected:
    void SetUp() override {
        ::setenv("SDL_AUDIODRIVER", "dummy", 1);
        audio = std::make_unique<MixerAudio>(
            ParseSounds(
                R"({"sounds": [{"name": "Tune", "loop": true, "length": 8, "notes": [{"pitch": "C4"}]},
                                       {"name": "Pop", "notes": [{"length": 0.05, "pitch": "C5"}]}]})",
                "test.json"),
            &log);
        if (!audio->open()) GTEST_SKIP() << "no dummy audio device";
        view::SetCurrent(&engine);
        services.Install(engine);
        // Set after Install, so that the engine plays through this mixer and not through a service
        // Install put there.
        engine.services().audio = audio.get();
    }
    void TearDown() override {
        // Scenes go while the mixer still exists: audio is declared last and so is destroyed
        // first, before the engine.
        engine.RemoveAllScenes();
        view::SetCurrent(nullptr);
    }

    // The scene owns the source, and the engine owns the scene, so the returned reference is good
    // only until that scene is unloaded.
    view::AudioSource& AddScene(const std::string& name, const std::string& clip) {
        auto scene = std::make_unique<view::Scene>(name);
        auto& source = scene->AddRoot("Music").Add<view::AudioSource>();
        source.clip = clip;
        source.loop = true;
        source.playOnAwake = true;
        engine.AddScene(std::move(scene));
        return source;
    }

    view::RecordingLog log;
    view::TestServices services;
    view::Engine engine;
    std::unique_ptr<MixerAudio> audio;
};

TEST_F(MixerAudioTest, LoopsFollowTheirMuteFlagEveryFrame) {
    view::AudioSource& music = AddScene("Forest", "Tune");
    EXPECT_EQ(audio->Volume(music), MIX_MAX_VOLUME);
    music.mute = true;
    audio->Follow(engine);
    EXPECT_EQ(audio->Volume(music), 0); // still playing, unheard
    music.mute = false;
    music.volume = 0.5f;
    audio->Follow(engine);
    EXPECT_EQ(audio->Volume(music), MIX_MAX_VOLUME / 2);
    music.Play(); // again: restarts, never two copies
    // Channel -1 asks for the number of all channels playing, so a second copy of the tune would
    // give 2.
    EXPECT_EQ(Mix_Playing(-1), 1);
}

TEST_F(MixerAudioTest, ASceneUnloadedStopsItsSoundsAndUnknownClipsAreNamedOnce) {
    view::AudioSource& forest = AddScene("Forest", "Tune");
    AddScene("Beach", "Tune");
    ASSERT_EQ(audio->Volume(forest), MIX_MAX_VOLUME);
    engine.UnloadScene("Forest");
    // The unloaded scene goes with this frame, so forest must not be used from here on.
    engine.Frame(1.0 / 60);
    audio->Follow(engine); // the source is gone without a Stop
    // The one left is Beach's loop: the same clip in another scene must go on.
    EXPECT_EQ(Mix_Playing(-1), 1);
    AddScene("Park", "Music-Park");
    AddScene("Park2", "Music-Park");
    int named = 0;
    for (const auto& line : log.lines)
        named += line.find("\"Music-Park\" is not in sounds.json") != std::string::npos;
    EXPECT_EQ(named, 1);
}

} // namespace
} // namespace ww::desktop
