// A journey on the real content: the old destination scene goes, the next one is read and loaded and
// the game refreshes everything for it in one frame. And the cards' refresh after a purchase.

#include "booted_game.hpp"
#include "catalogue/destination.hpp"
#include "save/save_data_controller.hpp"
#include "travel/travel_controller.hpp"

#include <benchmark/benchmark.h>

namespace {

void UnlockAll() {
    for (const ww::Destination& d : ww::Destination::ListOfDestinations)
        ww::SaveDataController::state_.SaveData->AddDestination(d.DestinationID());
    ww::TravelController::UpdateButtons();
}

void Journey(benchmark::State& state) {
    ww::bench::BootedGame game;
    UnlockAll();
    const auto& destinations = ww::Destination::ListOfDestinations;
    size_t next = 1;
    for (auto _ : state) {
        ww::TravelController::Travel(destinations[next % destinations.size()].DestinationID());
        game.engine.Frame(1.0 / 60);
        ++next;
    }
}

void UpdateButtons(benchmark::State& state) {
    ww::bench::BootedGame game;
    UnlockAll();
    for (auto _ : state)
        ww::TravelController::UpdateButtons();
}

} // namespace

BENCHMARK(Journey)->Unit(benchmark::kMillisecond);
BENCHMARK(UpdateButtons)->Unit(benchmark::kMicrosecond);
