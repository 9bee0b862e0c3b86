/*
 * Reports on stderr that the data folder is in use, then shows the same news in a small window.
 * The picture is built anew on each pass from the window's current pixel size, and the loop sleeps
 * in SDL until an event arrives. With a screenshot path it draws once, saves and leaves without
 * waiting.
 */
#include "platform/desktop/already_open.hpp"

#include "platform/desktop/game_window.hpp"

#include <SDL.h>
#include <algorithm>
#include <iostream>

namespace ww::desktop {

namespace {

view::DrawList Notice(ScreenSize size, const std::filesystem::path& folder) {
    const float w = float(size.width), h = float(size.height);
    // Sizes follow the tighter of width and height: at 400 by 800, min(400, 440) / 10 gives 40, so
    // the title is 28 high and the body 18.
    const float unit = std::min(w, h * 0.55f) / 10;
    view::DrawList list;
    list.commands.push_back(view::FillRect{{0, 0, w, h}, {0.98f, 0.93f, 0.84f, 1}});
    view::DrawText title;
    title.rect = {unit, h * 0.55f, w - 2 * unit, unit * 1.5f};
    title.runs = {view::TextRun{"Wildwend is already open", false, std::nullopt}};
    title.fontSize = unit * 0.7f;
    title.color = {0.24f, 0.42f, 0.31f, 1};
    title.bold = true;
    list.commands.push_back(title);
    // The body starts as a copy of the title, so a title setting not replaced below carries over
    // to it.
    view::DrawText body = title;
    body.rect = {unit, h * 0.25f, w - 2 * unit, h * 0.3f};
    body.runs = {view::TextRun{"Its data folder " + folder.string() +
                                   " is in use by the game that is running. Close that one before "
                                   "starting it again.",
                               false, std::nullopt}};
    body.fontSize = unit * 0.45f;
    body.color = {0.2f, 0.2f, 0.2f, 1};
    body.bold = false;
    body.vAlign = view::VAlign::Top;
    list.commands.push_back(body);
    return list;
}

} // namespace

int ShowAlreadyOpen(const LaunchOptions& options, const platform::FolderInUse& inUse) {
    // This is written before the window is tried, so the message is out even if creating the
    // window throws.
    std::cerr << "wildwend: " << inUse.what() << "\n";
    try {
        GameWindow window("Wildwend", options.size);
        for (bool open = true; open;) {
            window.Draw(Notice(window.PixelSize(), inUse.folder), nullptr);
            if (options.screenshot) {
                std::string error;
                if (!window.SavePng(*options.screenshot, &error)) std::cerr << "wildwend: " << error << "\n";
                break;
            }
            window.Present();
            SDL_Event e;
            // SDL_WaitEvent returns 0 on an error; leaving here avoids reading an event that was
            // not filled in.
            if (!SDL_WaitEvent(&e)) break;
            // Quitting, a key press, or the release of a mouse button or finger ends the loop; any
            // other event leads to another draw.
            open = !(e.type == SDL_QUIT || e.type == SDL_KEYDOWN || e.type == SDL_MOUSEBUTTONUP ||
                     e.type == SDL_FINGERUP);
            if (e.type == SDL_WINDOWEVENT) window.Invalidate();
        }
    } catch (const std::exception&) {
        // No display: stderr has said it.
    }
    return 1;
}

} // namespace ww::desktop
