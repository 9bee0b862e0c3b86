// The first-run tutorial on the game's own content: the welcome, the first food, the hour of
// waiting with its real visit, the five pointers tapped through, and a restart mid-way.
#include "notices/notification_controller.hpp"
#include "save/save_data_controller.hpp"
#include "settings_booted_game.hpp"
#include "tutorial/tutorial_controller.hpp"
#include "ui/scene_lookup.hpp"
#include "view/layer.hpp"
#include "view/text.hpp"

namespace ww::testing {
namespace {

constexpr const char* kPointers[] = {"tutorial-1", "hour-later", "tutorial-2", "tutorial-3",
                                     "tutorial-4", "tutorial-5", "tutorial-6"};

class Tutorial : public BootedGameTest {
protected:
    std::string NoticeHeader() const { return Get("notification-header-text").Get<view::Text>()->text; }
    int LayerOrder(const char* root) const { return Get(root).Get<view::Layer>()->order; }
    // The tutorial's pointers and panels that are shown on screen.
    std::vector<std::string> ShownPointers() const {
        std::vector<std::string> shown;
        for (const char* name : kPointers)
            if (Shown(name)) shown.push_back(name);
        return shown;
    }
    // From start-up through the hour of waiting to the first pointer of stage 5.
    void PlayToTheFirstTap() {
        Click("notification-ok-button");
        Click("food-icon");
        Click("Leaves/Buy-Button");
        Click("notification-ok-button");
        Seconds(3.1);
        ASSERT_EQ(TutorialController::state_.TutorialStage, 5);
    }
};

TEST_F(Tutorial, AFirstRunGoesThroughEveryStageAndEndsWithNothingOfItShown) {
    Boot();
    EXPECT_FALSE(SaveDataController::state_.SaveData->IsNew);
    EXPECT_EQ(NoticeHeader(), "Welcome!");
    EXPECT_TRUE(ShownPointers().empty());

    Click("notification-ok-button");
    EXPECT_EQ(ShownPointers(), std::vector<std::string>{"tutorial-1"});

    Click("food-icon");
    Click("Leaves/Buy-Button");
    EXPECT_EQ(NoticeHeader(), "Great!");
    EXPECT_EQ(Get("notification-ok-button-text").Get<view::Text>()->text, "Alright!");
    EXPECT_TRUE(ShownPointers().empty());
    const int32_t afterPurchase = SaveDataController::Wallet();

    Click("notification-ok-button");
    Frames(1);
    EXPECT_EQ(ShownPointers(), std::vector<std::string>{"hour-later"});
    Seconds(1.1);
    EXPECT_EQ(SaveDataController::Wallet(), afterPurchase) << "the visit comes 1.2 seconds in";
    Seconds(0.2);
    // The visit pays 400 for a new animal; a job it completes may pay more.
    EXPECT_GE(SaveDataController::Wallet(), afterPurchase + 400);
    EXPECT_EQ(SaveDataController::state_.SaveData->AnimalKnowledges->Count(), 1);
    EXPECT_TRUE(Shown("Level-Animals/SikaDeer"));
    EXPECT_FALSE(Shown("New-Photo-Alert"));
    EXPECT_EQ(ShownPointers(), std::vector<std::string>{"hour-later"});

    Seconds(1.8);
    EXPECT_EQ(ShownPointers(), std::vector<std::string>{"tutorial-2"});
    EXPECT_TRUE(Shown("Tutorial-BG"));
    EXPECT_TRUE(Shown("Tutorial-Mask"));
    EXPECT_EQ(LayerOrder("Buttons"), 1000);
    EXPECT_EQ(LayerOrder("Money"), 1000);

    for (const char* next : {"tutorial-3", "tutorial-4", "tutorial-5", "tutorial-6"}) {
        Click("Tutorial-Mask");
        EXPECT_EQ(ShownPointers(), std::vector<std::string>{next});
    }
    Click("Tutorial-Mask");
    EXPECT_FALSE(TutorialController::state_.IsActive);
    EXPECT_EQ(TutorialController::state_.TutorialStage, 0);
    EXPECT_TRUE(ShownPointers().empty());
    for (const char* object : {"Tutorial", "Tutorial-BG", "Tutorial-Mask"})
        EXPECT_FALSE(Get(object).IsShownSelf());
    EXPECT_EQ(LayerOrder("Buttons"), 100);
    EXPECT_EQ(LayerOrder("Money"), 400);

    // Once over, a stray call starts nothing again.
    TutorialController::ContinueTutorial();
    EXPECT_EQ(TutorialController::state_.TutorialStage, 0);
    EXPECT_FALSE(Get("Tutorial").IsShownSelf());
}

TEST_F(Tutorial, AGameClosedMidwayStartsAgainWithoutIt) {
    Boot();
    PlayToTheFirstTap();
    Click("Tutorial-Mask"); // stage 6
    Restart();
    EXPECT_FALSE(TutorialController::state_.IsActive);
    EXPECT_TRUE(ShownPointers().empty());
    EXPECT_FALSE(Get("Tutorial").IsShownSelf());
    EXPECT_FALSE(NotificationController::IsNotificationUp());
    EXPECT_EQ(LayerOrder("Buttons"), 100);
}

TEST_F(Tutorial, PointersSitBesideTheirButtonsAndPanelsInsideTheSafeArea) {
    // A notch on the left: the safe area is 720 wide, starting 15 in.
    engine.screen().safeArea = {15, 0, 720, 1334};
    Boot();
    auto expectOffsets = [&](const char* path, view::Vector2 lowerLeft, view::Vector2 upperRight) {
        SCOPED_TRACE(path);
        const view::Object& o = Get(path);
        EXPECT_NEAR(o.offsetMin().x, lowerLeft.x, 0.1);
        EXPECT_NEAR(o.offsetMin().y, lowerLeft.y, 0.1);
        EXPECT_NEAR(o.offsetMax().x, upperRight.x, 0.1);
        EXPECT_NEAR(o.offsetMax().y, upperRight.y, 0.1);
    };
    // The pointers' band is 160 high, so each is centred 3.5, 1.5 and 2.5 button slots down.
    expectOffsets("tutorial-1", {97.5, 60}, {-157.5, -377.5});
    expectOffsets("tutorial-2", {97.5, 60}, {-157.5, -137.5});
    expectOffsets("tutorial-5", {97.5, 60}, {-157.5, -257.5});
    expectOffsets("tutorial-3", {120, 60}, {-120, -Get("Money/Canvas/icon").rect().height});
    expectOffsets("tutorial-4", {15, 0}, {-15, 0});
    expectOffsets("tutorial-6", {15, 0}, {-15, 0});

    const view::Rect bubble = Get("tutorial-4").rect();
    const view::Object& text = Get("tutorial-4/Text");
    // The words keep the bubble's width, centred, and leave a 5.35% margin above and below.
    EXPECT_NEAR(text.offsetMin().x, 0, 0.01);
    EXPECT_NEAR(text.offsetMax().x, 0, 0.01);
    EXPECT_NEAR(text.offsetMin().y, 0.0535 * bubble.height, 0.01);
    EXPECT_NEAR(text.offsetMax().y, -0.0535 * bubble.height, 0.01);
}

} // namespace
} // namespace ww::testing

namespace ww::testing {
namespace {

// A main scene with some of the tutorial's objects but not all stops start-up with the missing one.
TEST(TutorialContent, AMissingPointerIsRefusedByName) {
    view::Engine engine;
    view::SetCurrent(&engine);
    ResetGame();
    auto scene = std::make_unique<view::Scene>("Main");
    scene->AddRoot("Tutorial").AddChild("tutorial-1");
    engine.AddScene(std::move(scene));
    try {
        TutorialController::InitTutorialData();
        ADD_FAILURE() << "a tutorial without its hour-later display was accepted";
    } catch (const MissingObjectError& e) {
        EXPECT_NE(std::string(e.what()).find("hour-later"), std::string::npos) << e.what();
    }
    ResetGame();
    engine.RemoveAllScenes();
    view::SetCurrent(nullptr);
}

// Drawn on screen, each side pointer's middle is level with its button's middle, on phones of
// every shape and below a notch.
TEST_F(Tutorial, SidePointersAreCentredOnTheirButtonsAtEverySize) {
    struct Size {
        int width, height;
        view::Rect safe;
    };
    const Size sizes[] = {{750, 1334, {0, 0, 750, 1334}},
                          {450, 900, {0, 0, 450, 900}},
                          {360, 640, {0, 0, 360, 640}},
                          {1125, 2436, {0, 102, 1125, 2202}}};
    const std::pair<const char*, const char*> beside[] = {
        {"tutorial-1", "food-icon"}, {"tutorial-2", "scrapbook-icon"}, {"tutorial-5", "notice-icon"}};
    for (const Size& size : sizes) {
        SCOPED_TRACE(std::to_string(size.width) + "x" + std::to_string(size.height));
        ResetGame();
        engine.RemoveAllScenes();
        engine.screen() = {size.width, size.height, size.safe};
        Boot();
        for (const auto& [pointer, button] : beside) {
            Get("Tutorial").Show();
            Get(pointer).Show();
            engine.BuildDrawList();
            const view::Rect p = Get(pointer).WorldRect(), b = Get(button).WorldRect();
            EXPECT_NEAR(p.y + p.height / 2, b.y + b.height / 2, 0.5) << pointer;
            Get(pointer).Hide();
        }
    }
}

} // namespace
} // namespace ww::testing
