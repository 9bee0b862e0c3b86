// Draws one picture sprite as the game does, on a square of SIZE pixels over the backdrop: with the
// desktop's renderer into OUT.png, and as the calls the browser build's renderer makes of the page
// into OUT.json (replayed on the real page by picture_pixels.mjs):
//   draw_picture CONTENT_DIR SPRITE SIZE OUT.png OUT.json
#include "common/picture_draw_list.hpp"
#include "platform/desktop/frame_renderer.hpp"
#include "platform/web/canvas_renderer.hpp"
#include "platform/web/page_calls.hpp"

#include <SDL_image.h>
#include <fstream>
#include <iostream>
#include <nlohmann/json.hpp>

namespace {

// Filled in call order by the functions below, one array per call with its name first, and written
// out by main once the page renderer has returned.
nlohmann::json calls = nlohmann::json::array();

} // namespace

extern "C" {
void ww_canvas_begin(float x, float y, float w, float h) {
    calls.push_back({"begin", x, y, w, h});
}
void ww_canvas_end() {
    calls.push_back({"end"});
}
void ww_canvas_fill(float x, float y, float w, float h, float radius, float r, float g, float b, float a,
                    float blur, float drop, float shadow) {
    calls.push_back({"fill", x, y, w, h, radius, r, g, b, a, blur, drop, shadow});
}
void ww_canvas_picture(const char* path, float x, float y, float w, float h, float r, float g, float b,
                       float a, int flip) {
    // The JSON value copies the path, so the pointer need only last for the call; flip is stored
    // as true or false.
    calls.push_back({"picture", path, x, y, w, h, r, g, b, a, flip != 0});
}
int ww_canvas_pictures_loaded() {
    return 0;
}
// Words are not recorded, so a text in the list would leave no trace in OUT.json.
void ww_canvas_word(const char*, float, float, int, int, float, float, float, float) {}
void ww_canvas_push_clip(float x, float y, float w, float h) {
    calls.push_back({"pushClip", x, y, w, h});
}
void ww_canvas_pop_clip() {
    calls.push_back({"popClip"});
}
float ww_canvas_text_width(const char*, int, int) {
    return 0;
}
float ww_canvas_line_height(int size) {
    return float(size);
}
}

int main(int argc, char** argv) {
    if (argc != 6) {
        std::cerr << "usage: draw_picture CONTENT_DIR SPRITE SIZE OUT.png OUT.json\n";
        return 2;
    }
    const std::string content = argv[1], sprite = argv[2];
    const int size = std::atoi(argv[3]);
    using namespace ww;
    // Both renderers get this one list, so the two output files show the same picture.
    const view::DrawList list = testing::PictureDrawList(sprite, size);

    web::CanvasRenderer page(content);
    page.Draw(list, {}, size, size);
    // Must follow Draw, which fills calls. The temporary stream closes at the end of the
    // statement, so the file is complete before any SDL step can fail.
    std::ofstream(argv[5]) << calls.dump() << "\n";

    if (TTF_Init() != 0) return std::cerr << "SDL_ttf: " << TTF_GetError() << "\n", 1;
    desktop::SurfacePtr surface(SDL_CreateRGBSurfaceWithFormat(0, size, size, 32, SDL_PIXELFORMAT_RGBA32));
    // A null surface gives a null renderer, so the one check below covers both.
    desktop::RendererPtr renderer(surface ? SDL_CreateSoftwareRenderer(surface.get()) : nullptr);
    if (!renderer) return std::cerr << "cannot draw: " << SDL_GetError() << "\n", 1;
    {
        // The block ends this object, which borrows the raw renderer, before that renderer is
        // reset and SDL_ttf shut down.
        desktop::FrameRenderer frames(renderer.get(), WW_TEXT_FONT, WW_BOLD_FONT, WW_EMOJI_FONT, content);
        SDL_SetRenderDrawColor(renderer.get(), 250, 236, 214, 255); // the page's backdrop
        SDL_RenderClear(renderer.get());
        frames.Draw(list, size);
        // SDL may hold draws back in a batch; presenting carries them into the surface before
        // IMG_SavePNG reads it.
        SDL_RenderPresent(renderer.get());
    }
    if (IMG_SavePNG(surface.get(), argv[4]) != 0) return std::cerr << "cannot write " << argv[4] << "\n", 1;
    renderer.reset();
    TTF_Quit();
    return 0;
}
