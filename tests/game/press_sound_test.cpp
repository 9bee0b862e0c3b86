// Every press the player makes is heard, and silent while sound effects are muted.
#include "notices/notification_controller.hpp"
#include "settings_booted_game.hpp"
#include "shell/main_controller.hpp"
#include "tutorial/tutorial_controller.hpp"
#include "view/audio_source.hpp"

namespace ww::testing {
namespace {

class PressSound : public BootedGameTest {
protected:
    void SetUp() override {
        BootedGameTest::SetUp();
        Boot();
        TutorialController::StopTutorial();
        NotificationController::CloseNotification(); // the welcome
        Seconds(2);                                  // the loading screen has lifted
    }
    void Tap(std::string_view path) {
        engine.BuildDrawList(); // the shapes as drawn, which touches hit
        const view::Rect r = Get(path).WorldRect();
        const view::Vector2 at{r.x + r.width / 2, r.y + r.height / 2};
        for (view::TouchPhase phase : {view::TouchPhase::Began, view::TouchPhase::Ended}) {
            view::InputState input;
            input.touches.push_back({0, phase, at});
            engine.Frame(1.0 / 60, input);
        }
    }
    view::AudioSource& Click() { return *Get("Sound-Effects/Click").Get<view::AudioSource>(); }
};

TEST_F(PressSound, EveryPressIsHeardUnlessEffectsAreMuted) {
    const int before = Click().playCount();
    Tap("food-icon");
    ASSERT_TRUE(Shown("Food-Store")) << "the tap missed the shop's button";
    EXPECT_EQ(Click().playCount(), before + 1);
    EXPECT_FALSE(Click().mute);
    Frames(1, true); // the back key is no press

    Tap("options-icon");
    Tap("mute-sfx"); // heard: pressed before it mutes
    ASSERT_TRUE(IsOnShown("mute-sfx"));
    EXPECT_EQ(Click().playCount(), before + 3);
    EXPECT_TRUE(Click().mute);
    Tap("hide-store");
    ASSERT_TRUE(IsOnShown("hide-store"));
    EXPECT_EQ(Click().playCount(), before + 4) << "played, unheard";
    EXPECT_TRUE(Click().mute);
}

} // namespace
} // namespace ww::testing
