// The loading screen's behaviours, each on an object of a small loading screen built in code.

#include "travel/loading_cloud.hpp"
#include "travel/loading_hints.hpp"
#include "travel/loading_location.hpp"
#include "travel/loading_plane.hpp"
#include "travel/loading_title.hpp"
#include "view/engine.hpp"
#include "view/test_services.hpp"
#include "view/text.hpp"

#include <algorithm>
#include <cmath>
#include <gtest/gtest.h>
#include <set>
#include <string>

namespace ww {
namespace {

// Gives each test its own engine and a 1080 by 1920 screen whose safe area is the whole screen;
// the expected pixel numbers below derive from that size. LoadingLocation keeps static state that
// outlives an engine, so it is reset on both sides of a test.
class LoadingScreen : public ::testing::Test {
protected:
    void SetUp() override {
        view::SetCurrent(&engine);
        services.Install(engine);
        engine.screen() = {1080, 1920, {0, 0, 1080, 1920}};
        LoadingLocation::Reset();
    }
    void TearDown() override {
        // The static label reference is dropped before the scene that holds the label goes, and
        // the scenes go while the engine is still the current one.
        LoadingLocation::Reset();
        engine.RemoveAllScenes();
        view::SetCurrent(nullptr);
    }

    // The loading screen with one object carrying `T`; the object's behaviours have started.
    template <class T>
    T& Show(const std::string& name, view::Vector2 offsetMin = {}, view::Vector2 offsetMax = {}) {
        // The object gets its offsets and text before the scene joins the engine, so the behaviour
        // finds them when StartPending starts it. The returned reference is good only while that
        // scene exists.
        auto scene = std::make_unique<view::Scene>("Main");
        loading = &scene->AddRoot("Loading");
        view::Object& object = loading->AddChild(name);
        object.SetOffsetMin(offsetMin);
        object.SetOffsetMax(offsetMax);
        object.Add<view::Text>();
        T& behaviour = object.Add<T>();
        engine.AddScene(std::move(scene));
        engine.StartPending();
        return behaviour;
    }

    void Frames(int n) {
        for (int i = 0; i < n; ++i)
            engine.Frame(1.0 / 60);
    }

    view::Engine engine;
    view::TestServices services;
    view::Object* loading = nullptr;
};

TEST_F(LoadingScreen, LabelsArePlacedFromTheScreenWidth) {
    const LoadingTitle& title = Show<LoadingTitle>("Title");
    // The side margins are a quarter of the width, 1080 / 4 = 270, and both vertical offsets
    // become -40.
    EXPECT_EQ(title.object()->offsetMin(), (view::Vector2{270, -40}));
    EXPECT_EQ(title.object()->offsetMax(), (view::Vector2{-270, -40}));

    // The first scene goes, and `title` with it, so it must not be used from here on.
    engine.RemoveAllScenes();
    const LoadingLocation& location = Show<LoadingLocation>("Location");
    // 1080 / 16 is 67.5, and the margin is the whole number 67. The upper offset below works out
    // at about -179.75.
    EXPECT_EQ(location.object()->offsetMin(), (view::Vector2{67, 0}));
    EXPECT_FLOAT_EQ(location.object()->offsetMax().x, -67);
    EXPECT_FLOAT_EQ(location.object()->offsetMax().y, float(540 / -4.32864 - 55));
}

TEST_F(LoadingScreen, ANameSetBeforeTheLabelStartsIsShownWhenItDoes) {
    // No label exists yet, so the name has to be kept until one starts. The second name arrives
    // with the label in place and must show at once.
    LoadingLocation::UpdateLoadingLocation("Fiji Beaches");
    Show<LoadingLocation>("Location");
    EXPECT_EQ(LoadingLocation::state_.text->text, "Fiji Beaches");
    LoadingLocation::UpdateLoadingLocation("Antarctica");
    EXPECT_EQ(LoadingLocation::state_.text->text, "Antarctica");
}

TEST_F(LoadingScreen, EveryHintIsShownOverManyShowings) {
    const LoadingHints& hints = Show<LoadingHints>("Hint");
    ASSERT_EQ(LoadingHints::kHints.size(), 11u);
    EXPECT_EQ(LoadingHints::kHints.front(), "Some animals only show up with certain decorations.");
    EXPECT_EQ(LoadingHints::kHints.back(), "You can check our privacy policy in the settings.");
    std::set<std::string> shown;
    // A hint is picked anew at each showing. If the eleven are equally likely, the chance that 300
    // showings miss one is far below one in a billion.
    for (int i = 0; i < 300; ++i) {
        loading->Hide();
        loading->Show();
        shown.insert(hints.text->text);
    }
    // Comparing whole sets also catches a text that is not in the list.
    EXPECT_EQ(shown, std::set<std::string>(LoadingHints::kHints.begin(), LoadingHints::kHints.end()));
}

TEST_F(LoadingScreen, ThePlaneSinksFirstAndTurnsAtTheBoundsWithoutMoving) {
    const LoadingPlane& plane = Show<LoadingPlane>("Plane");
    const view::Object& rt = *plane.object();
    // Show passed zero offsets, so these come from the behaviour: a quarter and three quarters of
    // the width. The bounds lie 68 below and 67 above the starting height of -690.
    EXPECT_EQ(rt.offsetMin(), (view::Vector2{270, 0}));
    EXPECT_EQ(rt.offsetMax(), (view::Vector2{810, -690}));
    EXPECT_EQ(plane.minHeight, -758);
    EXPECT_EQ(plane.maxHeight, -623);

    // One pixel a frame at 60 frames a second; a still frame at each bound.
    std::vector<float> ys{rt.offsetMax().y};
    for (int i = 0; i < 400; ++i) {
        Frames(1);
        ys.push_back(rt.offsetMax().y);
        EXPECT_FLOAT_EQ(rt.offsetMax().y - rt.offsetMin().y, -690) << "both edges move together";
    }
    EXPECT_FLOAT_EQ(ys[1], -691);
    for (size_t i = 1; i < ys.size(); ++i) {
        const float step = ys[i] - ys[i - 1];
        if (step == 0)
            EXPECT_TRUE(ys[i] == -758 || ys[i] == -623) << "still at " << ys[i];
        else
            EXPECT_NEAR(std::abs(step), 1, 1e-3) << "frame " << i;
    }
    // Together these show that both bounds are reached exactly and neither is passed.
    EXPECT_FLOAT_EQ(*std::min_element(ys.begin(), ys.end()), -758);
    EXPECT_FLOAT_EQ(*std::max_element(ys.begin(), ys.end()), -623);
    // Sinks 68 frames to the lower bound, turns, rises 135 frames to the upper one, turns.
    EXPECT_FLOAT_EQ(ys[68], -758);
    // The turn costs one still frame: frame 69 repeats -758, the rise begins at frame 70, and 69 +
    // 135 puts the upper bound at frame 204.
    EXPECT_FLOAT_EQ(ys[69], -758);
    EXPECT_FLOAT_EQ(ys[70], -757);
    EXPECT_FLOAT_EQ(ys[204], -623);
    EXPECT_FLOAT_EQ(ys[205], -623);
    EXPECT_FLOAT_EQ(ys[206], -624);

    // Hidden, it stays where it is, and goes on from there when shown again.
    loading->Hide();
    Frames(10);
    EXPECT_FLOAT_EQ(rt.offsetMax().y, ys.back());
}

TEST_F(LoadingScreen, ACloudDriftsLeftAndComesBackInAtTheRightAtItsHeight) {
    auto scene = std::make_unique<view::Scene>("Main");
    loading = &scene->AddRoot("Loading");
    view::Object& object = loading->AddChild("Cloud");
    object.SetAnchorMin({1, 1});
    object.SetAnchorMax({1, 1});
    // Placed near the left bound, so that it wraps after little more than a second of frames.
    object.SetOffsetMin({-1780, -450});
    object.SetOffsetMax({-1700, -300});
    LoadingCloud& cloud = object.Add<LoadingCloud>();
    cloud.speed = 30;
    cloud.ratio = 3.2f;
    engine.AddScene(std::move(scene));
    engine.StartPending();

    // Width W / ratio, both edges, so its height, and speed scaled from the reference screen.
    EXPECT_FLOAT_EQ(object.offsetMax().x, -1780 + 337.5f);
    EXPECT_FLOAT_EQ(object.offsetMax().y, -300.0f / 1334 * 1920);
    EXPECT_FLOAT_EQ(object.offsetMin().y, -450.0f / 1334 * 1920);
    EXPECT_FLOAT_EQ(cloud.speed, 43.2f);

    Frames(60);
    EXPECT_NEAR(object.offsetMin().x, -1780 - 43.2f, 1e-2);
    EXPECT_NEAR(object.offsetMax().x, -1442.5f - 43.2f, 1e-2);

    // The left bound is (H - W) * -0.5 - W = -1500; the frame after the cloud reaches it, it wraps.
    int frames = 0;
    // The right edge is near -1485.7 and moves 0.72 a frame, so about 20 more frames suffice. The
    // cap ends the loop if the cloud stands still.
    while (object.offsetMax().x > -1500 && frames++ < 60)
        Frames(1);
    const view::Vector2 min = object.offsetMin();
    const view::Vector2 max = object.offsetMax();
    ASSERT_LE(max.x, -1500);
    Frames(1);
    // The left edge returns to (1920 - 1080) / 2 = 420 exactly, so the wrapping frame adds no
    // drift; the next one moves 0.72 again.
    EXPECT_FLOAT_EQ(object.offsetMin().x, 420);
    EXPECT_FLOAT_EQ(object.offsetMax().x, 420 + 337.5f);
    EXPECT_FLOAT_EQ(object.offsetMin().y, min.y);
    EXPECT_FLOAT_EQ(object.offsetMax().y, max.y);
    Frames(1);
    EXPECT_NEAR(object.offsetMin().x, 420 - 43.2f / 60, 1e-3);
}

} // namespace
} // namespace ww
