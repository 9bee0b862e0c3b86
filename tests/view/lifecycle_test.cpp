/*
 * Pins the order in which behaviours receive their lifecycle calls as objects are shown, hidden,
 * added and removed. Recorders on a small tree append "object:call" lines to one shared log, and
 * the tests drive the engine and compare what was logged since the last look. Awake and enabling
 * happen inside AddScene, while Start waits for a frame or for StartPending and comes before that
 * frame's updates. Several tests change the tree from within a callback to fix what the running
 * frame still does.
 */
#include "engine_fixture.hpp"

#include <gtest/gtest.h>

namespace ww::view {
namespace {

using testing::EngineFixture;
using testing::Record;
using Log = std::vector<std::string>;

// The scene owns the objects; a, b and c are plain pointers into it, filled by MakeScene and
// usable until the object is removed or its scene goes away.
struct LifecycleTest : ::testing::Test, EngineFixture {
    Log log;
    Object* a = nullptr;
    Object* b = nullptr;
    Object* c = nullptr;

    // A { B(hidden) { C } }, each with a recorder.
    std::unique_ptr<Scene> MakeScene() {
        auto scene = std::make_unique<Scene>("Main");
        a = &scene->AddRoot("A");
        b = &a->AddChild("B");
        // Hidden before the scene reaches the engine, so B and C wake without being enabled. C
        // keeps its own shown flag and is hidden through B alone.
        b->Hide();
        c = &b->AddChild("C");
        Record(*a, log);
        Record(*b, log);
        Record(*c, log);
        return scene;
    }
    // Hands over the log and leaves it empty, so the next expectation sees just the calls made
    // after this one. Tests also call it and drop the result to skip the setup calls.
    Log Take() { return std::exchange(log, {}); }
};

TEST_F(LifecycleTest, CallsFollowTheShownStateThroughFrames) {
    engine.AddScene(MakeScene());
    EXPECT_EQ(Take(), (Log{"A:Awake", "B:Awake", "C:Awake", "A:OnEnable"}));

    engine.Frame(0.1);
    EXPECT_EQ(Take(), (Log{"A:Start", "A:Update"}));

    b->Show(); // enabling happens inside the call; starting waits for the frame
    EXPECT_EQ(Take(), (Log{"B:OnEnable", "C:OnEnable"}));
    engine.Frame(0.1);
    // Both pending starts run before the first update of the frame, even before that of A, which
    // started long ago.
    EXPECT_EQ(Take(), (Log{"B:Start", "C:Start", "A:Update", "B:Update", "C:Update"}));

    b->Hide();
    EXPECT_EQ(Take(), (Log{"B:OnDisable", "C:OnDisable"}));
    EXPECT_TRUE(c->IsShownSelf());
    EXPECT_FALSE(c->IsShownInHierarchy());
    engine.Frame(0.1);
    EXPECT_EQ(Take(), (Log{"A:Update"}));

    b->Show(); // shown again: enabled again, never started twice
    engine.Frame(0.1);
    EXPECT_EQ(Take(), (Log{"B:OnEnable", "C:OnEnable", "A:Update", "B:Update", "C:Update"}));

    a->RemoveChild(*b);
    // Removal finishes one object before going to the next: B is disabled and destroyed before C
    // is disabled.
    EXPECT_EQ(Take(), (Log{"B:OnDisable", "B:OnDestroy", "C:OnDisable", "C:OnDestroy"}));
    engine.Frame(0.1);
    EXPECT_EQ(Take(), (Log{"A:Update"}));
}

TEST_F(LifecycleTest, HidingAnAlreadyHiddenBranchSendsNothing) {
    engine.AddScene(MakeScene());
    engine.Frame(0.1);
    Take();
    c->Hide(); // its parent is hidden already: its hierarchy state does not change
    c->Show();
    EXPECT_TRUE(Take().empty());
    // B and C were not enabled, so hiding A above them has nothing to disable there.
    a->Hide();
    EXPECT_EQ(Take(), (Log{"A:OnDisable"}));
}

TEST_F(LifecycleTest, StartPendingStartsWithoutAFrame) {
    engine.AddScene(MakeScene());
    Take();
    engine.StartPending();
    // The start is used up here: the frame below logs an update and no second start. The frame
    // count stays at 0 because no frame has run.
    EXPECT_EQ(Take(), (Log{"A:Start"}));
    EXPECT_EQ(engine.frameCount(), 0);
    engine.Frame(0.1);
    EXPECT_EQ(Take(), (Log{"A:Update"}));
}

TEST_F(LifecycleTest, AStartThatShowsAnObjectStartsItBeforeTheFirstUpdate) {
    auto scene = MakeScene();
    // Showing B from A's Start enables B and C in the middle of the start phase. They join that
    // same phase rather than waiting a frame, so no update runs ahead of their Start.
    a->Get<testing::Recorder>()->onStart = [&](testing::Recorder&) { b->Show(); };
    engine.AddScene(std::move(scene));
    Take();
    engine.Frame(0.1);
    EXPECT_EQ(Take(), (Log{"A:Start", "B:OnEnable", "C:OnEnable", "B:Start", "C:Start", "A:Update",
                           "B:Update", "C:Update"}));
}

TEST_F(LifecycleTest, UpdateMayRemoveAndAddObjects) {
    auto scene = MakeScene();
    b->Show();
    Object& later = scene->AddRoot("Later");
    Record(later, log);
    engine.AddScene(std::move(scene));
    engine.Frame(0.1);
    Take();

    // A's Update removes B (with C) and adds New: B and C never run again, the later root
    // still updates, New starts in the next frame.
    a->Get<testing::Recorder>()->onUpdate = [&](testing::Recorder& self) {
        // A updates again in the next frame, when B is gone. The null check keeps the lambda from
        // using the dead pointer and from adding a second New.
        if (!b) return;
        self.object()->RemoveChild(*b);
        b = nullptr;
        Record(self.object()->AddChild("New"), log);
    };
    engine.Frame(0.1);
    EXPECT_EQ(Take(),
              (Log{"A:Update", "B:OnDisable", "B:OnDestroy", "C:OnDisable", "C:OnDestroy", "Later:Update"}));
    engine.Frame(0.1);
    // An object added during an update is not even awake until the next frame, where Awake,
    // OnEnable and Start run together ahead of the updates.
    EXPECT_EQ(Take(),
              (Log{"New:Awake", "New:OnEnable", "New:Start", "A:Update", "New:Update", "Later:Update"}));
}

TEST_F(LifecycleTest, AnUpdateMayAddAScene) {
    engine.AddScene(MakeScene());
    engine.Frame(0.1);
    Take();
    a->Get<testing::Recorder>()->onUpdate = [&](testing::Recorder&) {
        // The update runs in both frames; without this check the second one would add another
        // Extra.
        if (engine.FindScene("Extra")) return;
        auto extra = std::make_unique<Scene>("Extra");
        Record(extra->AddRoot("D"), log);
        engine.AddScene(std::move(extra));
    };
    engine.Frame(0.1);
    // Unlike an object added to a live scene, a scene added during an update wakes and enables its
    // objects inside the call. Its Start and first Update still wait for the next frame.
    EXPECT_EQ(Take(), (Log{"A:Update", "D:Awake", "D:OnEnable"}));
    engine.Frame(0.1);
    EXPECT_EQ(Take(), (Log{"D:Start", "A:Update", "D:Update"}));
}

TEST_F(LifecycleTest, AnUpdateThatRemovesItsOwnObjectEndsCleanly) {
    engine.AddScene(MakeScene());
    b->Show();
    engine.Frame(0.1);
    Take();
    // The callback removes the object whose recorder is running it, so it touches nothing of self
    // after RemoveChild. "C:Update" is logged before the callback runs, hence its place ahead of
    // the removal calls.
    c->Get<testing::Recorder>()->onUpdate = [&](testing::Recorder& self) { b->RemoveChild(*self.object()); };
    engine.Frame(0.1);
    EXPECT_EQ(Take(), (Log{"A:Update", "B:Update", "C:Update", "C:OnDisable", "C:OnDestroy"}));
    EXPECT_EQ(b->ChildCount(), 0u);
}

TEST_F(LifecycleTest, PauseReachesEveryAwakeBehaviourOncePerChange) {
    engine.AddScene(MakeScene());
    Take();
    engine.SetPaused(true);
    engine.SetPaused(true);
    engine.SetPaused(false);
    // The repeated SetPaused(true) is no change and adds nothing. B and C are hidden but awake,
    // which is enough to be told.
    EXPECT_EQ(Take(), (Log{"A:Pause", "B:Pause", "C:Pause", "A:Resume", "B:Resume", "C:Resume"}));
    EXPECT_FALSE(engine.paused());
}

TEST_F(LifecycleTest, UnloadingAndRemovingComponentsDestroyBehaviours) {
    engine.AddScene(MakeScene());
    engine.Frame(0.1);
    Take();
    a->Remove<testing::Recorder>();
    EXPECT_EQ(Take(), (Log{"A:OnDisable", "A:OnDestroy"}));
    EXPECT_EQ(a->Get<testing::Recorder>(), nullptr);
    engine.UnloadScene("Main");
    EXPECT_EQ(engine.Scenes().size(), 1u); // not inside the call that asked
    engine.Frame(0.1);
    // B and C were never enabled, so they are destroyed without an OnDisable. A is silent because
    // its recorder has already been removed.
    EXPECT_EQ(Take(), (Log{"B:OnDestroy", "C:OnDestroy"}));
    EXPECT_TRUE(engine.Scenes().empty());
}

} // namespace
} // namespace ww::view
