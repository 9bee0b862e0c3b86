// Drawing only where the lists changed, over the kept picture, must give exactly the pixels of
// drawing the whole new picture.

#include "platform/desktop/desktop_app.hpp"
#include "platform/desktop/game_window.hpp"
#include "view/text.hpp"

#include <functional>
#include <gtest/gtest.h>
#include <unistd.h>

namespace ww::desktop {
namespace {

constexpr ScreenSize kSize{300, 400};

// Builds the same seven commands on each call, so two calls stand for an unchanged screen. The
// tests change commands by position: 1 is the shadowed panel, 2 the clip, 3 the text, 4 the
// picture, 5 the backdrop. A command put in between shifts these places, and std::get then throws
// on the wrong kind or the wrong command is changed.
view::DrawList Screen() {
    view::DrawList list;
    list.commands.push_back(view::FillRect{{0, 0, 300, 400}, {0.2f, 0.5f, 0.3f, 1}, 0, false, false});
    list.commands.push_back(view::FillRect{{20, 250, 200, 100}, {1, 1, 1, 1}, 12, true, false});
    list.commands.push_back(view::PushClip{{10, 10, 280, 200}});
    view::DrawText text;
    text.rect = {30, 20, 120, 40};
    text.fontSize = 28;
    text.runs = {{"500", true, std::nullopt}};
    list.commands.push_back(text);
    list.commands.push_back(view::DrawImage{{180, 100, 60, 60}, "emoji:🦌", {1, 1, 1, 1}, false});
    // The rect is the whole window, but the command stands inside the clip, so a change of its
    // alpha can show only within the clip's 280 by 200.
    list.commands.push_back(view::FillRect{{0, 0, 300, 400}, {0, 0, 0, 0.4f}, 20, false, false}); // backdrop
    list.commands.push_back(view::PopClip{});
    return list;
}

// Copies the window's picture into one tight run of bytes, four to a pixel. A failed read gives an
// empty vector, and two empty ones compare equal, so a caller must also check that it got
// something.
std::vector<Uint8> Pixels(GameWindow& window) {
    SurfacePtr s = window.ReadPixels();
    if (!s) return {};
    std::vector<Uint8> out;
    for (int y = 0; y < s->h; ++y) {
        // Rows lie pitch bytes apart, which may be more than the 300 * 4 = 1200 bytes of the
        // picture. Only the picture's bytes are copied, as padding could differ between two equal
        // pictures.
        const auto* row = static_cast<const Uint8*>(s->pixels) + y * s->pitch;
        out.insert(out.end(), row, row + s->w * 4);
    }
    return out;
}

TEST(PartialRedraw, SamePixelsAsDrawingEverything) {
    GameWindow window("partial redraw", kSize);
    // The rects and clips are laid out for 300 by 400 pixels, so a window of another size would
    // test something else.
    if (!(window.PixelSize() == kSize)) GTEST_SKIP() << "the window is not at its asked size";
    // Each change keeps the number and the kinds of the commands, and alters one field of one
    // command.
    const std::vector<std::pair<const char*, std::function<void(view::DrawList&)>>> changes = {
        {"text", [](auto& l) { std::get<view::DrawText>(l.commands[3]).runs[0].text = "5001"; }},
        {"shadowed panel moved", [](auto& l) { std::get<view::FillRect>(l.commands[1]).rect.x = 70; }},
        {"panel pressed", [](auto& l) { std::get<view::FillRect>(l.commands[1]).pressed = true; }},
        {"picture moved", [](auto& l) { std::get<view::DrawImage>(l.commands[4]).rect.y = 130; }},
        {"clip narrowed", [](auto& l) { std::get<view::PushClip>(l.commands[2]).rect.width = 150; }},
        {"backdrop fading", [](auto& l) { std::get<view::FillRect>(l.commands[5]).color.a = 0.2f; }},
    };
    window.Draw(Screen(), nullptr);
    const std::vector<Uint8> before = Pixels(window);
    ASSERT_FALSE(before.empty());
    for (const auto& [what, change] : changes) {
        view::DrawList changed = Screen();
        change(changed);
        // The unchanged screen is drawn first, so that the next Draw has it to compare with. The
        // counter is read after this, so this Draw does not count in the check.
        window.Draw(Screen(), nullptr);
        const long partly = window.partlyDrawn();
        window.Draw(changed, nullptr);
        // Without this check a Draw that fell back to the whole window would pass the pixel
        // comparison without testing partial drawing.
        EXPECT_EQ(window.partlyDrawn(), partly + 1) << what;
        const std::vector<Uint8> partial = Pixels(window);
        window.Draw(view::DrawList{}, nullptr); // another list: everything is drawn anew
        window.Draw(changed, nullptr);
        // The counter has not moved, so the picture compared against was not itself drawn in part.
        EXPECT_EQ(window.partlyDrawn(), partly + 1) << what;
        const std::vector<Uint8> whole = Pixels(window);
        // A change that left no mark on the screen would make the comparison below pass for
        // nothing.
        EXPECT_NE(whole, before) << what << ": the change shows";
        EXPECT_TRUE(partial == whole) << what;
    }
}

TEST(PartialRedraw, AnUnchangedScreenIsNotDrawnAgain) {
    GameWindow window("partial redraw", kSize);
    window.Draw(Screen(), nullptr);
    const long drawn = window.drawnFrames();
    window.Draw(Screen(), nullptr);
    EXPECT_EQ(window.drawnFrames(), drawn);
    const std::vector<Uint8> again = Pixels(window);
    // The empty list in between makes the last Draw a real one; straight after the same list it
    // would be skipped, and the pixels would be compared with themselves.
    window.Draw(view::DrawList{}, nullptr);
    window.Draw(Screen(), nullptr);
    EXPECT_TRUE(again == Pixels(window));
}

// The game's own main screen, its wallet's number changing: the few pixels drawn must match.
TEST(PartialRedraw, TheWalletChangingOnTheGamesScreen) {
    LaunchOptions options;
    const auto dir =
        std::filesystem::temp_directory_path() / ("wildwend-partial-redraw-" + std::to_string(::getpid()));
    // The process id keeps runs at the same time apart, and removing the folder clears what an
    // earlier process with the same id left, so the game starts without saved data.
    std::filesystem::remove_all(dir);
    options.dataDir = dir;
    std::unique_ptr<DesktopApp> app;
    try {
        app = std::make_unique<DesktopApp>(options);
    } catch (const NoWindow& e) {
        GTEST_FAIL() << "no display (run under xvfb-run -a): " << e.what();
    }
    for (int i = 0; i < 10; ++i)
        app->Frame(1.0 / 60);
    view::Object* wallet = app->engine().Find("Money/Canvas/wallet");
    ASSERT_NE(wallet, nullptr);
    view::Text* text = wallet->Get<view::Text>();
    ASSERT_NE(text, nullptr);
    GameWindow& window = app->window();
    // No Frame runs between this list and the next, so the wallet's text is the only thing the
    // test changes between them.
    window.Draw(app->engine().BuildDrawList(), nullptr);
    text->text = "123456";
    const view::DrawList changed = app->engine().BuildDrawList();
    const long partly = window.partlyDrawn();
    window.Draw(changed, nullptr);
    ASSERT_EQ(window.partlyDrawn(), partly + 1);
    const std::vector<Uint8> partial = Pixels(window);
    window.Draw(view::DrawList{}, nullptr);
    window.Draw(changed, nullptr);
    EXPECT_FALSE(partial.empty());
    EXPECT_TRUE(partial == Pixels(window));
}

} // namespace
} // namespace ww::desktop
