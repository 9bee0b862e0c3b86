/*
 * Feeds pointer events to the tracker and reads back one touch per Sample, the way a frame loop
 * would. Several events may fall between two samples, and the tests fix which phases survive and
 * in what order.
 */
#include "platform/desktop/touch_tracker.hpp"

#include <gtest/gtest.h>

namespace ww::desktop {
namespace {

using view::TouchPhase;

// Frames without a touch add nothing to the list. Asking for more frames than phases expected also
// shows that nothing follows the end.
std::vector<TouchPhase> Phases(TouchTracker& t, int frames) {
    std::vector<TouchPhase> out;
    for (int i = 0; i < frames; ++i)
        if (auto touch = t.Sample()) out.push_back(touch->phase);
    return out;
}

TEST(TouchTracker, QuickClickInOneFrameStillBeginsAndEnds) {
    TouchTracker t;
    t.Down({10, 20});
    t.Up({10, 20});
    EXPECT_EQ(Phases(t, 3), (std::vector{TouchPhase::Began, TouchPhase::Ended}));
}

TEST(TouchTracker, HeldIsStationaryAndMovesCollapseToTheLatest) {
    TouchTracker t;
    t.Down({0, 0});
    ASSERT_EQ(t.Sample()->phase, TouchPhase::Began);
    EXPECT_EQ(t.Sample()->phase, TouchPhase::Stationary);
    t.Move({5, 5});
    t.Move({9, 7});
    const auto moved = t.Sample();
    EXPECT_EQ(moved->phase, TouchPhase::Moved);
    EXPECT_EQ(moved->position, (view::Vector2{9, 7}));
    const auto still = t.Sample();
    EXPECT_EQ(still->phase, TouchPhase::Stationary);
    EXPECT_EQ(still->position, (view::Vector2{9, 7}));
}

TEST(TouchTracker, SecondPressWhileHeldAndStrayMovesAreIgnored) {
    TouchTracker t;
    t.Move({3, 3}); // hovering, not touching
    EXPECT_FALSE(t.Sample());
    t.Down({1, 1});
    t.Down({50, 50}); // a second finger or button
    // The first release ends the touch, although two presses came before it.
    t.Up({2, 2});
    EXPECT_EQ(Phases(t, 3), (std::vector{TouchPhase::Began, TouchPhase::Ended}));
}

TEST(TouchTracker, CancelEndsAHeldTouchAtItsLastPlace) {
    TouchTracker t;
    t.Down({1, 1});
    t.Move({4, 4});
    t.Cancel();
    // Nothing was sampled before Cancel, so two earlier phases come out ahead of it. They are
    // skipped here unchecked.
    t.Sample();
    t.Sample();
    const auto cancelled = t.Sample();
    ASSERT_TRUE(cancelled);
    EXPECT_EQ(cancelled->phase, TouchPhase::Canceled);
    EXPECT_EQ(cancelled->position, (view::Vector2{4, 4}));
    EXPECT_FALSE(t.Sample());
}

} // namespace
} // namespace ww::desktop
