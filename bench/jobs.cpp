// The job board's share of a visit on the full content: refilling the board (four draws, each
// checked against the other slots' texts) and redrawing its notices, and the completion check
// with its wallet change, which saves the game.
#include "booted_game.hpp"
#include "catalogue/animal.hpp"
#include "jobs/job_controller.hpp"
#include "save/save_data_controller.hpp"
#include "visits/animal_controller.hpp"

#include <benchmark/benchmark.h>

namespace {

using Game = ww::bench::BootedGame;

void BM_RefillAndRedrawBoard(benchmark::State& state) {
    Game game;
    for (auto _ : state) {
        for (auto& slot : ww::JobController::Jobs())
            slot = nullptr;
        ww::JobController::PopulateJobs();
        ww::JobController::UpdateJobBoard();
        benchmark::DoNotOptimize(ww::JobController::Jobs().front());
    }
}
BENCHMARK(BM_RefillAndRedrawBoard)->Unit(benchmark::kMicrosecond);

// A visit no job asks for: the board is walked and the (unchanged) wallet saved.
void BM_CheckJobsCompletingNothing(benchmark::State& state) {
    Game game;
    for (auto& slot : ww::JobController::Jobs())
        slot = std::make_shared<ww::Job>(0, std::vector<std::string>{}, "Nothing to find");
    ww::AnimalController::state_.CurrentAnimal = &ww::Animal::ListOfAnimals.front();
    for (auto _ : state)
        ww::JobController::CheckJobs();
    state.counters["saves_per_check"] =
        benchmark::Counter(double(game.services.files.writeCount), benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_CheckJobsCompletingNothing)->Unit(benchmark::kMicrosecond);

} // namespace
