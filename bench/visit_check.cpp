// The visit loop on the full content: buying a food (which saves) and the visit check that turns
// it into a visit (which pays, records, refills the jobs and saves), and the draw alone.
#include "booted_game.hpp"
#include "save/save_data_controller.hpp"
#include "shell/game_boot.hpp"
#include "shop/food_store_controller.hpp"
#include "view/engine.hpp"
#include "view/test_services.hpp"
#include "visits/animal_controller.hpp"
#include "visits/food_controller.hpp"

#include <benchmark/benchmark.h>
#include <filesystem>

namespace {

using Game = ww::bench::BootedGame;

const ww::Food& CheapestHere() {
    return *ww::FoodStoreController::state_.FoodsForDestination.front();
}

void BM_BuyFoodThenVisit(benchmark::State& state) {
    Game game;
    const ww::Food& food = CheapestHere();
    for (auto _ : state) {
        ww::SaveDataController::state_.SaveData->Wallet(100000);
        ww::FoodStoreController::BuyFood(food);
        game.services.clock.Advance(ww::view::TimeSpan::FromMinutes(20));
        ww::AnimalController::CheckAnimalStatus();
        benchmark::DoNotOptimize(ww::AnimalController::state_.CurrentAnimal);
    }
    state.counters["saves_per_visit"] =
        benchmark::Counter(double(game.services.files.writeCount), benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_BuyFoodThenVisit)->Unit(benchmark::kMicrosecond);

// The visitor draw by itself, for the cheapest food at the first destination.
void BM_CalculateAnimal(benchmark::State& state) {
    Game game;
    ww::FoodController::state_.CurrentFood = &CheapestHere();
    for (auto _ : state)
        benchmark::DoNotOptimize(ww::AnimalController::CalculateAnimal());
}
BENCHMARK(BM_CalculateAnimal)->Unit(benchmark::kMicrosecond);

} // namespace
