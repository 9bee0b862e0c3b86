// One frame of the whole game: the full main scene and a destination scene on screen, every
// behaviour's update, the due timed calls and the draw list.
#include "booted_game.hpp"
#include "shell/game_boot.hpp"
#include "view/engine.hpp"
#include "view/test_services.hpp"

#include <benchmark/benchmark.h>
#include <filesystem>

namespace {

using Game = ww::bench::BootedGame;

// Argument 1: the destination shop open over the scene, the busiest screen.
void BM_GameFrame(benchmark::State& state) {
    Game game;
    if (state.range(0) == 1)
        if (ww::view::Object* shop = game.engine.FindIncludingHidden("Food-Store")) shop->Show();
    if (game.engine.Scenes().size() < 2) {
        state.SkipWithError("no destination scene loaded");
        return;
    }
    size_t commands = 0;
    for (auto _ : state) {
        game.engine.Frame(1.0 / 60);
        commands = game.engine.BuildDrawList().commands.size();
        benchmark::DoNotOptimize(commands);
    }
    size_t objects = 0;
    game.engine.ForEachObject([&objects](ww::view::Object&) { ++objects; });
    state.counters["objects"] = double(objects);
    state.counters["draw_commands"] = double(commands);
}
BENCHMARK(BM_GameFrame)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

// The frame step alone, without drawing.
void BM_GameFrameUpdateOnly(benchmark::State& state) {
    Game game;
    for (auto _ : state)
        game.engine.Frame(1.0 / 60);
}
BENCHMARK(BM_GameFrameUpdateOnly)->Unit(benchmark::kMicrosecond);

} // namespace
