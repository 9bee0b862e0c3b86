#pragma once

// One browser game: the page's services, the engine with the game booted on it, and the frame:
// the page's touches and keys to input, the engine's frame, the stand-ins, sound and drawing.

#include "platform/desktop/stand_in_routing.hpp"
#include "platform/desktop/stand_ins.hpp"
#include "platform/desktop/touch_tracker.hpp"
#include "platform/headless/local_time.hpp"
#include "platform/web/canvas_renderer.hpp"
#include "platform/web/synced_file_store.hpp"
#include "platform/web/web_audio.hpp"
#include "platform/web/web_notifications.hpp"
#include "view/engine.hpp"
#include "view/screen_placement.hpp"
#include "view/test_services.hpp"

#include <chrono>
#include <filesystem>
#include <memory>
#include <string>

namespace ww::web {

// The page's safe-area insets, in page pixels.
struct PageInsets {
    float left = 0, top = 0, right = 0, bottom = 0;
};

// Lines to the browser's console.
class ConsoleLog : public view::Log {
public:
    void Write(const std::string& line) override;
};

class OpenInTab : public view::WebOpener {
public:
    explicit OpenInTab(view::Log* log) : log_(log) {}
    void Open(const std::string& url) override; // http and https only, in a new tab

private:
    view::Log* log_;
};

class WebApp {
public:
    // The save folder is already read from the browser's storage. Throws view::ContentError or
    // desktop::SoundError for broken content.
    // `reducedMotion`: the page's prefers-reduced-motion.
    WebApp(std::filesystem::path contentDir, std::filesystem::path dataDir, std::optional<uint64_t> seed,
           bool reducedMotion);
    ~WebApp();
    // Boots the game on a new engine: once, before anything else is asked of it (the page runs
    // it in a task of its own). Throws as the constructor does.
    void Boot();

    // The page's size in pixels and its safe-area insets: the screen is placed and laid out anew.
    void Resize(int width, int height, PageInsets insets);
    // A pointer event in page pixels (origin top-left): 0 down, 1 move, 2 up, 3 cancelled.
    void Pointer(int kind, float x, float y, int id);
    // A press reaches at least one frame, however quickly the key is let go.
    void BackKey(bool down) {
        backHeld_ = down;
        if (down) backPressed_ = true;
        lastInput_ = std::chrono::steady_clock::now();
    }
    void SetHidden(bool hidden);
    // The page's mirror of pressable object `index` (of the last list sent: the game's objects, or
    // the buttons of the stand-in up in front) was focused, or pressed: the focus ring goes there,
    // and a press reaches the next frame.
    void FocusMirrored(int index, bool press);
    // A frame: Update (input, the engine's frame, stand-ins, sound), then Draw (the picture, and
    // what the page mirrors). The page may run the two in separate tasks.
    void Frame(double dt);
    void Update(double dt);
    void Draw();
    // How long until the next frame, paced as on the desktop (FramePacing): the page waits that
    // long, or less when an event comes.
    double NextFrameSeconds() const;
    // Shows the system notifications that are due; from each frame, and from the page's timer
    // while a hidden page draws no frames.
    void FireNotifications() { notifications_.Fire(clock_.Now()); }
    // The page can play clip `clip` now: its samples are made.
    void MakeSound(int clip) { audio_->Make(clip); }
    // A save file chosen by the player: it replaces the save and the game starts again from it
    // only when it reads; otherwise nothing changes and `error` says why.
    bool Import(const std::vector<uint8_t>& bytes, std::string* error);

    // An object of the game as the page sees it, for tests and tools: {"shown":…,"text":…,"x":…,
    // "y":…,"w":…,"h":…} in page pixels (origin top-left); "null" when no object has the path.
    // "stand-in/LABEL" names a button of the advert or purchase stand-in while it is up.
    std::string Describe(const std::string& path);

    void RedrawWhole() { renderer_.Forget(); }

    view::Engine& engine() { return *engine_; }
    const CanvasRenderer& renderer() const { return renderer_; }

private:
    void Relayout();
    // Sends the page what can be pressed now, when it changed, and what the game announced.
    void MirrorForPage();
    view::Vector2 ToScreen(float pageX, float pageY) const;

    std::filesystem::path contentDir_;
    platform::ScaledLocalClock clock_;
    view::SeededRandom random_;
    SyncedFileStore files_;
    ConsoleLog log_;
    desktop::AdvertStandIn adverts_;
    desktop::PurchaseStandIn purchases_;
    WebNotifications notifications_{&log_};
    OpenInTab web_{&log_};
    std::unique_ptr<WebAudio> audio_;
    std::unique_ptr<view::Engine> engine_;
    CanvasRenderer renderer_{contentDir_};
    view::DrawList overlay_;
    desktop::TouchTracker touches_;
    view::ScreenPlacement placement_; // the game's screen on the page (page pixels, origin lower-left)
    int pageWidth_ = 1, pageHeight_ = 1;
    view::DrawList pageGame_, pageOverlay_; // the lists moved into place on the page
    int fingerId_ = -1;                     // the first finger, the only one followed
    bool backHeld_ = false;
    bool backPressed_ = false;                         // pressed since the last frame
    std::vector<view::FocusKey> focusKeys_;            // from the page since the last frame
    std::vector<view::Handle<view::Object>> mirrored_; // what the page's buttons stand for
    std::string standInSaid_;                          // the Words() of the stand-in up, once said
    bool mirroredStandIn_ = false;                     // or the stand-in's buttons, when one was up
    std::string mirroredJson_;
    static constexpr int kMirrorEvery = 6; // frames
    int mirrorAge_ = kMirrorEvery;
    bool mirrorDue_ = true;
    desktop::StandInRouting standInRouting_;
    bool booted_ = false;
    std::chrono::steady_clock::time_point lastInput_ = std::chrono::steady_clock::now();
    bool lastFrameChanged_ = true;
    bool foodPlaced_ = false; // the page was told that the save holds a placed food
    bool reducedMotion_ = false;
};

} // namespace ww::web
