/*
 * Exercises calls that a behaviour schedules by name and delay, driven by stepping the engine with
 * fixed time slices. Notes written to a shared log carry the frame number, so one comparison
 * checks which calls ran, in what order and when. The later tests cover calls that must not run:
 * cancelled ones and those whose behaviour was removed first.
 */
#include "engine_fixture.hpp"

#include <gtest/gtest.h>

namespace ww::view {
namespace {

using testing::EngineFixture;
using Log = std::vector<std::string>;

struct TimedCallsTest : ::testing::Test, EngineFixture {
    Log log;
    // Both pointers are borrowed: the scene owns the objects, and moving its unique_ptr into the
    // engine does not move them.
    testing::Recorder* owner = nullptr;
    Object* object = nullptr;
    TimedCallsTest() {
        auto scene = std::make_unique<Scene>("Main");
        object = &scene->AddRoot("Owner");
        owner = &object->Add<testing::Recorder>();
        engine.AddScene(std::move(scene));
    }
    std::function<void()> Note(std::string what) {
        // The frame number is read when the call runs, not when it is scheduled; the label is
        // copied because the call outlives Note.
        return [this, what] { log.push_back(what + "@" + std::to_string(engine.frameCount())); };
    }
};

TEST_F(TimedCallsTest, RunInDueOrderWithTiesInSchedulingOrder) {
    owner->Invoke("late", 0.5, Note("late"));
    owner->Invoke("first", 0.2, Note("first"));
    owner->Invoke("tie", 0.2, Note("tie"));
    owner->Invoke("gone", 0.3, Note("gone"));
    owner->CancelInvoke("gone");
    EXPECT_TRUE(owner->IsInvoking("late"));
    EXPECT_FALSE(owner->IsInvoking("gone"));
    object->Hide(); // timed calls do not care whether the object is shown
    for (int i = 0; i < 6; ++i)
        engine.Frame(0.1);
    // At 0.1 seconds a frame, 0.2 is reached in frame 2 and 0.5 in frame 5. "late" was scheduled
    // first, so the order comes from due times.
    EXPECT_EQ(log, (Log{"first@2", "tie@2", "late@5"}));
    EXPECT_FALSE(owner->IsInvoking("late"));
}

TEST_F(TimedCallsTest, ADueTimeIsReachedBySixtiethsOfASecond) {
    owner->Invoke("beat", 1.0, Note("beat"));
    // 1/60 has no exact binary form, so sixty steps need not add up to exactly 1.0. The call must
    // still run in frame 60 and not slip to 61.
    for (int i = 0; i < 60; ++i)
        engine.Frame(1.0 / 60);
    EXPECT_EQ(log, (Log{"beat@60"}));
}

TEST_F(TimedCallsTest, ACallScheduledByATimedCallWaitsForTheNextFrame) {
    owner->Invoke("tick", 0, [&] {
        log.push_back("tick@" + std::to_string(engine.frameCount()));
        // A zero delay is already due, yet it must wait a frame; otherwise a call that reschedules
        // itself could keep one frame from ending.
        owner->Invoke("tock", 0, Note("tock"));
    });
    engine.Frame(0.1);
    engine.Frame(0.1);
    EXPECT_EQ(log, (Log{"tick@1", "tock@2"}));
}

TEST_F(TimedCallsTest, CancelAllAndRemovalForgetTheCalls) {
    owner->Invoke("a", 0.1, Note("a"));
    owner->Invoke("b", 0.1, Note("b"));
    owner->CancelInvoke();
    EXPECT_FALSE(owner->IsInvoking("a"));

    Object& other = engine.Scenes()[0]->Roots()[0]->AddChild("Other");
    auto& doomed = other.Add<testing::Recorder>();
    doomed.Invoke("c", 0.1, Note("c"));
    // "c" would be due in the coming frame, so only the removal keeps it out of the log.
    object->RemoveChild(other);
    owner->Invoke("d", 0.1, Note("d"));
    engine.Frame(0.2);
    EXPECT_EQ(log, (Log{"d@1"}));
}

TEST_F(TimedCallsTest, ACallOfABehaviourRemovedUnderAnotherEngineIsDropped) {
    Object& other = engine.Scenes()[0]->Roots()[0]->AddChild("Other");
    auto& doomed = other.Add<testing::Recorder>();
    doomed.Invoke("c", 0.1, Note("c"));
    Engine second;
    SetCurrent(&second);
    // The removal happens while another engine is current, but the call was scheduled under the
    // first one. It must still be dropped when the first engine reaches its due time.
    object->RemoveChild(other);
    SetCurrent(&engine);
    engine.Frame(0.2);
    EXPECT_TRUE(log.empty());
}

} // namespace
} // namespace ww::view
