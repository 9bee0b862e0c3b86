// The tutorial's pointer to the food button is not drawn over the open shop, and is drawn as
// before once the shop closes without a purchase.
#include "platform/headless/scenario_runner.hpp"
#include "platform/headless/temporary_folder.hpp"
#include "view/engine.hpp"

#include <gtest/gtest.h>
#include <sstream>

namespace ww::testing {
namespace {

struct PointerGame {
    PointerGame() {
        options.contentDir = std::filesystem::path(WW_SOURCE_DIR) / "content";
        options.now = view::DateTime::FromCivil(2026, 1, 1, 10, 0, 0);
        options.size = {360, 640};
        options.sizeGiven = true;
        runner = std::make_unique<platform::ScenarioRunner>(options, folder.path(), out);
        runner->Boot();
    }
    void Do(const std::string& line) {
        std::istringstream in(line);
        runner->Execute(platform::ReadScript(in).at(0));
    }
    // The pointer's bubble as drawn: its fill, with its colour; none when it is not drawn.
    std::optional<view::FillRect> Bubble() {
        view::Engine& engine = runner->engine();
        view::Object* pointer = engine.FindIncludingHidden("tutorial-1");
        EXPECT_NE(pointer, nullptr);
        const view::DrawList& list = engine.BuildDrawList();
        const view::Rect r = pointer->WorldRect();
        for (const view::DrawCommand& c : list.commands)
            if (const auto* fill = std::get_if<view::FillRect>(&c); fill && fill->rect == r && fill->shadow)
                return *fill;
        return std::nullopt;
    }
    LaunchOptions options;
    platform::TemporaryFolder folder;
    std::ostringstream out;
    std::unique_ptr<platform::ScenarioRunner> runner;
};

TEST(TutorialShopPointer, NotDrawnOverTheOpenShopAndDrawnAsBeforeOnceItCloses) {
    PointerGame game;
    game.Do("frame 2");
    game.Do("wait 1.5"); // the loading screen's hold
    game.Do("click notification-ok-button");
    game.Do("frame 1");
    const std::optional<view::FillRect> before = game.Bubble();
    ASSERT_TRUE(before) << "the pointer is not drawn at the tutorial's first stage";
    for (const char* closing : {"back", "click Food-Store/Backdrop"}) {
        SCOPED_TRACE(closing);
        game.Do("click food-icon");
        game.Do("frame 1");
        EXPECT_FALSE(game.Bubble()) << "the pointer is drawn over the open shop";
        game.Do(closing);
        game.Do("frame 1");
        const std::optional<view::FillRect> after = game.Bubble();
        ASSERT_TRUE(after) << "the pointer did not come back";
        EXPECT_EQ(after->color, before->color);
    }
}

} // namespace
} // namespace ww::testing
