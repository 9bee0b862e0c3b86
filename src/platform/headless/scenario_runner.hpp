#pragma once

// Runs the game (or one engine-level scene) without a window on the controllable services and
// drives it with a script: frames, clock moves, clicks, the back key, swipes and checks.

#include "platform/desktop/stand_in_routing.hpp"
#include "platform/desktop/stand_ins.hpp"
#include "platform/headless/headless_services.hpp"
#include "platform/headless/script.hpp"
#include "platform/launch_options.hpp"
#include "view/engine.hpp"
#include "view/screen_placement.hpp"

#include <filesystem>
#include <memory>
#include <optional>
#include <ostream>
#include <stdexcept>
#include <string>
#include <vector>

namespace ww::platform {

// A command that did not do what the script said; the text is the reason.
class CommandFailed : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// The window's on-screen stand-ins for the advert and the purchase (--stand-ins), driven by the
// script's touches and keys as a player drives them.
struct RunnerStandIns {
    desktop::AdvertStandIn adverts;
    desktop::PurchaseStandIn purchases;
    desktop::StandInRouting routing;
};

class ScenarioRunner {
public:
    static constexpr double kFrameSeconds = 1.0 / 60.0;

    ScenarioRunner(const LaunchOptions& options, const std::filesystem::path& dataDir, std::ostream& out);
    ~ScenarioRunner();

    // Loads the game from the content folder, or the one --scene file. Throws view::ContentError
    // for broken content and std::exception for a start-up that fails.
    void Boot();
    bool gameLoaded() const { return gameLoaded_; }

    // Runs every line; the first that fails is reported to `err` as "SCRIPT:LINE: command: reason".
    // 0 when all passed, 1 otherwise.
    int Run(const std::vector<ScriptLine>& lines, const std::string& scriptName, std::ostream& err);
    // One command; throws CommandFailed.
    void Execute(const ScriptLine& line);

    // Frames of 1/60 s; the local clock moves with them (times --time-scale).
    void RunFrames(int count, const view::InputState& input = {});

    view::Engine& engine() { return *engine_; }
    // Where the game's screen lies in the window of --size (or `screen`).
    const view::ScreenPlacement& placement() const { return placement_; }
    ScreenSize windowSize() const { return window_; }
    HeadlessServices& services() { return services_; }
    // With --stand-ins: the one up in front of the game, and the focus ring on its buttons.
    void DrawStandIns(view::DrawList& list) const;

private:
    void NewEngine();
    // Places the game's screen in the window and gives it to the engine.
    void PlaceInWindow();
    void Click(const std::string& path, bool toggleOnly);
    // Why a click on `o` (found by `path`) would not reach it, or nothing, with its centre.
    std::optional<std::string> ClickRefusal(view::Object& o, const std::string& path, bool toggleOnly,
                                            view::Vector2& centre);
    // Every object a click would reach now, one path a line, then what waits for an answer.
    void DumpClickable();
    void Swipe(const std::string& direction);
    // key tab|shift+tab|left|right|up|down|enter|space|escape
    void Key(const std::string& name);
    void ExpectFocus(const std::string& path);
    // With --stand-ins: the frame's input after the stand-in in front took it, and their frame.
    view::InputState RouteToStandIns(const view::InputState& input);
    void StandInsFrame();
    // The front stand-in's buttons in the ring's order, none when none is up; "stand-in/LABEL".
    std::vector<desktop::OverlayButton> StandInButtons() const;
    static bool IsStandInPath(const std::string& path);
    static std::string StandInPath(const std::string& label);
    void InstallStandIns();
    void ClickStandIn(const std::string& path);
    // "stand-in/LABEL" of the button the ring is on, while a stand-in is up and the ring shown.
    std::optional<std::string> StandInFocused() const;
    // A touch dragged from `from` to `to` over `steps` moves, then lifted.
    void Drag(view::Vector2 from, view::Vector2 to, int steps);
    void Scroll(const std::string& rest);
    void DumpNotifications();
    void ExpectNotifications(const std::string& rest);
    void ExpectNotification(const std::string& rest);
    void Expect(const std::string& rest);
    void ExpectText(const std::string& rest);
    void Dump(const std::string& rest);
    void Clock(const std::string& rest);
    void GameCommand(const ScriptLine& line);
    void RequireGame(const std::string& command) const;
    view::Object* RequireObject(const std::string& path, bool shownOnly) const;

    LaunchOptions options_;
    HeadlessServices services_;
    std::unique_ptr<RunnerStandIns> standIns_; // with --stand-ins
    std::ostream& out_;
    std::unique_ptr<view::Engine> engine_;
    ScreenSize window_;
    std::optional<view::Rect> windowSafeArea_;
    view::ScreenPlacement placement_;
    bool gameLoaded_ = false;
    long frameIndex_ = 0; // frames run, for exact clock steps
};

// The whole headless run of `wildwend --headless`: data folder, boot, script. The process exit code.
int RunHeadless(const LaunchOptions& options);

} // namespace ww::platform
