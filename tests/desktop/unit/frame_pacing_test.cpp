/*
 * Checks how long a frame may last, given the time since the last input, whether a touch is held
 * and whether the picture changed. FrameSeconds keeps no state, so each case is a single call.
 */
#include "platform/desktop/frame_pacing.hpp"

#include <gtest/gtest.h>

namespace {

using ww::desktop::FramePacing;

// The cases 0.99 and 1.0 pin the border: full rate lasts for less than one second after input. A
// held touch wins over any wait, and only after that does a changed picture matter.
TEST(FramePacing, FollowsTouchesAtFullRateAndSlowsDownOnlyWhenLeftAlone) {
    struct Case {
        double sinceInput;
        bool held;
        bool changed;
        double expected;
    };
    const Case cases[] = {
        {0.0, false, true, FramePacing::kFollowing},   // just tapped
        {0.99, false, false, FramePacing::kFollowing}, // a menu opening after the tap
        {30.0, true, false, FramePacing::kFollowing},  // held long, still followed
        {1.0, false, true, FramePacing::kAmbient},     // scenery moving on its own
        {5.0, false, false, FramePacing::kStill},      // nothing changed on screen
    };
    for (const Case& c : cases)
        EXPECT_DOUBLE_EQ(FramePacing::FrameSeconds(c.sinceInput, c.held, c.changed), c.expected)
            << "since input " << c.sinceInput << ", held " << c.held << ", changed " << c.changed;
}

// The bounds are 1/60 s, about 16.7 ms, and 1/20 s, 50 ms, even after a very long time without
// input.
TEST(FramePacing, NeverSlowerThanAChangeCanWaitNorFasterThanTheScreen) {
    for (const double since : {0.0, 0.5, 2.0, 1e9})
        for (const bool held : {false, true})
            for (const bool changed : {false, true}) {
                const double s = FramePacing::FrameSeconds(since, held, changed);
                EXPECT_GE(s, 1.0 / 60);
                EXPECT_LE(s, 1.0 / 20);
            }
}

} // namespace
