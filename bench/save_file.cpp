// Writing and reading the save file of a game played to the end, and the same file through the
// .NET serializer that the game's own files come from, timed in the same run.
//
// Ours: WriteSaveFile and ReadSaveFile; their "x_dotnet" counter is how many times faster they
// are than DotNet/Encode and DotNet/Decode. Those two entries are timed by the interop peer
// (savetool bench) under Mono on the very file ReadSaveFile reads; without Mono or the peer
// they are skipped, saying why, and the rest still runs.

#include "save/nrbf.hpp"
#include "save/save_data_json.hpp"

#include <benchmark/benchmark.h>
#include <cerrno>
#include <chrono>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <map>
#include <optional>
#include <spawn.h>
#include <sstream>
#include <sys/wait.h>
#include <unistd.h>

extern char** environ;

namespace {

namespace fs = std::filesystem;

// Everything the game can hold at once: 40 animals with three known foods each, a food at
// every destination, 4 decorations, all 4 jobs taken, 5 settings, incense and promotion
// timers, 5 collections.
ww::SaveData FullProgress() {
    std::ifstream in(std::string(WW_SOURCE_DIR) + "/tests/data/save/nrbf_full_progress.json");
    ww::SaveData save = ww::FromJson(nlohmann::ordered_json::parse(in));
    constexpr int kFoods = 8;
    int next = 0;
    for (auto& animal : *save.AnimalKnowledges) {
        // Grown one food at a time, as the game learns them.
        while (animal->KnownFoodIDs->Count() < 3) {
            const auto food = ww::FoodID(1 + next++ % kFoods);
            if (!animal->KnownFoodIDs->Contains(ww::ToString(food)))
                animal->KnownFoodIDs->Add(ww::ToString(food));
        }
    }
    for (auto& job : *save.Jobs)
        if (!job)
            job = std::make_shared<ww::Job>(150, std::vector<ww::AnimalID>{ww::AnimalID::Kappa},
                                            "Find a Kappa at the Japanese Forest",
                                            ww::DestinationID::JapaneseForest);
    auto settings = std::make_shared<ww::List<std::shared_ptr<ww::Setting>>>();
    for (const auto& s : *save.Settings)
        settings->Add(s);
    save.Settings = settings;
    return save;
}

const std::vector<uint8_t>& FullProgressFile() {
    static const std::vector<uint8_t> file = ww::nrbf::WriteSaveData(FullProgress());
    return file;
}

// What the .NET peer measured, or why it could not.
struct DotNetTimes {
    double encodeNs = 0;
    double decodeNs = 0;
    bool sameBytes = false;
    std::string error;
};

constexpr int kDotNetIterations = 2000;

// Runs `program args...` without a shell and returns what it printed; nullopt and `error` set
// when it could not be started or did not exit with 0.
std::optional<std::string> Run(const std::vector<std::string>& command, std::string& error) {
    int out[2];
    if (::pipe(out) != 0) {
        error = std::string("pipe: ") + std::strerror(errno);
        return std::nullopt;
    }
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, out[1], STDOUT_FILENO);
    posix_spawn_file_actions_addclose(&actions, out[0]);
    posix_spawn_file_actions_addclose(&actions, out[1]);
    std::vector<char*> argv;
    for (const std::string& a : command)
        argv.push_back(const_cast<char*>(a.c_str()));
    argv.push_back(nullptr);
    pid_t pid = 0;
    const int spawned = posix_spawn(&pid, argv[0], &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    ::close(out[1]);
    if (spawned != 0) {
        ::close(out[0]);
        error = "cannot start " + command[0] + ": " + std::strerror(spawned);
        return std::nullopt;
    }
    std::string text;
    char buffer[4096];
    ssize_t n = 0;
    while ((n = ::read(out[0], buffer, sizeof buffer)) > 0 || (n < 0 && errno == EINTR))
        if (n > 0) text.append(buffer, std::size_t(n));
    ::close(out[0]);
    int status = 0;
    while (::waitpid(pid, &status, 0) < 0 && errno == EINTR) {
    }
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) {
        error = command[0] + " " + command[1] + " failed (status " + std::to_string(status) +
                "); its error output is above";
        return std::nullopt;
    }
    return text;
}

DotNetTimes MeasureDotNet() {
    DotNetTimes t;
    const fs::path mono = WW_MONO;
    const fs::path tool = fs::path(WW_PEER_DIR) / "savetool.exe";
    if (::access(mono.c_str(), X_OK) != 0) {
        t.error = "Mono was not found when the benchmarks were configured; install mono-runtime and mono-mcs";
        return t;
    }
    if (!fs::exists(tool)) {
        t.error = "the .NET peer " + tool.string() +
                  " is not built (it is built with the tests: build interop_peer)";
        return t;
    }
    const fs::path file =
        fs::temp_directory_path() / ("ww-bench-save-" + std::to_string(::getpid()) + ".wnd");
    {
        std::ofstream out(file, std::ios::binary);
        const auto& bytes = FullProgressFile();
        out.write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
    }
    const auto printed = Run(
        {mono.string(), tool.string(), "bench", file.string(), std::to_string(kDotNetIterations)}, t.error);
    fs::remove(file);
    if (!printed) return t;

    std::map<std::string, double> values;
    std::istringstream lines(*printed);
    std::string name;
    double value = 0;
    while (lines >> name >> value)
        values[name] = value;
    for (const char* needed : {"encode_ns", "decode_ns", "iterations", "same_bytes"})
        if (!values.contains(needed)) {
            t.error = std::string("the .NET peer printed no ") + needed + " in:\n" + *printed;
            return t;
        }
    t.encodeNs = values["encode_ns"];
    t.decodeNs = values["decode_ns"];
    t.sameBytes = values["same_bytes"] != 0;
    return t;
}

// Measured once, on first use, outside any timed loop.
const DotNetTimes& DotNet() {
    static const DotNetTimes times = MeasureDotNet();
    return times;
}

// Runs the loop and records how many times faster it is than .NET's `dotnetNs` per operation.
template <class F> void TimedAgainst(benchmark::State& state, double dotnetNs, F operation) {
    const auto start = std::chrono::steady_clock::now();
    for (auto _ : state)
        operation();
    const std::chrono::duration<double, std::nano> spent = std::chrono::steady_clock::now() - start;
    if (dotnetNs > 0 && state.iterations() > 0)
        state.counters["x_dotnet"] = dotnetNs / (spent.count() / double(state.iterations()));
}

void WriteSaveFile(benchmark::State& state) {
    const ww::SaveData save = FullProgress();
    const double dotnet = DotNet().encodeNs;
    std::size_t bytes = 0;
    TimedAgainst(state, dotnet, [&] {
        auto file = ww::nrbf::WriteSaveData(save);
        bytes = file.size();
        benchmark::DoNotOptimize(file);
    });
    state.SetBytesProcessed(int64_t(state.iterations() * bytes));
    state.counters["file_bytes"] = double(bytes);
}
BENCHMARK(WriteSaveFile);

void ReadSaveFile(benchmark::State& state) {
    const auto& file = FullProgressFile();
    const double dotnet = DotNet().decodeNs;
    TimedAgainst(state, dotnet, [&] {
        auto save = ww::nrbf::ReadSaveData(file);
        benchmark::DoNotOptimize(save);
    });
    state.SetBytesProcessed(int64_t(state.iterations() * file.size()));
    state.counters["file_bytes"] = double(file.size());
}
BENCHMARK(ReadSaveFile);

// The peer's own per-operation time, reported as manual time.
void DotNetEntry(benchmark::State& state, double DotNetTimes::*which) {
    const DotNetTimes& t = DotNet();
    if (!t.error.empty()) {
        state.SkipWithError((".NET timing skipped: " + t.error).c_str());
        for (auto _ : state) {
        }
        return;
    }
    for (auto _ : state)
        state.SetIterationTime(t.*which * 1e-9);
    state.counters["file_bytes"] = double(FullProgressFile().size());
    // 1 when the .NET serializer wrote back exactly our file.
    state.counters["same_bytes"] = t.sameBytes ? 1 : 0;
}
BENCHMARK_CAPTURE(DotNetEntry, Encode, &DotNetTimes::encodeNs)
    ->Name("DotNet/Encode")
    ->UseManualTime()
    ->Iterations(kDotNetIterations);
BENCHMARK_CAPTURE(DotNetEntry, Decode, &DotNetTimes::decodeNs)
    ->Name("DotNet/Decode")
    ->UseManualTime()
    ->Iterations(kDotNetIterations);

} // namespace
