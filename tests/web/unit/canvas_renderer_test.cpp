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
int picturesLoaded = 0;

} // namespace

extern "C" {
void ww_canvas_begin(float, float, float, float) {}
void ww_canvas_end() {}
void ww_canvas_fill(float, float, float, float, float, float, float, float, float, float, float, float) {}
void ww_canvas_picture(const char* path, float x, float y, float w, float h, float, float, float, float,
                       int flip) {
    pictureCalls.push_back({path, x, y, w, h, flip != 0});
}
int ww_canvas_pictures_loaded() {
    return picturesLoaded;
}
void ww_canvas_word(const char*, float, float, int, int, float, float, float, float) {}
void ww_canvas_push_clip(float, float, float, float) {}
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

} // namespace
} // namespace ww::web
