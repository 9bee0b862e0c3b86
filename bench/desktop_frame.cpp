// A whole desktop frame: the engine's frame, the stand-ins, sound, and SDL drawing of the main
// screen with the destination shop open, shown in the window. Run under Xvfb (xvfb-run -a); peak
// memory with /usr/bin/time -v, or the max_rss_mb counter. The frame timings use SDL's software
// renderer without vsync unless SDL_RENDER_DRIVER / SDL_RENDER_VSYNC say otherwise (e.g.
// SDL_RENDER_DRIVER=opengl); the idle main screen takes the renderer the game would.
#include "catalogue/animal.hpp"
#include "platform/desktop/desktop_app.hpp"
#include "settings/settings_controller.hpp"
#include "tutorial/tutorial_controller.hpp"
#include "view/button.hpp"
#include "view/text.hpp"
#include "visits/animal_controller.hpp"

#include <algorithm>
#include <benchmark/benchmark.h>
#include <chrono>
#include <fstream>
#include <sys/resource.h>
#include <unistd.h>

namespace {

using Clock = std::chrono::steady_clock;

ww::LaunchOptions Options() {
    ww::LaunchOptions o;
    const auto dir = std::filesystem::temp_directory_path() / "wildwend-bench-desktop";
    std::filesystem::remove_all(dir);
    o.dataDir = dir;
    o.contentDir = std::filesystem::path(WW_SOURCE_DIR) / "content";
    return o;
}

void Click(ww::desktop::DesktopApp& app, const char* path) {
    if (ww::view::Object* o = app.engine().Find(path))
        if (auto* b = o->Get<ww::view::Button>()) b->Click();
}

double MaxRssMb() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return double(usage.ru_maxrss) / 1024.0;
}

double Median(std::vector<double> v) {
    if (v.empty()) return 0;
    std::nth_element(v.begin(), v.begin() + v.size() / 2, v.end());
    return v[v.size() / 2];
}

// Argument 0: the screen as it stands (its last picture is shown again while nothing changes);
// 1: the wallet's number changes every frame, so every frame is drawn anew where it changed.
void BM_DesktopFrameShopOpen(benchmark::State& state) {
    SDL_SetHint(SDL_HINT_RENDER_DRIVER, "software"); // the environment's value wins
    SDL_SetHint(SDL_HINT_RENDER_VSYNC, "0");
    std::unique_ptr<ww::desktop::DesktopApp> app;
    try {
        app = std::make_unique<ww::desktop::DesktopApp>(Options());
    } catch (const std::exception& e) {
        state.SkipWithError(e.what());
        return;
    }
    for (int i = 0; i < 3; ++i)
        app->Frame(1.0 / 60);
    Click(*app, "notification-ok-button"); // the welcome notice of a new game
    Click(*app, "food-icon");
    for (int i = 0; i < 30; ++i) // the shop's opening, and its texts drawn once
        app->Frame(1.0 / 60);
    if (!app->engine().Find("Food-Store")) {
        state.SkipWithError("the destination shop did not open");
        return;
    }
    ww::view::Text* wallet = nullptr;
    if (ww::view::Object* o = app->engine().Find("Money/Canvas/wallet")) wallet = o->Get<ww::view::Text>();
    if (state.range(0) == 1 && !wallet) {
        state.SkipWithError("no wallet text");
        return;
    }
    std::vector<double> frames;
    long frame = 0;
    for (auto _ : state) {
        if (state.range(0) == 1) wallet->text = (++frame % 2) ? "501" : "500";
        const auto start = Clock::now();
        app->HandleEvents();
        app->Frame(1.0 / 60);
        app->Present();
        frames.push_back(std::chrono::duration<double, std::milli>(Clock::now() - start).count());
    }
    state.counters["median_ms"] = Median(frames);
    state.counters["max_rss_mb"] = MaxRssMb();
    state.counters["drawn"] = double(app->window().drawnFrames());
    state.counters["partly"] = double(app->window().partlyDrawn()); // of those, only where changed
}
BENCHMARK(BM_DesktopFrameShopOpen)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->MinTime(2.0);

// From nothing to the first frame on screen: window, fonts, sounds synthesised, game booted.
void BM_StartToFirstFrame(benchmark::State& state) {
    SDL_SetHint(SDL_HINT_RENDER_DRIVER, "software"); // the environment's value wins
    SDL_SetHint(SDL_HINT_RENDER_VSYNC, "0");
    std::vector<double> starts;
    for (auto _ : state) {
        const auto start = Clock::now();
        auto app = std::make_unique<ww::desktop::DesktopApp>(Options());
        app->Frame(1.0 / 60);
        app->Present();
        starts.push_back(std::chrono::duration<double, std::milli>(Clock::now() - start).count());
        state.PauseTiming();
        app.reset();
        state.ResumeTiming();
    }
    state.counters["median_ms"] = Median(starts);
    state.counters["max_rss_mb"] = MaxRssMb();
}
BENCHMARK(BM_StartToFirstFrame)->Unit(benchmark::kMillisecond)->Iterations(5);

double CpuSeconds() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return double(usage.ru_utime.tv_sec + usage.ru_stime.tv_sec) +
           double(usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) / 1e6;
}

double RssMb() {
    std::ifstream statm("/proc/self/statm");
    long pages = 0, resident = 0;
    statm >> pages >> resident;
    return double(resident) * double(sysconf(_SC_PAGESIZE)) / (1024.0 * 1024.0);
}

// The idle main screen at the Japanese Forest with a sika deer visiting, played as the game plays
// (frames paced as the game paces them, the renderer the machine gets) for 10 seconds: the share of one core
// it costs and its memory. Argument 0: everything moving; 1: "Disable animations" on.
void BM_DesktopIdleMainScreen(benchmark::State& state) {
    SDL_ResetHint(SDL_HINT_RENDER_DRIVER); // as the game chooses, unless the environment says
    SDL_ResetHint(SDL_HINT_RENDER_VSYNC);
    ww::LaunchOptions options = Options();
    std::unique_ptr<ww::desktop::DesktopApp> app;
    try {
        app = std::make_unique<ww::desktop::DesktopApp>(options);
    } catch (const std::exception& e) {
        state.SkipWithError(e.what());
        return;
    }
    auto play = [&](double seconds) {
        const auto end = Clock::now() + std::chrono::duration<double>(seconds);
        auto last = Clock::now();
        while (Clock::now() < end) {
            const auto start = Clock::now();
            const double dt = std::min(0.1, std::chrono::duration<double>(start - last).count());
            last = start;
            app->HandleEvents();
            app->Frame(dt);
            app->Present();
            app->WaitForNextFrame(std::chrono::duration<double>(Clock::now() - start).count());
        }
    };
    play(2); // past the loading screen
    ww::TutorialController::StopTutorial();
    Click(*app, "notification-ok-button");
    ww::AnimalController::state_.CurrentAnimal = ww::Animal::GetAnimalByID(ww::AnimalID::SikaDeer);
    ww::AnimalController::UpdateAnimalGOs();
    if (state.range(0) == 1) ww::SettingsController::state_.DisableAnimations->IsActive = true;
    play(1); // the first drawings of the visitor
    for (auto _ : state) {
        const double cpu = CpuSeconds();
        const auto wall = Clock::now();
        play(10);
        const double seconds = std::chrono::duration<double>(Clock::now() - wall).count();
        state.counters["cpu_percent"] = 100 * (CpuSeconds() - cpu) / seconds;
    }
    state.counters["rss_mb"] = RssMb();
    state.counters["max_rss_mb"] = MaxRssMb();
    state.counters["drawn"] = double(app->window().drawnFrames());
}
BENCHMARK(BM_DesktopIdleMainScreen)->Arg(0)->Arg(1)->Unit(benchmark::kSecond)->Iterations(1);

} // namespace
