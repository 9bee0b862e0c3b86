// Writing and reading the save file of a game played to the end: 40 animals, five placed
// foods, four jobs, incense and promotion cool-downs. The game does this on every save.

#include "save/nrbf.hpp"
#include "save/save_data_json.hpp"

#include <benchmark/benchmark.h>
#include <fstream>

namespace {

ww::SaveData FullProgress() {
    std::ifstream in(std::string(WW_SOURCE_DIR) + "/tests/data/save/nrbf_full_progress.json");
    ww::SaveData save = ww::FromJson(nlohmann::ordered_json::parse(in));
    // Lists grown one element at a time, as the game grows them.
    auto settings = std::make_shared<ww::List<std::shared_ptr<ww::Setting>>>();
    for (const auto& s : *save.Settings)
        settings->Add(s);
    save.Settings = settings;
    return save;
}

void WriteSaveFile(benchmark::State& state) {
    const ww::SaveData save = FullProgress();
    std::size_t bytes = 0;
    for (auto _ : state) {
        auto file = ww::nrbf::WriteSaveData(save);
        bytes = file.size();
        benchmark::DoNotOptimize(file);
    }
    state.SetBytesProcessed(int64_t(state.iterations() * bytes));
    state.counters["file_bytes"] = double(bytes);
}
BENCHMARK(WriteSaveFile);

void ReadSaveFile(benchmark::State& state) {
    const auto file = ww::nrbf::WriteSaveData(FullProgress());
    for (auto _ : state) {
        auto save = ww::nrbf::ReadSaveData(file);
        benchmark::DoNotOptimize(save);
    }
    state.SetBytesProcessed(int64_t(state.iterations() * file.size()));
    state.counters["file_bytes"] = double(file.size());
}
BENCHMARK(ReadSaveFile);

} // namespace
