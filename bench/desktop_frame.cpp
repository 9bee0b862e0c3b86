// A whole desktop frame: the engine's frame, the stand-ins, sound, and SDL drawing of the main
// screen with the destination shop open, shown in the window. Run under Xvfb (xvfb-run -a); peak
// memory with /usr/bin/time -v, or the max_rss_mb counter. SDL's software renderer without vsync
// unless SDL_RENDER_DRIVER / SDL_RENDER_VSYNC say otherwise (e.g. SDL_RENDER_DRIVER=opengl).
#include "platform/desktop/desktop_app.hpp"
#include "view/button.hpp"
#include "view/text.hpp"

#include <algorithm>
#include <benchmark/benchmark.h>
#include <chrono>
#include <sys/resource.h>

namespace {

using Clock = std::chrono::steady_clock;

ww::LaunchOptions Options() {
    SDL_SetHint(SDL_HINT_RENDER_DRIVER, "software"); // the environment's value wins
    SDL_SetHint(SDL_HINT_RENDER_VSYNC, "0");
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

} // namespace
