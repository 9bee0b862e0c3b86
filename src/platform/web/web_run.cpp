#include "platform/web/web.hpp"
#include "platform/web/web_app.hpp"
#include "view/content_loader.hpp"

#include <emscripten/emscripten.h>
#include <iostream>
#include <memory>

namespace ww::web {

namespace {

// Where the page's packer and the storage mount put them (page/store.js, the link options).
constexpr const char* kContent = "/content";
constexpr const char* kData = "/data";

std::unique_ptr<WebApp> app;
std::string lastError;

} // namespace

int Run(std::optional<uint64_t> seed, bool reducedMotion) {
    try {
        app = std::make_unique<WebApp>(kContent, kData, seed, reducedMotion);
        return 0;
    } catch (const view::ContentError& e) {
        lastError = e.what();
    } catch (const std::exception& e) {
        lastError = e.what();
    }
    std::cerr << "wildwend: " << lastError << "\n";
    return 1;
}

} // namespace ww::web

using ww::web::app;

// The page's calls, each on the one thread between frames.
extern "C" {

EMSCRIPTEN_KEEPALIVE int ww_running() {
    return app ? 1 : 0;
}

EMSCRIPTEN_KEEPALIVE void ww_frame(double seconds) {
    if (!app) return;
    try {
        app->Frame(seconds);
    } catch (const std::exception& e) {
        // A failed frame (a scene that cannot load) stops the game with its reason on the page.
        ww::web::lastError = e.what();
        std::cerr << "wildwend: " << e.what() << "\n";
        app.reset();
    }
}

EMSCRIPTEN_KEEPALIVE void ww_notifications_due() {
    if (app) app->FireNotifications();
}

EMSCRIPTEN_KEEPALIVE void ww_resize(int width, int height, float left, float top, float right, float bottom) {
    if (app) app->Resize(width, height, {left, top, right, bottom});
}

EMSCRIPTEN_KEEPALIVE void ww_pointer(int kind, float x, float y, int id) {
    if (app) app->Pointer(kind, x, y, id);
}

EMSCRIPTEN_KEEPALIVE void ww_back(int down) {
    if (app) app->BackKey(down != 0);
}

// The page's mirrored button `index` (of the last list it was sent) got the keyboard's focus, or
// was pressed.
EMSCRIPTEN_KEEPALIVE void ww_focus(int index) {
    if (app) app->FocusMirrored(index, false);
}
EMSCRIPTEN_KEEPALIVE void ww_press(int index) {
    if (app) app->FocusMirrored(index, true);
}

EMSCRIPTEN_KEEPALIVE void ww_hidden(int hidden) {
    if (app) app->SetHidden(hidden != 0);
}

// 1 when the bytes became the save and the game started again from them; 0 with the reason in
// ww_error().
EMSCRIPTEN_KEEPALIVE int ww_import(const uint8_t* bytes, int size) {
    if (!app) return 0;
    std::string why;
    if (app->Import(std::vector<uint8_t>(bytes, bytes + size), &why)) return 1;
    ww::web::lastError = why;
    return 0;
}

EMSCRIPTEN_KEEPALIVE const char* ww_error() {
    return ww::web::lastError.c_str();
}

EMSCRIPTEN_KEEPALIVE const char* ww_describe(const char* path) {
    static std::string description;
    description = app ? app->Describe(path) : "null";
    return description.c_str();
}

// The next frame is drawn whole (measuring a frame drawn anew).
EMSCRIPTEN_KEEPALIVE void ww_redraw_whole() {
    if (app) app->RedrawWhole();
}

// Frames drawn whole, and drawn only where their lists changed.
EMSCRIPTEN_KEEPALIVE int ww_frames_whole() {
    return app ? int(app->renderer().framesWhole()) : 0;
}

EMSCRIPTEN_KEEPALIVE int ww_frames_partly() {
    return app ? int(app->renderer().framesPartly()) : 0;
}

} // extern "C"
