// A resized screen is laid out as a fresh start at the new size lays it out.
#include "fixtures/runner_game.hpp"

#include <gtest/gtest.h>
#include <sstream>

namespace ww::testing {
namespace {

// Past the welcome notice, with the shop open: menus laid out from the size, rows stacked.
const char* kSteps[] = {"frame 2", "wait 1.5", "click notification-ok-button", "click food-icon", "frame 2"};

TEST(ScreenResize, AResizedScreenEqualsAFreshStartAtTheNewSize) {
    struct Case {
        ScreenSize from, to;
        std::optional<view::Rect> toSafe;
    };
    const Case cases[] = {
        {{450, 900}, {900, 1800}, std::nullopt},
        {{750, 1334}, {360, 640}, std::nullopt},
        {{450, 900}, {1024, 768}, std::nullopt}, // into a landscape window
        {{750, 1334}, {1125, 2436}, view::Rect{0, 102, 1125, 2202}},
    };
    for (const Case& c : cases) {
        const std::string to = std::to_string(c.to.width) + "x" + std::to_string(c.to.height);
        SCOPED_TRACE(to);
        // One game at a time: the controllers' state is the process's.
        std::string a, b;
        {
            Game resized(c.from);
            for (const char* step : kSteps)
                resized.Do(step);
            resized.Do("screen " + to);
            if (c.toSafe)
                resized.Do("safe-area " + std::to_string(int(c.toSafe->x)) + "," +
                           std::to_string(int(c.toSafe->y)) + "," + std::to_string(int(c.toSafe->width)) +
                           "," + std::to_string(int(c.toSafe->height)));
            resized.Do("frame 1");
            a = resized.Rects();
        }
        {
            Game fresh(c.to, c.toSafe);
            for (const char* step : kSteps)
                fresh.Do(step);
            fresh.Do("frame 1");
            b = fresh.Rects();
        }
        EXPECT_EQ(a, b);
        if (a != b) {
            // The first line that differs, for the reader.
            std::istringstream x(a), y(b);
            std::string lx, ly;
            while (std::getline(x, lx) && std::getline(y, ly))
                if (lx != ly) {
                    ADD_FAILURE() << "resized: " << lx << "\nfresh:   " << ly;
                    break;
                }
        }
    }
}

} // namespace
} // namespace ww::testing
