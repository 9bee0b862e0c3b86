#include "platform/web/web.hpp"
#include "platform/web/web_app.hpp"
#include "save/nrbf_format_error.hpp"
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

// Nothing the game throws goes past the page's call: the page would be left with half a call
// done and no word of it. A call that fails stops the game with its reason (ww_error()), as a
// frame that fails does, and answers `otherwise`.
void Stopped(const std::string& why) {
    lastError = why;
    std::cerr << "wildwend: " << why << "\n";
    app.reset();
}

template <class Call, class Answer> Answer AtTheBoundary(Call call, Answer otherwise) {
    try {
        return call();
    } catch (const std::exception& e) {
        Stopped(e.what());
    } catch (...) {
        Stopped("an unknown error");
    }
    return otherwise;
}

template <class Call> void AtTheBoundary(Call call) {
    AtTheBoundary(
        [&] {
            call();
            return 0;
        },
        0);
}

} // namespace

int Run(std::optional<uint64_t> seed, bool reducedMotion) {
    return AtTheBoundary(
        [&] {
            app = std::make_unique<WebApp>(kContent, kData, seed, reducedMotion);
            return 0;
        },
        1);
}

} // namespace ww::web

using ww::web::app;
using ww::web::AtTheBoundary;

// The page's calls, each on the one thread between frames.
extern "C" {

EMSCRIPTEN_KEEPALIVE int ww_running() {
    return app ? 1 : 0;
}

// The game's boot, after main() made the app: the page calls it in a task of its own.
EMSCRIPTEN_KEEPALIVE void ww_boot() {
    if (app) AtTheBoundary([] { app->Boot(); });
}

// A failed frame (a scene that cannot load) stops the game with its reason on the page.
EMSCRIPTEN_KEEPALIVE void ww_frame(double seconds) {
    if (app) AtTheBoundary([&] { app->Frame(seconds); });
}

// The two halves of a frame, for a page that runs them in separate tasks.
EMSCRIPTEN_KEEPALIVE void ww_update(double seconds) {
    if (app) AtTheBoundary([&] { app->Update(seconds); });
}
EMSCRIPTEN_KEEPALIVE void ww_draw() {
    if (app) AtTheBoundary([] { app->Draw(); });
}

EMSCRIPTEN_KEEPALIVE double ww_next_frame_seconds() {
    return app ? AtTheBoundary([] { return app->NextFrameSeconds(); }, 0.0) : 0.0;
}

EMSCRIPTEN_KEEPALIVE void ww_audio_make(int clip) {
    if (app) AtTheBoundary([&] { app->MakeSound(clip); });
}

EMSCRIPTEN_KEEPALIVE void ww_notifications_due() {
    if (app) AtTheBoundary([] { app->FireNotifications(); });
}

EMSCRIPTEN_KEEPALIVE void ww_resize(int width, int height, float left, float top, float right, float bottom) {
    if (app) AtTheBoundary([&] { app->Resize(width, height, {left, top, right, bottom}); });
}

EMSCRIPTEN_KEEPALIVE void ww_pointer(int kind, float x, float y, int id) {
    if (app) AtTheBoundary([&] { app->Pointer(kind, x, y, id); });
}

EMSCRIPTEN_KEEPALIVE void ww_back(int down) {
    if (app) AtTheBoundary([&] { app->BackKey(down != 0); });
}

// The page's mirrored button `index` (of the last list it was sent) got the keyboard's focus, or
// was pressed.
EMSCRIPTEN_KEEPALIVE void ww_focus(int index) {
    if (app) AtTheBoundary([&] { app->FocusMirrored(index, false); });
}
EMSCRIPTEN_KEEPALIVE void ww_press(int index) {
    if (app) AtTheBoundary([&] { app->FocusMirrored(index, true); });
}

EMSCRIPTEN_KEEPALIVE void ww_hidden(int hidden) {
    if (app) AtTheBoundary([&] { app->SetHidden(hidden != 0); });
}

// 1 when a file of `bytes` bytes may be a save, asked before it is read; 0 with the reason in
// ww_error(), as the reader words it.
EMSCRIPTEN_KEEPALIVE int ww_import_size_fits(double bytes) {
    try {
        ww::nrbf::CheckFileSize(bytes < 0 ? 0 : static_cast<unsigned long long>(bytes));
        return 1;
    } catch (const std::exception& e) {
        ww::web::lastError = e.what();
        return 0;
    }
}

// 1 when the bytes became the save and the game started again from them; 0 with the reason in
// ww_error(). A file that is refused (or too large to copy) leaves the game as it was.
EMSCRIPTEN_KEEPALIVE int ww_import(const uint8_t* bytes, int size) {
    if (!app) return 0;
    return AtTheBoundary(
        [&] {
            std::string why;
            try {
                if (app->Import(std::vector<uint8_t>(bytes, bytes + size), &why)) return 1;
            } catch (const std::bad_alloc&) {
                why = "there is not memory enough to read it";
            }
            ww::web::lastError = why;
            return 0;
        },
        0);
}

EMSCRIPTEN_KEEPALIVE const char* ww_error() {
    return ww::web::lastError.c_str();
}

EMSCRIPTEN_KEEPALIVE const char* ww_describe(const char* path) {
    static std::string description;
    description = app ? AtTheBoundary([&] { return app->Describe(path); }, std::string("null")) : "null";
    return description.c_str();
}

// The next frame is drawn whole (measuring a frame drawn anew).
EMSCRIPTEN_KEEPALIVE void ww_redraw_whole() {
    if (app) AtTheBoundary([] { app->RedrawWhole(); });
}

// Frames drawn whole, and drawn only where their lists changed.
EMSCRIPTEN_KEEPALIVE int ww_frames_whole() {
    return app ? int(app->renderer().framesWhole()) : 0;
}

EMSCRIPTEN_KEEPALIVE int ww_frames_partly() {
    return app ? int(app->renderer().framesPartly()) : 0;
}

} // extern "C"
