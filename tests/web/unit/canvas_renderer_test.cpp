// What the canvas renderer asks the page to draw, with the page's calls recorded instead.
#include "platform/web/canvas_renderer.hpp"
#include "platform/web/page_calls.hpp"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

struct EmojiCall {
    std::string glyph;
    float x, y, w, h;
    bool flip;
};
// Shared by the C functions below and the test, which has to clear it before each drawing it wants
// to examine.
std::vector<EmojiCall> emojiCalls;

} // namespace

extern "C" {
// These definitions take the place of the page's functions at link time, so they need C linkage
// and the signatures the renderer calls. Those with empty bodies only let drawing proceed.
void ww_canvas_begin(float, float, float, float) {}
void ww_canvas_end() {}
void ww_canvas_fill(float, float, float, float, float, float, float, float, float, float, float, float) {}
void ww_canvas_emoji(const char* glyph, float x, float y, float w, float h, float, float, float, float,
                     int flip) {
    // The glyph is copied into a string, so the record does not depend on the caller's buffer.
    emojiCalls.push_back({glyph, x, y, w, h, flip != 0});
}
void ww_canvas_word(const char*, float, float, int, int, float, float, float, float) {}
void ww_canvas_push_clip(float, float, float, float) {}
void ww_canvas_pop_clip() {}
float ww_canvas_text_width(const char* text, int, int size) {
    // Widths are predictable but count bytes, not characters: "ab" at size 10 is 10 wide, and a
    // four-byte emoji would be 20.
    return float(std::string(text).size()) * float(size) * 0.5f;
}
float ww_canvas_line_height(int size) {
    return float(size) * 1.2f;
}
}

namespace ww::web {
namespace {

TEST(CanvasRenderer, MirroredPicturesAreDrawnMirroredAndOthersNot) {
    view::DrawList game;
    // The last field is the mirroring flag, the only deliberate difference in kind between the two
    // pictures. The "emoji:" prefix selects the glyph call and is stripped from what the page
    // receives.
    game.commands.push_back(view::DrawImage{{10, 20, 100, 80}, "emoji:🦌", {1, 1, 1, 1}, false, true});
    game.commands.push_back(view::DrawImage{{200, 20, 100, 80}, "emoji:🦊", {1, 1, 1, 1}, false, false});
    emojiCalls.clear();
    CanvasRenderer renderer;
    renderer.Draw(game, {}, 400, 300);
    ASSERT_EQ(emojiCalls.size(), 2u);
    EXPECT_EQ(emojiCalls[0].glyph, "🦌");
    EXPECT_TRUE(emojiCalls[0].flip);
    EXPECT_EQ(emojiCalls[1].glyph, "🦊");
    EXPECT_FALSE(emojiCalls[1].flip);
    // Mirrored in place: the same rectangle, in canvas pixels from the top.
    EXPECT_FLOAT_EQ(emojiCalls[0].x, 10);
    // The picture spans y 20 to 100 from the bottom, so its top edge lies 200 pixels below the
    // canvas top.
    EXPECT_FLOAT_EQ(emojiCalls[0].y, 300 - 100);
    EXPECT_FLOAT_EQ(emojiCalls[0].w, 100);

    // Turning round alone is a change the canvas shows.
    std::get<view::DrawImage>(game.commands[0]).flip = false;
    emojiCalls.clear();
    // The same renderer is needed here, because it compares this list with the one it drew before.
    renderer.Draw(game, {}, 400, 300);
    ASSERT_FALSE(emojiCalls.empty());
    EXPECT_FALSE(emojiCalls[0].flip);
    // The first frame had nothing to compare with and was drawn whole; only the second counts as
    // partial.
    EXPECT_EQ(renderer.framesPartly(), 1);
}

} // namespace
} // namespace ww::web
