// The tutorial's pointer to the food button is not drawn over the open shop, and is drawn as
// before once the shop closes without a purchase; every other menu draws over it.
#include "platform/headless/scenario_runner.hpp"
#include "platform/headless/temporary_folder.hpp"
#include "view/engine.hpp"
#include "view/image.hpp"

#include <gtest/gtest.h>
#include <sstream>

namespace ww::testing {
namespace {

// Drives one booted game by script lines and reads back what it would draw. The runner is built
// from the members declared before it; being declared last, it is destroyed first, while they
// still exist.
struct PointerGame {
    PointerGame() {
        options.contentDir = std::filesystem::path(WW_SOURCE_DIR) / "content";
        options.now = view::DateTime::FromCivil(2026, 1, 1, 10, 0, 0);
        options.size = {360, 640};
        options.sizeGiven = true;
        runner = std::make_unique<platform::ScenarioRunner>(options, folder.path(), out);
        runner->Boot();
    }
    // Only the first command read from the line is run, so each step of a test needs a call of its
    // own.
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
        // The bubble is told from other drawing by an exact match with the pointer's rectangle
        // together with a shadow. The match is returned as a copy, so a caller can keep it while
        // later calls build new draw lists.
        for (const view::DrawCommand& c : list.commands)
            if (const auto* fill = std::get_if<view::FillRect>(&c); fill && fill->rect == r && fill->shadow)
                return *fill;
        return std::nullopt;
    }
    // Where in the frame's drawing the object's first command comes (its rectangle, and its
    // picture's colour); none when it is not drawn.
    std::optional<size_t> DrawnAt(const std::string& path) {
        view::Engine& engine = runner->engine();
        const view::Object* object = engine.FindIncludingHidden(path);
        EXPECT_NE(object, nullptr) << path;
        // EXPECT_NE records the failure but lets the function go on, so a null has to be turned
        // away before its rectangle is read.
        if (object == nullptr) return std::nullopt;
        const view::Rect r = object->WorldRect();
        const view::Image* picture = object->Get<view::Image>();
        const view::DrawList& list = engine.BuildDrawList();
        // The index stands for the drawing order, where a later command paints over an earlier
        // one. Indexes from two calls can be compared only if no script line runs between them.
        for (size_t i = 0; i < list.commands.size(); ++i) {
            const view::DrawCommand& c = list.commands[i];
            if (const auto* fill = std::get_if<view::FillRect>(&c);
                fill && picture && fill->rect == r && fill->color == picture->color)
                return i;
            if (const auto* image = std::get_if<view::DrawImage>(&c);
                image && picture && image->rect == r && image->color == picture->color)
                return i;
            // An object without an Image has no colour to match, so its text is found by the
            // rectangle alone.
            if (const auto* text = std::get_if<view::DrawText>(&c); text && !picture && text->rect == r)
                return i;
        }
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
    // Both ways of closing run in the same game, so the second pass also covers a pointer that has
    // already been hidden and brought back once.
    for (const char* closing : {"back", "click Food-Store/Backdrop"}) {
        SCOPED_TRACE(closing);
        game.Do("click food-icon");
        game.Do("frame 1");
        EXPECT_FALSE(game.Bubble()) << "the pointer is drawn over the open shop";
        game.Do(closing);
        game.Do("frame 1");
        const std::optional<view::FillRect> after = game.Bubble();
        ASSERT_TRUE(after) << "the pointer did not come back";
        // Bubble has already matched the rectangle to the pointer's own, which leaves the colour
        // to compare.
        EXPECT_EQ(after->color, before->color);
    }
}

TEST(TutorialShopPointer, EveryMenuThatCoversTheScreenIsDrawnOverIt) {
    struct Menu {
        const char* opens;
        const char* backdrop; // the menu's first picture, under the rest of it
    };
    const Menu menus[] = {{"plane-icon", "Travel/Backdrop"},
                          {"store-icon", "Store/Backdrop"},
                          {"options-icon", "Settings/Backdrop"},
                          {"scrapbook-icon", "Scrapbook/bg-leaves"},
                          {"notice-icon", "Job Board/Backdrop"}};
    PointerGame game;
    game.Do("frame 2");
    game.Do("wait 1.5");
    game.Do("click notification-ok-button");
    // Unlike the shop, these menus leave the pointer drawn and must paint over it. Each is closed
    // at the end of its pass, so the next one is opened and measured alone.
    for (const Menu& menu : menus) {
        SCOPED_TRACE(menu.opens);
        game.Do(std::string("click ") + menu.opens);
        game.Do("frame 1");
        const std::optional<size_t> bubble = game.DrawnAt("tutorial-1");
        const std::optional<size_t> words = game.DrawnAt("tutorial-1/Text");
        const std::optional<size_t> backdrop = game.DrawnAt(menu.backdrop);
        ASSERT_TRUE(bubble && words) << "the pointer is not drawn under the menu";
        ASSERT_TRUE(backdrop) << "the menu is not drawn";
        // The bubble and its words are separate commands, so both must come before the backdrop;
        // checking one would miss the other showing through.
        EXPECT_LT(*bubble, *backdrop) << "the pointer's bubble is drawn over the menu";
        EXPECT_LT(*words, *backdrop) << "the pointer's words are drawn over the menu";
        game.Do("back");
        game.Do("frame 1");
    }
}

} // namespace
} // namespace ww::testing
