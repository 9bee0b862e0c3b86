// What one save costs the frame it happens in: the whole record encoded, the previous file kept as
// the backup, the new one written atomically. A visit saves several times in one frame.

#include "catalogue/catalogue_loader.hpp"
#include "catalogue/data_aggregator.hpp"
#include "save/save_data_controller.hpp"
#include "shell/game_boot.hpp"
#include "view/engine.hpp"
#include "view/folder_file_store.hpp"
#include "view/scene.hpp"
#include "view/test_services.hpp"

#include <benchmark/benchmark.h>
#include <filesystem>
#include <unistd.h>

namespace {

using namespace ww;

// A game well on: every animal met, a food at every destination, incense, promotions, four jobs.
void FullProgress() {
    SaveData& s = *SaveDataController::state_.SaveData;
    const DateTime now = view::Current().services().clock->Now();
    for (const Animal& a : Animal::ListOfAnimals)
        s.AnimalKnowledges->Add(std::make_shared<AnimalKnowledge>(a.ID(), a.Foods(), 7));
    for (const Destination& d : Destination::ListOfDestinations) {
        s.AddDestination(d.DestinationID());
        s.FoodsPlaced->Add(std::make_shared<FoodStatus>(now, FoodID::Berries, d.DestinationID()));
        s.Incenses->Add(std::make_shared<Incense>(d.DestinationID(), now, IncenseType::Exotic));
    }
    s.PromoTimers->Add(std::make_shared<PromoTimer>(now, PromoType::FreeCoins));
    for (auto& job : *s.Jobs)
        job = std::make_shared<Job>(200, std::vector<AnimalID>{AnimalID::Kappa},
                                    "Find a Kappa at the Japanese Forest", DestinationID::JapaneseForest);
}

template <class Store> void Saves(benchmark::State& state, Store& store) {
    view::Engine engine;
    view::TestServices services;
    services.Install(engine);
    engine.services().files = &store;
    view::SetCurrent(&engine);
    auto scene = std::make_unique<view::Scene>("Main");
    scene->AddRoot("Money").AddChild("Canvas").AddChild("wallet").Add<view::Text>();
    engine.AddScene(std::move(scene));
    Publish(LoadCatalogue(std::filesystem::path(WW_SOURCE_DIR) / "content" / "catalogue.json"));

    SaveDataController::Load();
    FullProgress();
    int32_t coins = 0;
    for (auto _ : state)
        SaveDataController::Wallet(++coins);
    state.counters["file bytes"] = double(store.Read(SaveDataController::kSaveFile, nullptr)->size());
    ResetGame();
    view::SetCurrent(nullptr);
}

void BM_SaveToMemory(benchmark::State& state) {
    view::MemoryFileStore store;
    Saves(state, store);
}
BENCHMARK(BM_SaveToMemory);

// Real files, flushed to the disk as the game does it.
void BM_SaveToDisk(benchmark::State& state) {
    const auto folder =
        std::filesystem::temp_directory_path() / ("ww-bench-save-" + std::to_string(::getpid()));
    {
        view::FolderFileStore store(folder);
        Saves(state, store);
    }
    std::filesystem::remove_all(folder);
}
BENCHMARK(BM_SaveToDisk)->Unit(benchmark::kMicrosecond);

} // namespace
