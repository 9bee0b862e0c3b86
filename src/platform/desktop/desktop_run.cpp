/*
 * Runs the desktop game in one of three ways and turns the outcome into the process exit code:
 * normal play, a picture after some frames of play, or a picture after a scenario script. Play
 * drives a DesktopApp, while the scripted picture pairs a GameWindow with a ScenarioRunner and so
 * bypasses DesktopApp. Exceptions from each way end up in Run, which reports them.
 */
#include "platform/desktop/already_open.hpp"
#include "platform/desktop/desktop.hpp"
#include "platform/desktop/desktop_app.hpp"
#include "platform/headless/folder_lock.hpp"
#include "platform/headless/scenario_runner.hpp"
#include "view/backdrop.hpp"
#include "view/content_loader.hpp"

#include <SDL.h>
#include <algorithm>
#include <fstream>
#include <iostream>

namespace ww::desktop {

namespace {

// The step given to each frame of an unscripted screenshot, in place of measured time.
constexpr double kFrameSeconds = 1.0 / 60;

int Fail(const std::string& message) {
    std::cerr << "wildwend: " << message << "\n";
    return 1;
}

int SaveScreenshot(GameWindow& window, const std::filesystem::path& file) {
    std::string error;
    if (!window.SavePng(file, &error)) return Fail(error);
    std::cout << "wildwend: wrote " << file.string() << "\n";
    return 0;
}

// A picture of the game after a scenario script: the runner's controllable clock and services,
// drawn in a window of the given size.
int ScriptedScreenshot(const LaunchOptions& options) {
    // The script is read first, so an unreadable one leaves no folder behind.
    std::ifstream in(options.script);
    if (!in) return Fail("cannot read the script " + options.script.string());
    const auto lines = platform::ReadScript(in);
    std::filesystem::path dataDir;
    std::string made;
    std::optional<platform::FolderLock> lock;
    if (options.dataDir) {
        dataDir = *options.dataDir;
        std::filesystem::create_directories(dataDir);
        // A folder given by the player may be in use by another game, so it is locked; the
        // temporary one below has a name of its own and needs no lock.
        lock.emplace(dataDir);
    } else {
        // Never the player's own save: a fresh folder, gone afterwards.
        made = (std::filesystem::temp_directory_path() / "wildwend-shot-XXXXXX").string();
        // mkdtemp writes the real name over the X's in place, so dataDir is taken from it only
        // afterwards.
        if (!::mkdtemp(made.data())) return Fail("cannot make a temporary data folder");
        dataDir = made;
    }
    LaunchOptions o = options;
    o.sizeGiven = true;
    // Stays 1 if the script fails, in which case no picture is written.
    int result = 1;
    {
        GameWindow window(WindowTitle(options.timeScale), options.size, options.contentDir);
        platform::ScenarioRunner runner(o, dataDir, std::cout);
        runner.Boot();
        if (runner.Run(lines, options.script.string(), std::cerr) == 0) {
            view::DrawList inWindow, standIns, standInsInWindow;
            const ScreenSize size = window.PixelSize();
            for (int i = 0; i < std::max(1, options.frames); ++i) {
                runner.RunFrames(1);
                standIns.Clear();
                runner.DrawStandIns(standIns); // with --stand-ins
                window.Draw(view::InWindow(runner.engine(), runner.placement(), size.width, size.height,
                                           runner.engine().BuildDrawList(), true, inWindow),
                            &view::InWindow(runner.engine(), runner.placement(), size.width, size.height,
                                            standIns, false, standInsInWindow));
                // The last frame is not presented, because SDL does not promise the drawn contents
                // after presenting. With 3 frames, the first two are presented and the third is
                // saved.
                if (i + 1 < options.frames) window.Present();
            }
            result = SaveScreenshot(window, *options.screenshot);
        }
    }
    // The window and the runner are gone by here, so nothing still uses the folder. The name is
    // empty when the player gave a folder, which is therefore kept; a failed removal does not
    // change the result.
    if (!made.empty()) {
        std::error_code ignored;
        std::filesystem::remove_all(made, ignored);
    }
    return result;
}

int Play(const LaunchOptions& options) {
    DesktopApp app(options);
    if (options.screenshot) {
        // A count of zero or less still draws one frame, so there is something to save.
        for (int i = 0; i < std::max(1, options.frames); ++i) {
            if (!app.HandleEvents()) return 0;
            app.Frame(kFrameSeconds);
            if (i + 1 < options.frames) app.Present();
        }
        return SaveScreenshot(app.window(), *options.screenshot);
    }
    const Uint64 perSecond = SDL_GetPerformanceFrequency();
    Uint64 last = SDL_GetPerformanceCounter();
    while (app.HandleEvents()) {
        const Uint64 now = SDL_GetPerformanceCounter();
        // Limits the step after a stall: a 2 second gap advances the engine by only 0.1.
        const double dt = std::clamp(double(now - last) / double(perSecond), 0.0, 0.1);
        last = now;
        app.Frame(dt);
        app.Present();
        // Vsync may be missing (software drawing): the frame's length is the game's to choose.
        app.WaitForNextFrame(double(SDL_GetPerformanceCounter() - now) / double(perSecond));
    }
    return 0;
}

} // namespace

// A script is used here only together with a screenshot; otherwise Play runs. Handlers are tried
// in order, so the specific ones must stay above std::exception.
int Run(const LaunchOptions& options) {
    try {
        if (options.screenshot && !options.script.empty()) return ScriptedScreenshot(options);
        return Play(options);
    } catch (const platform::FolderInUse& e) {
        // Said in a window too: a player who started the game from a menu sees no terminal.
        return ShowAlreadyOpen(options, e);
    } catch (const view::ContentError& e) {
        std::cerr << e.what() << "\n";
        return 1;
    } catch (const std::exception& e) {
        return Fail(e.what());
    }
}

} // namespace ww::desktop
