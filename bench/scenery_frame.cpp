// One frame of a destination scene on its own, with its moving scenery (Antarctica's snowflakes,
// Fiji's clouds and water's edge) or with the scenery's behaviours taken off, and its draw list.
#include "shell/game_boot.hpp"
#include "view/behaviour.hpp"
#include "view/content_loader.hpp"
#include "view/engine.hpp"
#include "view/test_services.hpp"

#include <benchmark/benchmark.h>
#include <filesystem>
#include <string>

namespace {

const char* const kScenes[] = {"Antarctica", "FijiBeaches"};

// Argument 0: the scene; argument 1: 1 with the scenery moving, 0 with its behaviours removed.
void BM_SceneryFrame(benchmark::State& state) {
    ww::view::Engine engine;
    ww::view::TestServices services;
    ww::view::SetCurrent(&engine);
    services.Install(engine);
    ww::RegisterGame(engine.registry());
    const std::string name = kScenes[state.range(0)];
    engine.AddScene(ww::view::LoadSceneFile(
        std::filesystem::path(WW_SOURCE_DIR) / "content" / "scenes" / (name + ".json"), engine.registry()));
    if (state.range(1) == 0)
        engine.ForEachObject([](ww::view::Object& o) {
            while (o.Remove<ww::view::Behaviour>()) {
            }
        });
    engine.StartPending();
    size_t commands = 0;
    for (auto _ : state) {
        engine.Frame(1.0 / 60);
        commands = engine.BuildDrawList().commands.size();
        benchmark::DoNotOptimize(commands);
    }
    state.SetLabel(name + (state.range(1) ? " moving" : " still"));
    state.counters["draw_commands"] = double(commands);
    engine.RemoveAllScenes();
    ww::view::SetCurrent(nullptr);
}
BENCHMARK(BM_SceneryFrame)->ArgsProduct({{0, 1}, {0, 1}})->Unit(benchmark::kMicrosecond);

} // namespace
