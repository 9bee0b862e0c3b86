// The job board on the real screen at phone and window sizes: the four notices span the board's
// inner area as on the reference phone, and no notice covers the reward line of the one above.
#include "fixtures/runner_game.hpp"

#include <gtest/gtest.h>
#include <sstream>

namespace ww::testing {
namespace {

TEST(JobBoardScreens, FourNoticesSpanTheInnerAreaAndKeepEveryRewardUncovered) {
    const ScreenSize sizes[] = {{360, 640}, {450, 900}, {750, 1334}, {1080, 1920}, {1024, 768}, {1920, 1080}};
    for (const ScreenSize size : sizes) {
        SCOPED_TRACE(std::to_string(size.width) + "x" + std::to_string(size.height));
        Game game(size);
        for (const char* step :
             {"frame 2", "wait 3", "click notification-ok-button", "click notice-icon", "frame 2"})
            game.Do(step);
        const view::Rect inner = game.RectsBelow("Job-Board-Canvas/Inner-Canvas").at("Inner-Canvas");
        std::map<std::string, view::Rect> notes[4];
        for (int i = 0; i < 4; ++i)
            notes[i] = game.RectsBelow("Job-Notice-" + std::to_string(i + 1));
        const auto top = [](const view::Rect& r) { return r.y + r.height; };
        const view::Rect first = notes[0].at("Job-Notice-1"), last = notes[3].at("Job-Notice-4");
        // As on the reference phone: the first notice's top and the last one's bottom lie the
        // notices' overlap above the inner area's top and bottom edges.
        const float overlap = top(first) - top(inner);
        EXPECT_GT(overlap, 0);
        EXPECT_LE(overlap, 20.0f * float(std::min(size.width, size.height * 3 / 4)) / 750 + 0.5f);
        EXPECT_GE(last.y, inner.y - 0.5f);
        EXPECT_LE(last.y, inner.y + overlap + 0.5f);
        EXPECT_GE(first.x, inner.x - 0.5f);
        EXPECT_LE(first.x + first.width, inner.x + inner.width + 0.5f);
        for (int i = 0; i + 1 < 4; ++i) {
            const view::Rect reward = notes[i].at("Job-Reward");
            EXPECT_GE(reward.y, top(notes[i + 1].at("Paper")) - 0.5f) << "notice " << i + 1;
        }
    }
}

} // namespace
} // namespace ww::testing
