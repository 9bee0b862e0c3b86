// What the canvas renderer asks the page to draw, with the page's calls recorded instead.
#include "platform/web/canvas_renderer.hpp"
#include "platform/web/page_calls.hpp"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

struct PictureCall {
    std::string path;
    float x, y, w, h;
    bool flip;
};
std::vector<PictureCall> pictureCalls;
std::vector<std::string> wordCalls;
int clipCalls = 0;
std::vector<std::vector<float>> beginCalls;
int picturesLoaded = 0;

} // namespace

extern "C" {
void ww_canvas_begin(float x, float y, float w, float h) {
    beginCalls.push_back({x, y, w, h});
}
void ww_canvas_end() {}
void ww_canvas_fill(float, float, float, float, float, float, float, float, float, float, float, float) {}
void ww_canvas_picture(const char* path, float x, float y, float w, float h, float, float, float, float,
                       int flip) {
    pictureCalls.push_back({path, x, y, w, h, flip != 0});
}
int ww_canvas_pictures_loaded() {
    return picturesLoaded;
}
void ww_canvas_word(const char* text, float, float, int, int, float, float, float, float) {
    wordCalls.emplace_back(text);
}
void ww_canvas_push_clip(float, float, float, float) {
    ++clipCalls;
}
void ww_canvas_pop_clip() {}
float ww_canvas_text_width(const char* text, int, int size) {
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
    game.commands.push_back(view::DrawImage{{10, 20, 100, 80}, "emoji:🦌", {1, 1, 1, 1}, false, true});
    game.commands.push_back(view::DrawImage{{200, 20, 100, 80}, "emoji:🦊", {1, 1, 1, 1}, false, false});
    pictureCalls.clear();
    CanvasRenderer renderer("/content");
    renderer.Draw(game, {}, 400, 300);
    ASSERT_EQ(pictureCalls.size(), 2u);
    EXPECT_EQ(pictureCalls[0].path, "/content/art/1f98c.svg");
    EXPECT_TRUE(pictureCalls[0].flip);
    EXPECT_EQ(pictureCalls[1].path, "/content/art/1f98a.svg");
    EXPECT_FALSE(pictureCalls[1].flip);
    // Mirrored in place: the same rectangle, in canvas pixels from the top.
    EXPECT_FLOAT_EQ(pictureCalls[0].x, 10);
    EXPECT_FLOAT_EQ(pictureCalls[0].y, 300 - 100);
    EXPECT_FLOAT_EQ(pictureCalls[0].w, 100);

    // Turning round alone is a change the canvas shows.
    std::get<view::DrawImage>(game.commands[0]).flip = false;
    pictureCalls.clear();
    renderer.Draw(game, {}, 400, 300);
    ASSERT_FALSE(pictureCalls.empty());
    EXPECT_FALSE(pictureCalls[0].flip);
    EXPECT_EQ(renderer.framesPartly(), 1);
}

TEST(CanvasRenderer, APictureLoadedSinceTheLastFrameIsDrawnThen) {
    view::DrawList game;
    game.commands.push_back(
        view::DrawImage{{10, 20, 100, 80}, "art:stegosaurus", {1, 1, 1, 1}, false, false});
    CanvasRenderer renderer("/content");
    renderer.Draw(game, {}, 400, 300);
    pictureCalls.clear();
    renderer.Draw(game, {}, 400, 300);
    EXPECT_TRUE(pictureCalls.empty()) << "the same frame is not drawn again";
    ++picturesLoaded; // the page had left it out while it loaded
    renderer.Draw(game, {}, 400, 300);
    ASSERT_EQ(pictureCalls.size(), 1u);
    EXPECT_EQ(pictureCalls[0].path, "/content/art/stegosaurus.svg");
}

view::DrawText Words(view::Rect r, std::string text) {
    view::DrawText t;
    t.rect = r;
    t.runs = {{std::move(text), false, std::nullopt}};
    t.fontSize = 20;
    t.wrap = false;
    t.shrinkToFit = false;
    t.hAlign = view::HAlign::Left;
    return t;
}

// A frame that changes in two places far apart is drawn there only: what lies elsewhere is not
// asked of the page, and a clip away from the changes is passed over with what it holds; a text
// whose words run out of its rectangle into a changed place is drawn there again.
TEST(CanvasRenderer, OnlyWhatReachesAChangedPlaceIsDrawnAgain) {
    const auto picture = [](float x, float y, const char* sprite) {
        return view::DrawImage{{x, y, 40, 40}, sprite, {1, 1, 1, 1}, false, false};
    };
    view::DrawList game;
    game.commands.push_back(view::FillRect{{0, 0, 1000, 1000}, {0.5f, 0.7f, 0.9f, 1}, 0, false, false});
    game.commands.push_back(picture(10, 900, "emoji:🌸"));     // 0: falls
    game.commands.push_back(picture(900, 100, "emoji:🦊")); // 1: falls
    game.commands.push_back(picture(500, 500, "emoji:🦌")); // stays, between them
    game.commands.push_back(view::PushClip{{600, 600, 100, 100}});
    game.commands.push_back(picture(610, 610, "emoji:🐻"));
    game.commands.push_back(view::PopClip{});
    game.commands.push_back(
        Words({600, 100, 40, 30}, "a-long-word-running-far-to-the-right")); // reaches past x 950
    pictureCalls.clear();
    CanvasRenderer renderer("/content");
    renderer.Draw(game, {}, 1000, 1000);
    ASSERT_EQ(pictureCalls.size(), 4u) << "all drawn the first time";

    std::get<view::DrawImage>(game.commands[1]).rect.y -= 6;
    std::get<view::DrawImage>(game.commands[2]).rect.y -= 6;
    pictureCalls.clear();
    wordCalls.clear();
    beginCalls.clear();
    clipCalls = 0;
    renderer.Draw(game, {}, 1000, 1000);
    EXPECT_EQ(renderer.framesPartly(), 1);
    ASSERT_EQ(beginCalls.size(), 2u) << "two places, drawn apart";
    for (const auto& b : beginCalls)
        EXPECT_LT(b[2] * b[3], 60.0f * 60) << "each about a picture's size";
    std::vector<std::string> drawn;
    for (const PictureCall& c : pictureCalls)
        drawn.push_back(c.path);
    EXPECT_EQ(drawn, (std::vector<std::string>{"/content/art/1f338.svg", "/content/art/1f98a.svg"}));
    EXPECT_EQ(clipCalls, 0);
    EXPECT_EQ(wordCalls, std::vector<std::string>{"a-long-word-running-far-to-the-right"});
}

} // namespace
} // namespace ww::web
