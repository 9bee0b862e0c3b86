// Loading the game's scene files: the main scene at start-up and a destination scene on every
// journey. A journey's load completes inside one frame, so a destination scene should take well
// under a frame (16 ms); the JSON pass that refuses duplicate keys is measured on its own.

#include "shell/game_boot.hpp"
#include "view/content_loader.hpp"

#include <benchmark/benchmark.h>
#include <fstream>
#include <sstream>

namespace {

const std::filesystem::path kScenes = std::filesystem::path(WW_SOURCE_DIR) / "content" / "scenes";

std::string ReadText(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

void LoadScene(benchmark::State& state, const char* name) {
    ww::view::Registry registry;
    ww::RegisterGame(registry);
    const auto file = kScenes / (std::string(name) + ".json");
    for (auto _ : state) {
        auto scene = ww::view::LoadSceneFile(file, registry);
        benchmark::DoNotOptimize(scene.get());
    }
    state.SetBytesProcessed(int64_t(state.iterations()) * int64_t(std::filesystem::file_size(file)));
}

void ParseOnly(benchmark::State& state) {
    const std::string text = ReadText(kScenes / "Main.json");
    for (auto _ : state) {
        auto doc = ww::view::ParseContentJson(text, "Main.json");
        benchmark::DoNotOptimize(doc);
    }
    state.SetBytesProcessed(int64_t(state.iterations()) * int64_t(text.size()));
}

void PlainParse(benchmark::State& state) {
    const std::string text = ReadText(kScenes / "Main.json");
    for (auto _ : state) {
        auto doc = nlohmann::json::parse(text);
        benchmark::DoNotOptimize(doc);
    }
    state.SetBytesProcessed(int64_t(state.iterations()) * int64_t(text.size()));
}

BENCHMARK_CAPTURE(LoadScene, Main, "Main")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(LoadScene, JapaneseForest, "JapaneseForest")->Unit(benchmark::kMillisecond);
BENCHMARK(ParseOnly)->Unit(benchmark::kMillisecond);
BENCHMARK(PlainParse)->Unit(benchmark::kMillisecond);

} // namespace
