// The settings screen on the real screen: its boxes and section headers keep clear of the left
// edge on a large phone with a notch, and sit where they are laid out on the reference phone.
#include "fixtures/runner_game.hpp"

#include <gtest/gtest.h>
#include <string>

namespace ww::testing {
namespace {

TEST(SettingsScreens, BoxesAndHeadersKeepClearOfTheLeftEdge) {
    struct Case {
        ScreenSize size;
        std::optional<view::Rect> safe;
        float leastShare; // of the screen's width
    };
    const Case cases[] = {
        {{750, 1334}, std::nullopt, 10.0f / 750},
        {{1125, 2436}, view::Rect{0, 102, 1125, 2202}, 0.03f},
        {{1242, 2688}, std::nullopt, 0.03f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.size.width) + "x" + std::to_string(c.size.height));
        Game game(c.size, c.safe);
        for (const char* step :
             {"frame 2", "wait 3", "click notification-ok-button", "click options-icon", "frame 2"})
            game.Do(step);
        const auto rects = game.RectsBelow("Settings-Content");
        for (const char* path : {"Visual-Header", "Audio-Header", "Background"}) {
            const view::Rect r = rects.at(path);
            EXPECT_GE(r.x, c.leastShare * float(c.size.width) - 0.01f) << path;
        }
        // The words still start after their box.
        EXPECT_GT(rects.at("Label").x, rects.at("Background").x + rects.at("Background").width);
    }
}

} // namespace
} // namespace ww::testing
