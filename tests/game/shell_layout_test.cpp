// What the shell lays out at start-up from the safe area, its sound effects, and the music beat.
#include "game/fixtures/shell_game.hpp"
#include "save/save_data_controller.hpp"
#include "settings/settings_controller.hpp"
#include "shell/main_controller.hpp"
#include "sound/music_beat.hpp"
#include "sound/sound_effects.hpp"
#include "view/audio_source.hpp"
#include "visits/destination_controller.hpp"

#include <gtest/gtest.h>

namespace ww {
namespace {

using test::ShellGame;
using view::Vector2;

// A 1080-wide phone with a 60-pixel notch at the top and a 30-pixel home bar at the bottom: the
// safe area starts 30 pixels up (its y, origin lower-left) and ends 60 below the top.
void NotchedPhone(ShellGame& game) {
    game.engine.screen().width = 1080;
    game.engine.screen().height = 2340;
    game.engine.screen().safeArea = {0, 30, 1080, 2250};
}

TEST(ShellLayout, ButtonColumnsTakeTheirSlotsFromTheSafeAreaWidth) {
    ShellGame game;
    NotchedPhone(game);
    game.StartPlaying();
    // u = 180; the top column moves down by the top inset (60), the bottom one up by the bottom
    // inset (30), so neither lies under the notch or the home bar.
    struct Case {
        const char* name;
        Vector2 offsetMin, offsetMax;
    };
    const Case cases[] = {
        {"plane-icon", {-217.5f, 277.5f}, {-37.5f, -97.5f}},
        {"scrapbook-icon", {-217.5f, 457.5f}, {-37.5f, -277.5f}},
        {"notice-icon", {-217.5f, 637.5f}, {-37.5f, -457.5f}},
        {"food-icon", {-217.5f, 817.5f}, {-37.5f, -637.5f}},
        {"options-icon", {-217.5f, 67.5f}, {-37.5f, -7.5f}},
        {"store-icon", {-217.5f, 247.5f}, {-37.5f, -187.5f}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(game.Get(c.name).offsetMin(), c.offsetMin);
        EXPECT_EQ(game.Get(c.name).offsetMax(), c.offsetMax);
    }
}

TEST(ShellLayout, FoodIconOnAFullWidthSafeAreaMatchesTheWorkedExample) {
    ShellGame game;
    game.engine.screen() = {1080, 1920, {0, 0, 1080, 1920}};
    game.StartPlaying();
    EXPECT_EQ(game.Get("food-icon").offsetMax(), (Vector2{-37.5f, -577.5f}));
    EXPECT_EQ(game.Get("food-icon").offsetMin(), (Vector2{-217.5f, 757.5f}));
}

TEST(ShellLayout, AnUnknownTopButtonTakesTheFirstSlot) {
    ShellGame game;
    NotchedPhone(game);
    game.StartPlaying();
    view::Object& extra = game.engine.Scenes().front()->AddRoot("mystery-icon");
    extra.SetTag("UI-Button-TOP");
    MainController::SetupButtonColumns();
    EXPECT_EQ(extra.offsetMin(), game.Get("plane-icon").offsetMin());
    EXPECT_EQ(extra.offsetMax(), game.Get("plane-icon").offsetMax());
}

TEST(ShellLayout, SafeSpacesCloseButtonsAndTheWallet) {
    ShellGame game;
    game.engine.screen() = {1080, 2340, {44, 30, 992, 2250}};
    game.StartPlaying();
    // W = 992, xMax = 1036, u = 992 / 6; insets 44 left and right, 60 top, 30 bottom.
    EXPECT_EQ(game.Get("Menu-Safe-Space").offsetMax(), (Vector2{-44, -60}));
    EXPECT_EQ(game.Get("Menu-Safe-Space").offsetMin(), (Vector2{44, 30}));
    EXPECT_EQ(game.Get("Close").offsetMin(), (Vector2{-124, -124}));
    EXPECT_EQ(game.Get("Money/Canvas").offsetMax(), (Vector2{992 - 992.0f / 6, -80}));
    // The button columns keep clear of the right inset too.
    EXPECT_EQ(game.Get("plane-icon").offsetMax(), (Vector2{-37.5f - 44, -97.5f}));
    // The number starts right after the 60-pixel coin icon.
    EXPECT_EQ(game.Get("Money/Canvas/wallet").offsetMin(), (Vector2{60, 0}));
}

TEST(ShellLayout, MenusAuthoredHiddenAreLaidOutToo) {
    ShellGame game;
    game.engine.screen() = {1080, 2340, {44, 30, 992, 2250}};
    game.engine.AddScene(ShellGame::MainScene(game.engine.registry()));
    view::Object& menu = game.Get("Store");
    menu.Hide();
    view::Object& space = menu.AddChild("Store-Safe-Space");
    space.SetTag("Safe-Space");
    view::Object& close = space.AddChild("Close-Button");
    close.SetTag("Close-Button");
    game.engine.StartPending();

    EXPECT_EQ(space.offsetMax(), (Vector2{-44, -60}));
    EXPECT_EQ(space.offsetMin(), (Vector2{44, 30}));
    EXPECT_EQ(close.offsetMin(), (Vector2{-124, -124}));
}

TEST(ShellSound, PlaySfxPlaysTheEffectOfExactlyThatName) {
    ShellGame game;
    game.StartPlaying();
    auto& kaching = *game.Get("Kaching").Get<view::AudioSource>();
    auto& bop = *game.Get("BOP").Get<view::AudioSource>();
    const int before = kaching.playCount();

    SoundEffects::PlaySFX("kaching");
    SoundEffects::PlaySFX("Coins");
    EXPECT_EQ(kaching.playCount(), before);
    SoundEffects::PlaySFX("Kaching");
    EXPECT_EQ(kaching.playCount(), before + 1);
    EXPECT_EQ(bop.playCount(), 0);
}

TEST(ShellSound, TheSoundSettingMutesEveryEffectAndAMutedEffectStillPlays) {
    ShellGame game;
    game.StartPlaying();
    auto& kaching = *game.Get("Kaching").Get<view::AudioSource>();
    auto& bop = *game.Get("BOP").Get<view::AudioSource>();

    SettingsController::state_.MuteSFX->IsActive = true;
    SettingsController::ApplySetting(*SettingsController::state_.MuteSFX);
    EXPECT_TRUE(kaching.mute);
    EXPECT_TRUE(bop.mute);
    const int before = kaching.playCount();
    SoundEffects::PlaySFX("Kaching");
    EXPECT_EQ(kaching.playCount(), before + 1);

    SettingsController::state_.MuteSFX->IsActive = false;
    SettingsController::ApplySetting(*SettingsController::state_.MuteSFX);
    EXPECT_FALSE(kaching.mute);
    EXPECT_FALSE(bop.mute);
}

TEST(ShellSound, TheSavedSoundSettingIsAppliedAtEveryDestinationLoad) {
    ShellGame game;
    game.StartPlaying();
    SettingsController::state_.MuteSFX->IsActive = true;
    SettingsController::state_.MuteMusic->IsActive = true;
    game.Travel("JapaneseForest", "NamibianSafari");
    EXPECT_TRUE(game.Get("Kaching").Get<view::AudioSource>()->mute);
    EXPECT_TRUE(game.Get("Background/Background-Music").Get<view::AudioSource>()->mute);
}

// The beat phase after `seconds` more of frames.
bool PhaseAfter(ShellGame& game, double seconds) {
    game.Frames(int(seconds * 60 + 0.5));
    return MusicBeat::state_.IsFirstFrame;
}

TEST(ShellBeat, FlipsEverySixTenthsOfASecondAtTheSafariAndEverySecondElsewhere) {
    ShellGame game;
    game.Start();
    EXPECT_FALSE(MusicBeat::state_.IsFirstFrame); // before the first destination load
    game.Frames(1);
    EXPECT_FLOAT_EQ(MusicBeat::state_.MusicBPM, 60);
    EXPECT_TRUE(MusicBeat::state_.IsFirstFrame);
    EXPECT_TRUE(PhaseAfter(game, 0.9));
    EXPECT_FALSE(PhaseAfter(game, 0.2)); // 1.1 s
    EXPECT_TRUE(PhaseAfter(game, 1.0));  // 2.1 s

    game.Travel("JapaneseForest", "NamibianSafari");
    EXPECT_FLOAT_EQ(MusicBeat::state_.MusicBPM, 100);
    EXPECT_TRUE(MusicBeat::state_.IsFirstFrame);
    EXPECT_TRUE(PhaseAfter(game, 0.55));
    EXPECT_FALSE(PhaseAfter(game, 0.1)); // 0.65 s
    EXPECT_FALSE(PhaseAfter(game, 0.5)); // 1.15 s
    EXPECT_TRUE(PhaseAfter(game, 0.1));  // 1.25 s
    EXPECT_FALSE(PhaseAfter(game, 0.6)); // 1.85 s
}

TEST(ShellBeat, ARestartMidBeatDropsThePendingFlip) {
    ShellGame game;
    game.StartAndLoad();
    game.Travel("JapaneseForest", "NamibianSafari");
    game.Frames(18); // 0.3 s into the first phase
    MusicBeat::Restart(*MainController::state_.Instance, DestinationController::CurrentDestinationID());
    // The old flip at 0.6 s must not come: the new phase lasts until 0.9 s.
    EXPECT_TRUE(PhaseAfter(game, 0.35));
    EXPECT_FALSE(PhaseAfter(game, 0.3));
}

} // namespace
} // namespace ww
