// The settings screen on the game's own content: toggles flip and keep their setting, the store
// button and the sounds follow them, the back key closes one level, and the contact link.
#include "save/save_data_controller.hpp"
#include "settings/contact_button.hpp"
#include "settings/settings_controller.hpp"
#include "settings_booted_game.hpp"
#include "tutorial/tutorial_controller.hpp"
#include "view/audio_source.hpp"

namespace ww::testing {
namespace {

// Flips the real toggles and buttons of the booted game and checks that the saved list, the
// toggle's own state and whatever the setting controls all agree. This fixture opens the screen
// through its button, while the reduced-motion fixture further down leaves booting to its tests,
// which must first choose what the platform asks for. Restart drops the game state and scenes and
// reads the save file again, so objects and settings are looked up anew after it. What a test
// finds then is what was really written.
class SettingsScreen : public BootedGameTest {
protected:
    void SetUp() override {
        BootedGameTest::SetUp();
        Boot();
        TutorialController::StopTutorial();
        Click("options-icon"); // the authored action opens the screen
        ASSERT_TRUE(SettingsController::IsSettingsOpen());
    }
    // Copies the list in its saved order, so a comparison with an expected vector checks the order
    // and the number of settings as well as their values.
    std::vector<std::pair<SettingID, bool>> SavedSettings() const {
        std::vector<std::pair<SettingID, bool>> saved;
        for (const auto& s : *SaveDataController::state_.SaveData->Settings)
            saved.emplace_back(s->SettingIDEnum(), s->IsActive);
        return saved;
    }
};

TEST_F(SettingsScreen, EachToggleFlipsItsOwnSettingAndTheChangeOutlivesARestart) {
    const std::pair<const char*, SettingID> toggles[] = {
        {"hide-store", SettingID::HideStore},
        {"new-animal-fx", SettingID::HideAnimalFX},
        {"mute-sfx", SettingID::MuteSFX},
        {"mute-music", SettingID::MuteMusic},
        {"disable-animations", SettingID::DisableAnimations}};
    for (const auto& [name, id] : toggles) {
        SCOPED_TRACE(name);
        Flip(name);
        // Exactly the flipped setting may be on: for mute-sfx, MuteSFX must read true and the
        // others false.
        for (const auto& [savedId, on] : SavedSettings())
            EXPECT_EQ(on, savedId == id) << ToString(savedId);
        EXPECT_TRUE(IsOnShown(name));
        EXPECT_TRUE(Get(std::string(name) + "/Background/Checkmark").IsShownSelf());
        // Flipped back so that the next round starts with everything off; a setting left on would
        // fail its check.
        Flip(name);
        for (const auto& [savedId, on] : SavedSettings())
            EXPECT_FALSE(on) << ToString(savedId);
        EXPECT_FALSE(IsOnShown(name));
    }
    Flip("mute-music");
    // Nothing here calls Save, so the flip itself must have written the file for the setting to
    // come back.
    Restart();
    EXPECT_TRUE(SettingsController::IsOn(SettingsController::state_.MuteMusic));
    EXPECT_TRUE(IsOnShown("mute-music"));
    EXPECT_FALSE(IsOnShown("mute-sfx"));
}

TEST_F(SettingsScreen, HidingTheStoreHidesItsButtonAtOnceAndAfterEveryLoad) {
    Flip("hide-store");
    EXPECT_FALSE(Get("store-icon").IsShownSelf());
    Restart();
    // The settings screen has not been opened since the restart, so the loading itself must hide
    // the button.
    EXPECT_FALSE(Get("store-icon").IsShownSelf());
    Click("options-icon");
    Flip("hide-store");
    EXPECT_TRUE(Get("store-icon").IsShownSelf());
}

TEST_F(SettingsScreen, TheSoundTogglesMuteTheMusicAndTheEffects) {
    // These pointers hold for the whole test because it never restarts, which would remove their
    // scenes.
    auto* music = Get("Background/Background-Music").Get<view::AudioSource>();
    auto* kaching = Get("Kaching").Get<view::AudioSource>();
    ASSERT_TRUE(music && kaching);
    Flip("mute-music");
    EXPECT_TRUE(music->mute);
    EXPECT_FALSE(kaching->mute);
    Flip("mute-sfx");
    EXPECT_TRUE(kaching->mute);
    Flip("mute-music");
    EXPECT_FALSE(music->mute);
}

TEST_F(SettingsScreen, AnOlderSaveWithoutTheAnimationSettingShowsItOffAndAChangeWritesAllFive) {
    auto& settings = *SaveDataController::state_.SaveData->Settings;
    // Goes from the end because RemoveAt shifts later entries down; going forwards would skip the
    // one after a removal.
    for (int32_t i = settings.Count() - 1; i >= 0; --i)
        if (settings[i]->SettingIDEnum() == SettingID::DisableAnimations) settings.RemoveAt(i);
    settings[0]->IsActive = true; // HideStore
    SaveDataController::Save();
    Restart();
    // Loading leaves the list at four; the missing setting is only shown as off until a change is
    // made.
    ASSERT_EQ(SaveDataController::state_.SaveData->Settings->Count(), 4);
    EXPECT_FALSE(IsOnShown("disable-animations"));
    EXPECT_TRUE(IsOnShown("hide-store"));

    Flip("mute-sfx");
    // HideStore keeps its value from the old save, MuteSFX is the change just made, and the
    // missing fifth is written as off.
    const std::vector<std::pair<SettingID, bool>> expected{{SettingID::HideStore, true},
                                                           {SettingID::HideAnimalFX, false},
                                                           {SettingID::MuteSFX, true},
                                                           {SettingID::MuteMusic, false},
                                                           {SettingID::DisableAnimations, false}};
    EXPECT_EQ(SavedSettings(), expected);
}

// Where the platform asks for less motion, the game starts still unless the saved game says.
class LessMotion : public BootedGameTest {
protected:
    bool AnimationsOff() const {
        return SettingsController::IsOn(SettingsController::state_.DisableAnimations);
    }
};

TEST_F(LessMotion, ANewGameStartsWithAnimationsOffAndASavedChoiceWins) {
    // Set before Boot, since the starting value is chosen during start-up.
    engine.prefersReducedMotion = true;
    Boot();
    EXPECT_TRUE(AnimationsOff());
    // The player turns them on again: that holds at the next start, whatever the platform asks.
    SettingsController::ChangeSetting(*SettingsController::state_.DisableAnimations);
    // The engine outlives the restart, so the platform's wish still stands and only the saved
    // choice can overrule it.
    Restart();
    EXPECT_FALSE(AnimationsOff());
}

TEST_F(LessMotion, ASavedGameMadeWithoutTheWishKeepsItsAnimationsAndAnOlderOneFollowsIt) {
    Boot();
    ASSERT_FALSE(AnimationsOff());
    engine.prefersReducedMotion = true;
    // The first start must have saved animations as on; otherwise this one would count as new and
    // follow the wish.
    Restart();
    EXPECT_FALSE(AnimationsOff());
    // An older saved game, which has no such setting yet.
    auto& settings = *SaveDataController::state_.SaveData->Settings;
    for (int32_t i = settings.Count() - 1; i >= 0; --i)
        if (settings[i]->SettingIDEnum() == SettingID::DisableAnimations) settings.RemoveAt(i);
    SaveDataController::Save();
    Restart();
    // With no saved value to go by, the platform's wish decides, whereas without the wish the same
    // gap reads as off.
    EXPECT_TRUE(AnimationsOff());
}

TEST_F(SettingsScreen, TheBackKeyClosesThePrivacyPageFirstThenTheScreen) {
    Click("Settings-Content/PrivacyPolicyButton");
    ASSERT_TRUE(SettingsController::IsPrivacyPolicyOpen());
    // One press may close only one level, so the screen must still be open after this frame.
    Frames(1, true);
    EXPECT_FALSE(SettingsController::IsPrivacyPolicyOpen());
    EXPECT_TRUE(SettingsController::IsSettingsOpen());
    Frames(1, false); // the key released
    Frames(1, true);
    EXPECT_FALSE(SettingsController::IsSettingsOpen());
}

TEST_F(SettingsScreen, TheContactButtonOpensOnlyTheMakersContactPage) {
    Click("Settings-Content/Support-Button");
    ASSERT_EQ(services.web.opened.size(), 1u);
    const std::string& url = services.web.opened[0];
    EXPECT_EQ(url, ContactButton::ContactUrl());
    // A search limited to position 0 is a test that the address begins with this text.
    EXPECT_EQ(url.rfind("https://", 0), 0u) << url;
    const std::string tail = "/contact/?topic=wildwend";
    ASSERT_GT(url.size(), tail.size() + 8);
    EXPECT_EQ(url.substr(url.size() - tail.size()), tail);
    // Starts after the scheme's own slashes, so it finds a doubled slash where the host and path
    // are joined.
    EXPECT_EQ(url.find("//", 8), std::string::npos) << url;
}

} // namespace
} // namespace ww::testing
