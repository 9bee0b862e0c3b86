// The destination scenes' ambient behaviours, each on one object of a small scene built in code,
// on a 1080x1920 screen and a generator that gives the draws the test asks for.

#include "scenery/ambient_motion.hpp"
#include "scenery/animal_disabler.hpp"
#include "scenery/antarctica_snow.hpp"
#include "scenery/background_leveler.hpp"
#include "scenery/clouds.hpp"
#include "scenery/fiji_waves.hpp"
#include "settings/settings_controller.hpp"
#include "ui/scene_lookup.hpp"
#include "view/engine.hpp"
#include "view/test_services.hpp"

#include <cmath>
#include <deque>
#include <gtest/gtest.h>
#include <memory>
#include <string>

namespace ww {
namespace {

// The expected values below are written as fractions of this size, which SetUp also gives the
// engine as its screen. Both numbers are whole, so the casts to int there lose nothing.
constexpr float kW = 1080;
constexpr float kH = 1920;
constexpr double kFrame = 1.0 / 60;

// Gives the queued floats in turn, then 0.
class QueuedRandom : public view::Random {
public:
    // A test fills this before the behaviour draws. The order matters, since each draw takes the
    // front value, and a draw past the end gets 0 instead of failing.
    std::deque<float> values;
    int Range(int) override { return 0; }
    float Value() override {
        if (values.empty()) return 0;
        const float v = values.front();
        values.pop_front();
        return v;
    }
    void Seed(uint64_t) override {}
};

// Every test follows one path: Show builds a one-object scene and starts it, Frames advances the
// engine, and the test then reads the behaviour's fields and the object's offsets. GoogleTest
// makes a new fixture for each test, so engine, services and generator start fresh, while the
// settings are static state and have to be reset by hand.
class SceneryTest : public ::testing::Test {
protected:
    void SetUp() override {
        view::SetCurrent(&engine);
        services.Install(engine);
        // Set after Install, so that the queued generator is the one in place when a behaviour
        // starts and draws.
        engine.services().random = &random;
        engine.screen() = {int(kW), int(kH), {0, 0, kW, kH}};
        SettingsController::Reset();
    }
    void TearDown() override {
        // The scenes go first, while the engine is still the current one and the settings have not
        // been reset, so whatever runs on their removal still finds both.
        engine.RemoveAllScenes();
        SettingsController::Reset();
        view::SetCurrent(nullptr);
    }

    // One object carrying `T` (with `configure` run on it before it starts); started.
    template <class T>
    T& Show(view::Vector2 anchorMin, view::Vector2 anchorMax,
            void (*configure)(T&, view::Object&) = nullptr) {
        auto scene = std::make_unique<view::Scene>("Antarctica");
        view::Object& object = scene->AddRoot("Scenery");
        object.SetAnchorMin(anchorMin);
        object.SetAnchorMax(anchorMax);
        T& behaviour = object.Add<T>();
        // Runs before the scene reaches the engine, so the values it sets are there when the
        // behaviour starts. It is a plain function pointer, so only a lambda without captures can
        // be passed.
        if (configure) configure(behaviour, object);
        engine.AddScene(std::move(scene));
        engine.StartPending();
        // The reference outlives the move of the scene, because only the owning pointer moved. It
        // is good until the scenes are removed.
        return behaviour;
    }

    // The size of the step matters as well as the total: one frame of 2 s is a single update,
    // whereas 120 frames of 1/60 s are 120 updates.
    void Frames(int n, double dt = kFrame) {
        for (int i = 0; i < n; ++i)
            engine.Frame(dt);
    }

    view::Engine engine;
    view::TestServices services;
    QueuedRandom random;
};

void ExpectPoint(view::Vector2 actual, view::Vector2 expected) {
    EXPECT_NEAR(actual.x, expected.x, 0.01f);
    EXPECT_NEAR(actual.y, expected.y, 0.01f);
}

TEST_F(SceneryTest, SnowflakeWaitsItsStartTimeThenFallsFromTopEdgeOrLeftEdge) {
    struct Case {
        std::deque<float> draws;
        view::Vector2 start;
        view::Vector2 end;
    };
    // The first draw picks the edge, the second the place along it, the third how far right the
    // fall ends. In the first case 0.5 of the left half gives x = 270 and the end is x = 810. In
    // the second, 0.25 gives y = -(1 - 0.25) * 960 = -720 and the end is x = 2160. The end's y of
    // 1940 counts downward, unlike the offsets.
    const Case cases[] = {
        // Above 0.5: along the top edge, in the left half.
        {{0.75f, 0.5f, 0.0f}, {kW / 4, 19}, {0.75f * kW, 20 + kH}},
        // 0.5 is not above it: along the left edge, in the upper half.
        {{0.5f, 0.25f, 1.0f}, {-20, -0.75f * kH / 2}, {2 * kW, 20 + kH}},
    };
    for (const Case& c : cases) {
        // Takes away the previous case's flake, which would otherwise go on updating and could use
        // up draws meant for this one.
        engine.RemoveAllScenes();
        random.values = c.draws;
        AntarcticaSnow& flake = Show<AntarcticaSnow>(
            {0, 1}, {0, 1}, [](AntarcticaSnow& s, view::Object&) { s.startTime = 0.5f; });
        // 29 frames come to about 0.483 s, just short of the 0.5 s start time. The next frame of
        // 0.05 s brings it to 0.533 s, clear of any rounding at the boundary.
        Frames(29); // still waiting
        EXPECT_FALSE(flake.isGoing);
        Frames(1, 0.05); // the fall begins after this frame's updates
        ASSERT_TRUE(flake.isGoing);
        ExpectPoint(flake.startPos, c.start);
        ExpectPoint(flake.endPos, c.end);
        ExpectPoint(flake.object()->offsetMin(), c.start);
        // Until its first moving frame the flake is not yet a square: its max corner lies 50 to
        // the right of the start and 20 below it.
        ExpectPoint(flake.object()->offsetMax(), {c.start.x + 50, c.start.y - 20});

        // A frame of 1 s moves it 0.7 of the way, right and down, as a 20-pixel square.
        Frames(1, 1.0);
        EXPECT_FLOAT_EQ(flake.time, 0.7f);
        // The y term is subtracted because the end's y is a distance down. In the first case y =
        // 19 - 0.7 * (1940 - 19) = -1325.7.
        const view::Vector2 at{c.start.x + 0.7f * (c.end.x - c.start.x),
                               c.start.y - 0.7f * (c.end.y - c.start.y)};
        ExpectPoint(flake.object()->offsetMin(), at);
        ExpectPoint(flake.object()->offsetMax(), {at.x + 20, at.y + 20});
    }
}

TEST_F(SceneryTest, SnowflakeThatReachesTheBottomEdgeExactlyPausesOneSecondAndFallsAgain) {
    random.values = {0.9f, 0.1f, 0.1f};
    AntarcticaSnow& flake = Show<AntarcticaSnow>({0, 1}, {0, 1});
    Frames(1);
    ASSERT_TRUE(flake.isGoing);
    // Puts the top of the flake exactly on the bottom edge, which already counts as out. The
    // offset is unchanged after the frame, so a flake that has gone out is not moved again in that
    // frame.
    flake.object()->SetOffsetMax({300, -kH});
    Frames(1);
    EXPECT_FALSE(flake.isGoing);
    EXPECT_TRUE(flake.IsInvoking("RestartSnowflake"));
    EXPECT_FLOAT_EQ(flake.object()->offsetMax().y, -kH); // left where it went out

    // Queued before the pause ends, because the restart draws a new path: 0.2 picks the left edge
    // and 0.5 gives y = -480. 59 frames are about 0.983 s, and the 0.05 s frame then passes the
    // full second.
    random.values = {0.2f, 0.5f, 0.5f};
    Frames(59);
    EXPECT_FALSE(flake.isGoing);
    Frames(1, 0.05);
    EXPECT_TRUE(flake.isGoing);
    EXPECT_FLOAT_EQ(flake.time, 0);
    ExpectPoint(flake.startPos, {-20, -0.5f * kH / 2});

    // Just above the bottom edge it keeps falling.
    flake.object()->SetOffsetMax({300, -kH + 0.5f});
    Frames(1);
    EXPECT_TRUE(flake.isGoing);
}

TEST_F(SceneryTest, CloudsDriftRightAtAFifthOfTheWidthPerUnitAndStartOverAfterHalfTheirWidth) {
    Clouds& clouds = Show<Clouds>({0, 1}, {1, 1}, [](Clouds& c, view::Object&) {
        c.speedRatio = 0.5f;
        c.heightRatio = 0.75f;
        c.maxHeightRatio = 0.9f;
    });
    // The two height ratios are measured up from the bottom of the screen but the offsets hang
    // from its top, hence 1 minus the ratio: the band's top is at -192 and its bottom at -480.
    const float top = (1 - 0.9f) * -kH;
    EXPECT_FLOAT_EQ(clouds.height, 0.25f * -kH);
    // The anchors already span the screen's width, so a left offset of -2W and a right offset of 0
    // make a band 3W wide.
    ExpectPoint(clouds.object()->offsetMin(), {-2 * kW, 0.25f * -kH});
    ExpectPoint(clouds.object()->offsetMax(), {0, top});

    // With a speed ratio of 0.5, 2 s add 1 to the time, which moves the band by W/5 = 216. The
    // next 13 s add 6.5, for a time of 7.5 and a shift of 1620.
    Frames(1, 2.0); // time 1
    EXPECT_FLOAT_EQ(clouds.time, 1);
    ExpectPoint(clouds.object()->offsetMax(), {kW / 5, top});
    ExpectPoint(clouds.object()->offsetMin(), {kW / 5 - 2 * kW, 0.25f * -kH});

    // The band is 3W wide: at 1.5W it starts over, the next frame from 0.
    Frames(1, 13.0); // time 7.5: x = 1.5 W
    ExpectPoint(clouds.object()->offsetMax(), {1.5f * kW, top});
    Frames(1);
    EXPECT_FLOAT_EQ(clouds.time, 0);
    ExpectPoint(clouds.object()->offsetMax(), {0, top});
    ExpectPoint(clouds.object()->offsetMin(), {-2 * kW, 0.25f * -kH});
}

TEST_F(SceneryTest, ShorelineIsInAtThePeriodsStartOutAtItsMiddleAndStartsOver) {
    FijiWaves& waves = Show<FijiWaves>({0, 0}, {1, 0});
    view::Object& shore = *waves.object();
    EXPECT_FLOAT_EQ(waves.goingOutLimit, 0.3076171875f * kH);
    EXPECT_FLOAT_EQ(waves.comingInLimit, 0.228515625f * kH);
    // The start places the edge at its outer limit, 590.625, although time 0 belongs to the inner
    // one, 438.75. The first frame puts it where its time says.
    ExpectPoint(shore.offsetMin(), {0, waves.goingOutLimit});
    ExpectPoint(shore.offsetMax(), {0, 0.58984375f * kH});

    struct Step {
        double dt;
        float time;
        float edge;
    };
    const float in = waves.comingInLimit, out = waves.goingOutLimit;
    const Step steps[] = {
        {1.0, 1, (in + out) / 2},
        {1.0, 2, out},
        {1.0, 3, (in + out) / 2},
        {1.5, 0, in}, // 4.5 reaches the period: back to 0, the half second dropped
    };
    // The steps build on one another, since the same shoreline runs through all four. The default
    // period is 4, so time 2 is its middle.
    for (const Step& s : steps) {
        Frames(1, s.dt);
        EXPECT_FLOAT_EQ(waves.time, s.time);
        EXPECT_NEAR(shore.offsetMin().y, s.edge, 0.05f) << "at time " << s.time;
    }
}

TEST_F(SceneryTest, ShorelineMovesTheObjectItNamesWithItsOwnPeriod) {
    FijiWaves& waves = Show<FijiWaves>({0, 0}, {1, 0}, [](FijiWaves& w, view::Object& o) {
        w.rt = "Water";
        w.timeLimit = 8;
        o.AddChild("Water");
    });
    view::Object& water = *waves.object()->Child("Water");
    Frames(1, 4.0);
    // 4 s is the middle of a period of 8, so the water is fully out. With the default period it
    // would have started over and been in.
    EXPECT_NEAR(water.offsetMin().y, waves.goingOutLimit, 0.05f);
    EXPECT_EQ(waves.object()->offsetMin(), (view::Vector2{-50, -50})); // its own placement untouched
}

TEST_F(SceneryTest, APlacementPathThatNamesNothingStopsTheStartNamingIt) {
    auto scene = std::make_unique<view::Scene>("FijiBeaches");
    view::Object& sea = scene->AddRoot("Sea");
    // Sea has a child, but it is called Sand, so this path finds nothing. Sand in turn has no
    // Picture, which leaves two failing starts in one scene.
    sea.Add<FijiWaves>().rt = "Water";
    sea.AddChild("Sand").Add<BackgroundLeveler>().rt = "Picture";
    engine.AddScene(std::move(scene));
    try {
        engine.StartPending();
        // FAIL records the failure and returns from the test without throwing, so the catch below
        // cannot swallow it. The catch is there to check that the message names the behaviour, its
        // object's full path and the path it looked for.
        FAIL() << "started without its shoreline";
    } catch (const MissingObjectError& e) {
        EXPECT_NE(std::string(e.what()).find("FijiWaves on Sea"), std::string::npos) << e.what();
        EXPECT_NE(std::string(e.what()).find("\"Water\""), std::string::npos) << e.what();
    }
    try {
        engine.StartPending(); // the shoreline has been reported; the leveler is next
        FAIL() << "started without its picture";
    } catch (const MissingObjectError& e) {
        EXPECT_NE(std::string(e.what()).find("BackgroundLeveler on Sea/Sand"), std::string::npos) << e.what();
    }
}

TEST_F(SceneryTest, BackgroundIsScaledToTheScreenHeightCutTowardZero) {
    engine.screen() = {1080, 1080, {0, 0, 1080, 1080}};
    struct Case {
        int x, y, w, h;
        view::Vector2 min, max;
    };
    // The factor is 1080 / 2048 = 0.527, and each number is scaled and cut by itself before the
    // size is added to the offset. So 1000 gives 527, -3 gives -1.58 and then -1, 3000 gives 1582,
    // and a height of 1 gives 0.
    const Case cases[] = {
        {1000, 0, 2048, 2048, {527, 0}, {527 + 1080, 1080}},
        {-1000, -3, 3000, 1, {-527, -1}, {-527 + 1582, -1 + 0}}, // negatives cut up, not down
    };
    for (const Case& c : cases) {
        engine.RemoveAllScenes();
        // Static so that the lambda can read it without a capture, which Show's function pointer
        // would not accept.
        static Case current;
        current = c;
        const BackgroundLeveler& leveler =
            Show<BackgroundLeveler>({0, 0}, {0, 0}, [](BackgroundLeveler& b, view::Object&) {
                b.OffsetX = current.x;
                b.OffsetY = current.y;
                b.RelativeXSize = current.w;
                b.RelativeYSize = current.h;
            });
        EXPECT_EQ(leveler.object()->offsetMin(), c.min);
        EXPECT_EQ(leveler.object()->offsetMax(), c.max);
    }
}

TEST_F(SceneryTest, AnimalKeepsStillOnlyWhileAnimationsAreDisabledAndIsMutedExactlyWithSoundEffects) {
    // Has to come before any use of state_, whose entries are dereferenced below.
    SettingsController::GetDefaultSettings();
    AnimalDisabler& animal = Show<AnimalDisabler>({0, 0}, {0, 0}, [](AnimalDisabler&, view::Object& o) {
        view::Animator& a = o.Add<view::Animator>();
        a.states = {{"New State", "still"}, {"Hop", "hop"}};
        o.Add<view::AudioSource>();
    });
    view::Animator& animator = *animal.object()->Get<view::Animator>();
    view::AudioSource& audio = *animal.object()->Get<view::AudioSource>();

    animator.Play("Hop");
    Frames(1);
    EXPECT_EQ(animator.CurrentState(), "Hop");
    EXPECT_FALSE(audio.mute);

    SettingsController::state_.DisableAnimations->IsActive = true;
    SettingsController::state_.MuteSFX->IsActive = true;
    Frames(1);
    EXPECT_EQ(animator.CurrentState(), "New State");
    EXPECT_TRUE(audio.mute);
    // Starting another state between frames does not last: the next update puts the animal back at
    // rest.
    animator.Play("Hop");
    Frames(1);
    EXPECT_EQ(animator.CurrentState(), "New State"); // held still every frame

    SettingsController::state_.MuteSFX->IsActive = false;
    Frames(1);
    EXPECT_FALSE(audio.mute);
}

TEST_F(SceneryTest, SilentAnimalWithoutAudioStillKeepsStill) {
    SettingsController::GetDefaultSettings();
    SettingsController::state_.DisableAnimations->IsActive = true;
    // Sound effects are muted although the object has no AudioSource, so the update has to cope
    // with finding none and still hold the animator.
    SettingsController::state_.MuteSFX->IsActive = true;
    AnimalDisabler& animal = Show<AnimalDisabler>({0, 0}, {0, 0}, [](AnimalDisabler&, view::Object& o) {
        view::Animator& a = o.Add<view::Animator>();
        a.states = {{"New State", "still"}, {"Hop", "hop"}};
        a.Play("Hop");
    });
    Frames(1);
    EXPECT_EQ(animal.object()->Get<view::Animator>()->CurrentState(), "New State");
}

// Passed to Show as its configure step. The rest state moves on to Idle by itself after 0.25 s,
// which the frame counts in the tests below rely on.
void RestingAnimal(AnimalDisabler&, view::Object& o) {
    view::Animator& a = o.Add<view::Animator>();
    a.states = {{"New State", "then Idle 0.25"}, {"Idle", "bob 2 0.1"}};
    a.defaultState = "New State";
    o.Add<view::AudioSource>().clip = "Call-Kappa";
}

TEST_F(SceneryTest, AnArrivingAnimalCallsOnceThroughItsOwnSoundMutedWithSoundEffects) {
    SettingsController::GetDefaultSettings();
    AnimalDisabler& animal = Show<AnimalDisabler>({0, 0}, {0, 0}, RestingAnimal);
    view::Object& o = *animal.object();
    const view::AudioSource& call = *o.Get<view::AudioSource>();
    // Half a second takes the animal out of its rest state into Idle, so the count also shows that
    // the change of state makes no second call.
    Frames(30);
    EXPECT_EQ(call.playCount(), 1); // once on arrival, not every frame
    EXPECT_FALSE(call.mute);

    o.Hide();
    SettingsController::state_.MuteSFX->IsActive = true;
    // No frame runs between this and the checks, so both the call and the mute must come from the
    // showing itself and not from the per-frame update.
    o.Show();
    EXPECT_EQ(call.playCount(), 2);
    EXPECT_TRUE(call.mute); // muted before it is heard
}

// The rest state leads to the idle by itself, so turning animations on again moves the animal.
TEST_F(SceneryTest, AnAnimalHeldAtRestGoesBackToItsIdleOnceAnimationsAreOnAgain) {
    SettingsController::GetDefaultSettings();
    SettingsController::state_.DisableAnimations->IsActive = true;
    AnimalDisabler& animal = Show<AnimalDisabler>({0, 0}, {0, 0}, RestingAnimal);
    const view::Animator& animator = *animal.object()->Get<view::Animator>();
    // A full second, four times what the rest state needs to move on, so only the hold can be
    // keeping it there.
    Frames(60);
    EXPECT_EQ(animator.CurrentState(), "New State");

    SettingsController::state_.DisableAnimations->IsActive = false;
    // The 0.25 s count from the release, not from the start: 12 frames are 0.2 s, still at rest,
    // and 6 more make 0.3 s.
    Frames(12);
    EXPECT_EQ(animator.CurrentState(), "New State");
    Frames(6);
    EXPECT_EQ(animator.CurrentState(), "Idle");
}

TEST_F(SceneryTest, AmbientSceneryStopsWhereItIsWhileAnimationsAreDisabled) {
    SettingsController::GetDefaultSettings();
    AmbientMotion& ambient = Show<AmbientMotion>({0, 0}, {1, 1}, [](AmbientMotion&, view::Object& o) {
        view::Object& cloud = o.AddChild("Cloud");
        view::Animator& a = cloud.AddChild("Puff").Add<view::Animator>(); // at any depth
        a.states = {{"Drift", "drift 10 2"}};
        a.defaultState = "Drift";
    });
    const view::Animator& puff = *ambient.object()->Child("Cloud/Puff")->Get<view::Animator>();
    Frames(30);
    EXPECT_NEAR(puff.StateTime(), 0.5, 1e-9);

    SettingsController::state_.DisableAnimations->IsActive = true;
    Frames(30);
    // Scenery is paused by switching its animator off, which keeps the time within the state. An
    // animal is put back into its rest state instead.
    EXPECT_FALSE(puff.enabled);
    EXPECT_NEAR(puff.StateTime(), 0.5, 1e-9); // stopped, not started over

    SettingsController::state_.DisableAnimations->IsActive = false;
    Frames(30);
    EXPECT_TRUE(puff.enabled);
    // 0.5 s before the pause plus 0.5 s after it. Counting the pause would give 1.5, and starting
    // over would give 0.5.
    EXPECT_NEAR(puff.StateTime(), 1.0, 1e-9);
}

} // namespace
} // namespace ww
