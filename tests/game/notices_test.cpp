// The one in-game notice, its three send forms and closing, and the new-animal alert.
#include "game/fixtures/shell_game.hpp"
#include "notices/notification_controller.hpp"
#include "settings/settings_controller.hpp"
#include "tutorial/tutorial_controller.hpp"
#include "view/animator.hpp"
#include "view/button.hpp"
#include "view/text.hpp"

#include <gtest/gtest.h>
#include <stdexcept>

namespace ww {
namespace {

using test::ShellGame;

// The notice's three texts as one value, so that a single comparison also catches a text that
// should have stayed as it was.
struct Shown {
    std::string header, body, button;
    friend bool operator==(const Shown&, const Shown&) = default;
    // GoogleTest prints both sides of a failed comparison through this operator.
    friend std::ostream& operator<<(std::ostream& out, const Shown& s) {
        return out << '"' << s.header << "\" / \"" << s.body << "\" / \"" << s.button << '"';
    }
};

// Reads the texts from the scene's objects rather than from the controller, so the tests see what
// the player would.
Shown OnScreen(const ShellGame& game) {
    return {game.Get("notification-header-text").Get<view::Text>()->text,
            game.Get("notification-body-text").Get<view::Text>()->text,
            game.Get("notification-ok-button-text").Get<view::Text>()->text};
}

TEST(Notices, EachSendOverwritesTheLastAndOnlyTheThreeTextFormSetsTheCaption) {
    ShellGame game;
    game.StartAndLoad();
    // The tutorial's greeting is up; a two-text notice keeps its caption.
    NotificationController::SendNotification("Not enough coins!", "Get more coins.");
    EXPECT_EQ(OnScreen(game), (Shown{"Not enough coins!", "Get more coins.", "Let's Go!"}));

    NotificationController::SendNotification("Oh no!", "You waited too long.", "Okay...");
    EXPECT_EQ(OnScreen(game), (Shown{"Oh no!", "You waited too long.", "Okay..."}));

    NotificationController::SendNotification(std::runtime_error("disk full"));
    // The exception form replaces the header alone: the body and caption are still those of the
    // notice before it, and "disk full" appears in none of the three texts.
    EXPECT_EQ(OnScreen(game), (Shown{"Something went wrong!", "You waited too long.", "Okay..."}));
    EXPECT_TRUE(NotificationController::IsNotificationUp());

    // One tap closes however many notices were sent.
    game.Get("notification-ok-button").Get<view::Button>()->Click();
    EXPECT_FALSE(NotificationController::IsNotificationUp());
}

TEST(Notices, SendingWorksBeforeTheNoticesAreSetUpAndWhileTheNoticeIsHidden) {
    ShellGame game;
    // The scene is added without starting the game, so the notices' own set-up has not run and
    // sending has to find its objects by itself.
    game.engine.AddScene(ShellGame::MainScene(game.engine.registry()));
    game.Get("Notification-Wrapper").Hide();

    NotificationController::SendNotification("Oh no!", "The old save could not be read.", "Okay...");
    EXPECT_TRUE(game.Get("Notification-Wrapper").IsShownSelf());
    EXPECT_EQ(OnScreen(game), (Shown{"Oh no!", "The old save could not be read.", "Okay..."}));
}

TEST(Notices, CloseAndHideOnlyActOnANoticeThatIsUp) {
    ShellGame game;
    game.StartPlaying();
    ASSERT_FALSE(NotificationController::IsNotificationUp());
    // With no notice up, neither call may fail or bring one up.
    NotificationController::CloseNotification();
    NotificationController::HideNotification();
    EXPECT_FALSE(NotificationController::IsNotificationUp());

    NotificationController::SendNotification("A", "B");
    NotificationController::CloseNotification();
    EXPECT_FALSE(NotificationController::IsNotificationUp());
    // Sent again because the close above took the first one down, and HideNotification needs a
    // notice that is up to act on.
    NotificationController::SendNotification("A", "B");
    NotificationController::HideNotification();
    EXPECT_FALSE(NotificationController::IsNotificationUp());
}

TEST(Notices, TheOkButtonIsSizedFromTheSafeAreaWidth) {
    ShellGame game;
    // Set before the start, so that the set-up already sees this width. The expected button width
    // is 0.32 of it: 1080 * 0.32 = 345.6.
    game.engine.screen().safeArea = {0, 0, 1080, 1334};
    game.StartPlaying();
    EXPECT_EQ(game.Get("notification-ok-button").sizeDelta(), (view::Vector2{345.6f, 5}));
}

TEST(Notices, TappingTheNoticeMovesTheTutorialOnOnlyAtItsNoticeStages) {
    struct Case {
        const char* tapped;
        int stage;
        bool advances;
    };
    const Case cases[] = {
        {"notification-ok-button", 1, true},
        {"notification-background", 1, true},
        {"notification-ok-button", 2, false},
        {"notification-background", 2, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.tapped) + " at stage " + std::to_string(c.stage));
        ShellGame game;
        game.StartAndLoad();
        ASSERT_TRUE(TutorialController::state_.IsActive);
        // The stage is set directly, so each case starts at its stage without playing the tutorial
        // up to it.
        TutorialController::state_.TutorialStage = c.stage;
        game.Get(c.tapped).Get<view::Button>()->Click();
        // Compares whether the stage moved at all with whether it should have; which stage follows
        // is not checked here.
        EXPECT_EQ(TutorialController::state_.TutorialStage != c.stage, c.advances);
    }
}

// At the tutorial's notices the back key is their button; elsewhere it only closes the notice.
TEST(Notices, TheBackKeyAtATutorialNoticeMovesTheTutorialOnAsItsButtonDoes) {
    ShellGame game;
    game.StartAndLoad();
    ASSERT_EQ(TutorialController::state_.TutorialStage, 1);
    // The second argument presses the back key during that frame.
    game.Frames(1, true);
    EXPECT_FALSE(NotificationController::IsNotificationUp());
    EXPECT_EQ(TutorialController::state_.TutorialStage, 2);

    // The tutorial now stands at stage 2, where an ordinary notice must close on the back key and
    // leave the stage alone.
    NotificationController::SendNotification("Not enough coins!", "Get more coins.");
    game.Frames(1, true);
    EXPECT_FALSE(NotificationController::IsNotificationUp());
    EXPECT_EQ(TutorialController::state_.TutorialStage, 2);
}

TEST(NewAnimalAlert, ShowsTheAnimalsPhotographInsetByASeventhOfTheScreenWidth) {
    ShellGame game;
    // A seventh of 1080 is 154.28, and the inset expected below is the whole number 154.
    game.engine.screen() = {1080, 1920, {0, 0, 1080, 1920}};
    game.StartPlaying();
    NotificationController::SendNewAnimalNoti(AnimalID::SikaDeer);
    NotificationController::SendNewAnimalNoti(AnimalID::RedFox); // replaces the first

    view::Object& holder = game.Get("New-Photo-Alert/Inner/Photo");
    // One child after two alerts: the second photograph took the place of the first instead of
    // being laid over it.
    ASSERT_EQ(holder.ChildCount(), 1u);
    const view::Object& photo = *holder.ChildAt(0);
    EXPECT_EQ(photo.Name(), "Photo-RedFox");
    // The photograph has no button of its own; the button that closes the alert sits on the alert
    // object.
    EXPECT_EQ(photo.Get<view::Button>(), nullptr);
    // The example object in the scene supplies the anchors and pivot, so the photograph is placed
    // as the scene lays it out and only the offsets are computed.
    const view::Object& example = game.Get("New-Photo-Alert/Inner/New-Photo-Example");
    EXPECT_EQ(photo.anchorMin(), example.anchorMin());
    EXPECT_EQ(photo.anchorMax(), example.anchorMax());
    EXPECT_EQ(photo.pivot(), example.pivot());
    // The inset is positive at the minimum corner and negative at the maximum one, which moves
    // both corners inwards and leaves an equal border on all four sides.
    EXPECT_EQ(photo.offsetMin(), (view::Vector2{154, 154}));
    EXPECT_EQ(photo.offsetMax(), (view::Vector2{-154, -154}));
    EXPECT_TRUE(game.Get("New-Photo-Alert").IsShownSelf());
}

TEST(NewAnimalAlert, NothingIsShownWhenTheSettingHidesItOrNoPhotographNamesTheAnimal) {
    ShellGame game;
    game.StartPlaying();
    SettingsController::state_.HideAnimalFX->IsActive = true;
    NotificationController::SendNewAnimalNoti(AnimalID::SikaDeer);
    EXPECT_FALSE(game.Get("New-Photo-Alert").IsShownSelf());

    // The setting is switched back first, so that the lack of a photograph is the one reason left
    // for showing nothing.
    SettingsController::state_.HideAnimalFX->IsActive = false;
    NotificationController::SendNewAnimalNoti(AnimalID::Impala); // the fixture has no photograph of it
    EXPECT_FALSE(game.Get("New-Photo-Alert").IsShownSelf());
}

TEST(NewAnimalAlert, ATapClosesItAThirdOfASecondLaterAndFurtherTapsChangeNothing) {
    ShellGame game;
    game.StartPlaying();
    NotificationController::SendNewAnimalNoti(AnimalID::SikaDeer);
    view::Object& alert = game.Get("New-Photo-Alert");
    game.Frames(30); // it stays until tapped
    ASSERT_TRUE(alert.IsShownSelf());

    alert.Get<view::Button>()->Click();
    // The tap raises the exit flag at once; the alert object itself stays shown until the delay
    // has run out.
    EXPECT_TRUE(alert.Get<view::Animator>()->GetBool("Exit"));
    game.Frames(12); // 0.2 s
    // This tap falls inside the delay. If it started the delay afresh, the alert would last until
    // about 0.2 + 0.33 = 0.53 s and still be shown at the last check, 0.35 s after the first tap.
    alert.Get<view::Button>()->Click();
    game.Frames(6); // 0.3 s after the first tap
    EXPECT_TRUE(alert.IsShownSelf());
    game.Frames(3); // 0.35 s
    EXPECT_FALSE(alert.IsShownSelf());

    // Shown again, it starts afresh and waits for a tap.
    NotificationController::SendNewAnimalNoti(AnimalID::SikaDeer);
    // One frame is run before looking at the flag, which must not be left over from the earlier
    // closing; otherwise the alert would leave without a tap.
    game.Frames(1);
    EXPECT_FALSE(alert.Get<view::Animator>()->GetBool("Exit"));
    game.Frames(30);
    EXPECT_TRUE(alert.IsShownSelf());
}

} // namespace
} // namespace ww
