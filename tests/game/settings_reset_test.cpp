// The two-step save reset: the first press only warns, a press with any setting off warns again,
// the close button disarms it, and a press with every setting on starts a new game at the Japanese
// Forest.
#include "notices/notification_controller.hpp"
#include "save/save_data_controller.hpp"
#include "settings/settings_controller.hpp"
#include "settings_booted_game.hpp"
#include "tutorial/tutorial_controller.hpp"
#include "view/audio_source.hpp"
#include "view/text.hpp"
#include "visits/destination_controller.hpp"

namespace ww::testing {
namespace {

// Drives the reset button through its two presses on the booted game and tells a warning from a
// real reset by the wallet: 9000 means the old game still stands, 500 means a new one began. The
// fixture leaves the settings screen open with no notice up, and each test then arms, disarms or
// completes the reset. The armed state lives in the settings controller's shared state, so the
// order of presses, toggles and closings is what is tested. These five toggles must all be on
// before an armed press resets.
constexpr const char* kToggles[] = {"hide-store", "new-animal-fx", "mute-sfx", "mute-music",
                                    "disable-animations"};

class SaveReset : public BootedGameTest {
protected:
    void SetUp() override {
        BootedGameTest::SetUp();
        Boot();
        TutorialController::StopTutorial();
        NotificationController::HideNotification();
        // An amount unlike a new game's 500, so an untouched wallet can't be mistaken for a reset
        // one.
        SaveDataController::Wallet(9000);
        Click("options-icon");
    }
    void PressReset() { Click("Settings-Content/Reset-Save-Button"); }
    void TurnAllOn() {
        // Flip inverts a toggle, so one already on is skipped; flipping it would turn it off.
        for (const char* name : kToggles)
            if (!IsOnShown(name)) Flip(name);
    }
    // The reset's notice is up, and the old game is untouched.
    void ExpectWarnedOnly() {
        EXPECT_TRUE(NotificationController::IsNotificationUp());
        EXPECT_EQ(Get("notification-header-text").Get<view::Text>()->text, "Reset Save?");
        EXPECT_EQ(Get("notification-ok-button-text").Get<view::Text>()->text, "Okay...");
        EXPECT_EQ(SaveDataController::Wallet(), 9000);
        EXPECT_TRUE(SettingsController::IsSettingsOpen());
        // Taken down so that the next check can only pass on a notice raised by a later press.
        NotificationController::HideNotification();
    }
};

TEST_F(SaveReset, TheFirstPressOnlyWarnsEvenWithEverySettingOn) {
    TurnAllOn();
    PressReset();
    ExpectWarnedOnly();
    EXPECT_TRUE(SettingsController::state_.IsTryingToReset);
}

TEST_F(SaveReset, APressWithOneSettingOffWarnsAgainAndTurningItOnLetsTheNextPressReset) {
    PressReset();
    ExpectWarnedOnly();
    TurnAllOn();
    Flip("mute-music");
    // This press is refused but leaves the reset armed: once the music toggle is back on, the very
    // next press resets, with no new warning between.
    PressReset();
    ExpectWarnedOnly();
    Flip("mute-music");
    PressReset();
    EXPECT_EQ(SaveDataController::Wallet(), 500);
}

TEST_F(SaveReset, TheCloseButtonDisarmsIt) {
    PressReset();
    NotificationController::HideNotification();
    Click("Settings-Wrapper/Close-Button");
    EXPECT_FALSE(SettingsController::IsSettingsOpen());
    Click("options-icon");
    TurnAllOn();
    // Had closing the screen left the reset armed, this press with every setting on would be the
    // completing one and the wallet would drop to 500.
    PressReset();
    ExpectWarnedOnly();
}

TEST_F(SaveReset, TheBackKeyDisarmsItToo) {
    PressReset();
    NotificationController::HideNotification();
    Frames(1, true);
    EXPECT_FALSE(SettingsController::IsSettingsOpen());
    EXPECT_FALSE(SettingsController::state_.IsTryingToReset);
    Click("options-icon");
    TurnAllOn();
    PressReset();
    ExpectWarnedOnly();
}

TEST_F(SaveReset, AResetFromAnotherDestinationStartsANewGameAtTheJapaneseForest) {
    SaveDataController::state_.SaveData->AddDestination(DestinationID::NamibianSafari);
    SaveDataController::state_.SaveData->LastDestinationIDEnum(DestinationID::NamibianSafari);
    // Restart drops everything in memory, so the second destination has to be in the file first.
    SaveDataController::Save();
    Restart();
    ASSERT_EQ(engine.Scenes().back()->Name(), "NamibianSafari");
    Click("options-icon");
    TurnAllOn();
    // Proves the music is muted beforehand, so finding it unmuted after the reset means something.
    ASSERT_TRUE(Get("Background/Background-Music").Get<view::AudioSource>()->mute);
    PressReset();
    PressReset();

    EXPECT_FALSE(SettingsController::IsSettingsOpen());
    // 92 frames at 60 a second, about 1.53 seconds, of which 90 frames are the 1.5 second hold.
    Frames(2 + 90); // the journey and the loading screen's hold
    // Two scenes means the safari's scene is gone and only one destination is loaded.
    ASSERT_EQ(engine.Scenes().size(), 2u);
    EXPECT_EQ(engine.Scenes()[1]->Name(), "JapaneseForest");
    EXPECT_EQ(DestinationController::CurrentDestination()->DestinationID(), DestinationID::JapaneseForest);
    EXPECT_FALSE(Get("Loading").IsShownSelf());
    EXPECT_EQ(Get("Money/Canvas/wallet").Get<view::Text>()->text, "500");
    for (const char* name : kToggles)
        EXPECT_FALSE(IsOnShown(name)) << name;
    // The toggles above show what the screen displays; this checks the saved list behind them.
    for (const auto& s : *SaveDataController::state_.SaveData->Settings)
        EXPECT_FALSE(s->IsActive) << s->SettingID.value_or("");
    EXPECT_EQ(SaveDataController::state_.SaveData->Settings->Count(), 5);
    EXPECT_TRUE(Get("store-icon").IsShownSelf());
    EXPECT_FALSE(Get("Background/Background-Music").Get<view::AudioSource>()->mute);
    EXPECT_FALSE(Get("Kaching").Get<view::AudioSource>()->mute);
    // The safari added above must not survive into the new game.
    EXPECT_EQ(SaveDataController::state_.SaveData->UnlockedDestinationIDs->Count(), 1);

    // The reset closed the screen, which disarms it, and the new game's settings are all off: the
    // next press only warns.
    Click("options-icon");
    NotificationController::HideNotification();
    PressReset();
    EXPECT_TRUE(NotificationController::IsNotificationUp());
    EXPECT_EQ(SaveDataController::Wallet(), 500);
}

} // namespace
} // namespace ww::testing
