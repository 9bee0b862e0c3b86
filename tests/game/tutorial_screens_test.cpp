// The tutorial's panels in landscape windows, where the game's portrait area is wider for its
// height than the reference phone: no panel covers the wallet or a button of the top column.
#include "fixtures/runner_game.hpp"

#include <gtest/gtest.h>
#include <string>

namespace ww::testing {
namespace {

bool Overlap(const view::Rect& a, const view::Rect& b) {
    return a.x < b.x + b.width && b.x < a.x + a.width && a.y < b.y + b.height && b.y < a.y + a.height;
}

TEST(TutorialScreens, PanelsKeepClearOfTheWalletAndTheTopButtons) {
    for (const ScreenSize size : {ScreenSize{1024, 768}, ScreenSize{1920, 1080}, ScreenSize{1536, 2048}}) {
        SCOPED_TRACE(std::to_string(size.width) + "x" + std::to_string(size.height));
        Game game(size);
        game.Do("frame 2");
        const view::Rect wallet = game.RectsBelow("Money/Canvas/Pill").at("Pill");
        for (const char* panel : {"tutorial-3", "tutorial-4", "tutorial-6"}) {
            const view::Rect r = game.RectsBelow(panel).at(panel);
            EXPECT_FALSE(Overlap(r, wallet)) << panel;
            for (const char* button : {"plane-icon", "scrapbook-icon", "notice-icon", "food-icon"})
                EXPECT_FALSE(Overlap(r, game.RectsBelow(button).at(button))) << panel << " over " << button;
        }
    }
}

} // namespace
} // namespace ww::testing
