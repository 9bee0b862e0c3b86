#pragma once

// The phone-shaped SDL window and its renderer: draws the engine's list and the stand-ins' over
// it, and writes what is on screen to a PNG.

#include "platform/desktop/frame_renderer.hpp"
#include "platform/desktop/sdl_handles.hpp"
#include "platform/launch_options.hpp"

#include <filesystem>
#include <memory>
#include <stdexcept>
#include <string>

namespace ww::desktop {

// SDL could not give a window (no display, no video driver): the message says so.
class NoWindow : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

class GameWindow {
public:
    // Throws NoWindow when there is no display; std::runtime_error for missing fonts.
    // The content folder holds the pictures it draws.
    GameWindow(const std::string& title, ScreenSize size,
               const std::filesystem::path& contentDir = WW_CONTENT_DIR);
    ~GameWindow();
    GameWindow(const GameWindow&) = delete;
    GameWindow& operator=(const GameWindow&) = delete;

    // The drawing surface in pixels (the engine's screen).
    ScreenSize PixelSize() const;
    // Window coordinates (events) to pixels.
    float PixelsPerPoint() const;
    void SetTitle(const std::string& title);

    // Clears, draws the lists in order; Present() shows the result. Lists alike to the last ones
    // show the last picture again without drawing; lists that differ only in some commands draw
    // anew only where those commands were and are.
    void Draw(const view::DrawList& game, const view::DrawList* overlay);
    long drawnFrames() const { return drawn_; }  // pictures drawn anew, not shown again
    long partlyDrawn() const { return partly_; } // of those, drawn only where they changed
    // Shows the last drawing; a drawing alike to the one already shown is not sent again, which
    // without a GPU is most of a still screen's cost.
    void Present();
    // The window's pixels were lost or moved (exposed, resized): the next Present() sends them.
    void Invalidate() { changed_ = true; }
    // What was last drawn (call before Present). False with `error` on failure.
    bool SavePng(const std::filesystem::path& file, std::string* error);
    // The last drawing's pixels, RGBA (call before Present); nullptr on failure.
    SurfacePtr ReadPixels();

    SDL_Window* window() const { return window_.get(); }
    FrameRenderer& renderer() { return *frames_; }
    // Why the renderer in use was chosen over the first one SDL offered; "" when it was the first.
    const std::string& rendererChoice() const { return rendererChoice_; }

private:
    WindowPtr window_;
    RendererPtr renderer_;
    std::unique_ptr<FrameRenderer> frames_;
    void Paint(const view::DrawList& game, const view::DrawList* overlay, const SDL_Rect* within);
    void ShowPicture();  // the kept picture into the window's back buffer
    TexturePtr picture_; // the last picture, kept to be shown again
    ScreenSize pictureSize_;
    bool havePicture_ = false;
    view::DrawList lastGame_, lastOverlay_;
    long drawn_ = 0;
    long partly_ = 0;
    std::string rendererChoice_;
    bool changed_ = true; // drawn anew since the last Present()
};

} // namespace ww::desktop
