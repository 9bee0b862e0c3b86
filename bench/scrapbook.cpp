// The scrapbook's share of a visit on the full content, with every destination unlocked and every
// animal met (the most photographs a refresh can copy): rebuilding the gallery's 40 photographs
// and the collections page's strips.
#include "booted_game.hpp"
#include "catalogue/animal.hpp"
#include "catalogue/destination.hpp"
#include "save/save_data_controller.hpp"
#include "scrapbook/scrapbook_controller.hpp"

#include <benchmark/benchmark.h>

namespace {

using Game = ww::bench::BootedGame;

void MeetEverything() {
    auto& save = *ww::SaveDataController::state_.SaveData;
    for (const ww::Destination& d : ww::Destination::ListOfDestinations)
        save.AddDestination(d.DestinationID());
    for (const ww::Animal& a : ww::Animal::ListOfAnimals)
        save.AnimalKnowledges->Add(
            std::make_shared<ww::AnimalKnowledge>(a.ID(), std::vector<ww::FoodID>{}, 1));
}

void BM_GalleryRefreshEverythingMet(benchmark::State& state) {
    Game game;
    MeetEverything();
    for (auto _ : state)
        ww::ScrapbookController::UpdateGalleryPhotos();
}
BENCHMARK(BM_GalleryRefreshEverythingMet)->Unit(benchmark::kMicrosecond);

void BM_CollectionsPageRefreshEverythingMet(benchmark::State& state) {
    Game game;
    MeetEverything();
    for (auto _ : state)
        ww::ScrapbookController::UpdateCollections();
}
BENCHMARK(BM_CollectionsPageRefreshEverythingMet)->Unit(benchmark::kMicrosecond);

} // namespace
