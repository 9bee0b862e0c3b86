#pragma once

// One desktop game: the window, the real services, the engine with the game booted on it, and
// the frame: events to input, the engine's frame, the stand-ins, sound and drawing.

#include "platform/desktop/desktop_notifications.hpp"
#include "platform/desktop/game_window.hpp"
#include "platform/desktop/mixer_audio.hpp"
#include "platform/desktop/sound_file.hpp"
#include "platform/desktop/stand_in_routing.hpp"
#include "platform/desktop/stand_ins.hpp"
#include "platform/desktop/touch_tracker.hpp"
#include "platform/desktop/web_opener.hpp"
#include "platform/headless/folder_lock.hpp"
#include "platform/headless/headless_services.hpp"
#include "platform/headless/local_time.hpp"
#include "platform/launch_options.hpp"
#include "view/engine.hpp"
#include "view/folder_file_store.hpp"
#include "view/screen_placement.hpp"
#include "view/test_services.hpp"

#include <chrono>
#include <filesystem>
#include <memory>
#include <string>

namespace ww::desktop {

// "Wildwend", or "Wildwend (time x 60)" when the clock runs faster.
std::string WindowTitle(double timeScale);

class DesktopApp {
public:
    // Makes and locks the data folder, opens the window and boots the game. Throws
    // platform::FolderInUse while another game has the folder, NoWindow without a
    // display, view::ContentError or SoundError for broken content, std::runtime_error otherwise.
    explicit DesktopApp(const LaunchOptions& options);
    ~DesktopApp();

    // Reads the window's events; false once the window is closed.
    bool HandleEvents();
    // One frame of `dt` seconds: engine (unless paused), stand-ins, notifications, sound, drawing.
    // The drawing is not shown until Present().
    void Frame(double dt);
    void Present() { window_->Present(); }
    // The length of the next frame (FramePacing), and a wait until it is due that ends at once
    // when an event arrives; `spent` is what this frame took already.
    double FrameSeconds() const;
    void WaitForNextFrame(double spent) const;

    view::Engine& engine() { return *engine_; }
    GameWindow& window() { return *window_; }
    AdvertStandIn& adverts() { return adverts_; }
    PurchaseStandIn& purchases() { return purchases_; }
    bool paused() const { return engine_->paused(); }
    const std::filesystem::path& dataFolder() const { return dataFolder_; }
    // How far a wheel's notch scrolls a list, as a share of the screen's width.
    static constexpr float kWheelStep = 0.1f;

private:
    void Resize();
    void UpdatePause();
    view::Vector2 ToScreen(float windowX, float windowY) const;
    // A wheel turned by `notches` (positive: away from the player, or to the right) over a
    // point of the window scrolls the list under it.
    void Wheel(float windowX, float windowY, view::Vector2 notches);

    LaunchOptions options_;
    std::filesystem::path dataFolder_;
    std::unique_ptr<platform::FolderLock> lock_; // held until everything that writes there is gone
    std::unique_ptr<GameWindow> window_;
    platform::ScaledLocalClock clock_;
    view::SeededRandom random_;
    std::unique_ptr<view::FolderFileStore> files_;
    std::unique_ptr<platform::HeadlessLog> log_;
    AdvertStandIn adverts_;
    PurchaseStandIn purchases_;
    std::unique_ptr<DesktopNotifications> notifications_;
    std::unique_ptr<XdgWebOpener> web_;
    std::unique_ptr<MixerAudio> audio_;
    std::unique_ptr<view::Engine> engine_;
    view::ScreenPlacement placement_; // the game's portrait screen inside the window
    view::DrawList overlay_;
    view::DrawList windowGame_, windowOverlay_; // the lists moved into the window, when it is wider
    TouchTracker touches_;
    long fingerId_ = -1; // the first finger, the only one followed
    bool backHeld_ = false;
    std::vector<view::FocusKey> focusKeys_; // pressed since the last frame
    StandInRouting standInRouting_;
    bool focused_ = true;
    bool minimised_ = false;
    bool gameBooted_ = false;
    std::chrono::steady_clock::time_point lastInput_ = std::chrono::steady_clock::now();
    long drawnBefore_ = 0;
    bool lastFrameChanged_ = true;
};

} // namespace ww::desktop
