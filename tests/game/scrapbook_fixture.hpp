/*
 * Builds the game state the scrapbook tests run on: a catalogue made in code, published beside the
 * game's own templates and main scene, plus helpers that edit the save and look up view objects.
 * SetUp works in a fixed order, from a reset through engine, templates, records and save to the
 * scene, because the later steps look up what the earlier ones made. Much of that state sits in
 * static members such as ScrapbookController::state_, so a test relies on the reset at both ends.
 * InitScrapbook is left to the derived fixtures, which may first add to the save.
 */
#pragma once

// The scrapbook on the game's own main scene and photograph templates, with a small catalogue:
// Japanese Forest has exactly 8 animals (so its gold star can be earned), Namibian Safari 2 (Lion
// needs a decoration the fixture does not have), Antarctica 1. Collections: Deer Dudes (SikaDeer,
// Impala; 500 coins), Best Birds (RC_Crane, EmperorPenguin; exotic incense), Big Boys (Lion;
// Antarctica), Long Necks (no animals; 100 coins).

#include "catalogue/catalogue_loader.hpp"
#include "catalogue/data_aggregator.hpp"
#include "save/save_data_controller.hpp"
#include "scrapbook/collection_update.hpp"
#include "scrapbook/scrapbook_controller.hpp"
#include "shell/game_boot.hpp"
#include "shell/main_controller.hpp"
#include "startup/start_up.hpp"
#include "view/button.hpp"
#include "view/content_loader.hpp"
#include "view/engine.hpp"
#include "view/test_services.hpp"
#include "view/text.hpp"
#include "visits/destination_controller.hpp"

#include <filesystem>
#include <gtest/gtest.h>
#include <string>

namespace ww::testing {

// Returns the records by value, so a test can hold its own copy. Lookups such as
// Animal::GetAnimalByID work from them once they have gone through Publish.
inline DataAggregator ScrapbookCatalogue() {
    using D = DestinationID;
    using A = AnimalID;
    DataAggregator data;
    data.Destinations = {{D::JapaneseForest, "Japanese Forest"},
                         {D::NamibianSafari, "Namibian Safari"},
                         {D::Antarctica, "Antarctica"}};
    data.Foods = {{FoodID::Berries, "Wild Berries", 100, {D::JapaneseForest}},
                  {FoodID::Fish, "Fish", 150, {D::JapaneseForest, D::Antarctica}},
                  {FoodID::Leaves, "Leaves", 80, {D::NamibianSafari}}};
    // The name and the description come from the id: RedFox is named "RedFox" and described as
    // "About RedFox", the text the details test expects.
    auto animal = [](A id, D where, Rarity rarity, bool needsDecoration = false) {
        return Animal(id, ToString(id), "About " + ToString(id), where, {FoodID::Berries}, rarity,
                      needsDecoration);
    };
    // The order counts, because an animal's place among those of its destination is its gallery
    // slot. RedFox is third in the forest and takes slot 2; Kitsune is last, so it is the one
    // missing when a test meets all but one.
    data.Animals = {animal(A::SikaDeer, D::JapaneseForest, Rarity::Common),
                    animal(A::GiantSalamander, D::JapaneseForest, Rarity::Uncommon),
                    animal(A::RedFox, D::JapaneseForest, Rarity::Common),
                    animal(A::BlackBear, D::JapaneseForest, Rarity::Uncommon),
                    animal(A::RC_Crane, D::JapaneseForest, Rarity::Rare),
                    animal(A::Tanuki, D::JapaneseForest, Rarity::Common),
                    animal(A::Kappa, D::JapaneseForest, Rarity::Rare),
                    animal(A::Kitsune, D::JapaneseForest, Rarity::UltraRare, true),
                    animal(A::Impala, D::NamibianSafari, Rarity::Common),
                    animal(A::Lion, D::NamibianSafari, Rarity::Null, true),
                    animal(A::EmperorPenguin, D::Antarctica, Rarity::Common)};
    data.Decorations = {{DecorationID::ShintoShrine, "Shinto Shrine", 1000, D::JapaneseForest}};
    using R = CollectionRewardType;
    // A row fills the field its reward type uses and leaves the others at 0 or Null: Deer Dudes
    // has 500 coins, Null incense and a Null destination.
    data.Collections = {
        {CollectionID::DeerDudes,
         "Deer Dudes",
         {A::SikaDeer, A::Impala},
         R::Coins,
         500,
         IncenseType::Null,
         D::Null},
        {CollectionID::BestBirds,
         "Best Birds",
         {A::RC_Crane, A::EmperorPenguin},
         R::Incense,
         0,
         IncenseType::Exotic,
         D::Null},
        {CollectionID::BigBoys, "Big Boys", {A::Lion}, R::Area, 0, IncenseType::Null, D::Antarctica},
        {CollectionID::LongNecks, "Long Necks", {}, R::Coins, 100, IncenseType::Null, D::Null}};
    return data;
}

class ScrapbookTest : public ::testing::Test {
protected:
    view::Engine engine;
    view::TestServices services;

    // A notch: the safe area differs from the screen.
    static constexpr float kSafeW = 720, kSafeH = 1200, kScreenW = 750;

    void SetUp() override {
        ResetGame();
        view::SetCurrent(&engine);
        services.Install(engine);
        // The margins are 15 at the left and 750 - 15 - 720 = 15 at the right, but 60 and 1334 -
        // 60 - 1200 = 74 vertically, so a layout that took the screen for the safe area gives
        // other numbers.
        engine.screen() = {int(kScreenW), 1334, {15, 60, kSafeW, kSafeH}};
        // The registry has to be filled before the scene is loaded below, as the loader is handed
        // it.
        RegisterGame(engine.registry());
        const std::filesystem::path content = WW_CONTENT_DIR;
        // The game's own photographs and collection tile, over the fixture's records.
        const DataAggregator game = LoadCatalogue(content / "catalogue.json");
        ScrapbookController::state_.PhotographTemplates =
            BuildTemplates(game.PhotographTemplates, "catalogue.json", "photographTemplates");
        StartUp::state_.StructureTemplates =
            BuildTemplates(game.StructureTemplates, "catalogue.json", "structureTemplates");
        // Comes before the lookup of the current destination further down, which needs these
        // records.
        Publish(ScrapbookCatalogue());
        SaveDataController::ResetSave();
        engine.AddScene(view::LoadSceneFile(content / "scenes/Main.json", engine.registry()));
        SaveDataController::state_.WalletGO =
            engine.FindIncludingHidden("Money/Canvas/wallet")->Get<view::Text>();
        // The gallery shows the section of the current destination, so the tests start on the
        // forest.
        DestinationController::CurrentDestination(
            Destination::GetDestinationByID(DestinationID::JapaneseForest));
        // As start-up does before the scrapbook: the pages fill the safe area.
        MainController::SetupSafeSpaces();
    }

    // The engine is still current while the game state is reset. The current pointer is cleared
    // last, before the engine member itself is destroyed.
    void TearDown() override {
        ResetGame();
        engine.RemoveAllScenes();
        view::SetCurrent(nullptr);
    }

    ww::SaveData& Saved() { return *SaveDataController::state_.SaveData; }

    // Hands over a new record on each call, so meeting an animal twice gives two records of it,
    // not one with a higher count.
    void Meet(AnimalID id, int times = 1, std::vector<FoodID> foods = {FoodID::Berries}) {
        Saved().AnimalKnowledges->Add(std::make_shared<AnimalKnowledge>(id, foods, times));
    }
    void Unlock(DestinationID id) { Saved().AddDestination(id); }

    // Finds hidden objects too, and throws with the path, so a mistyped path fails by name instead
    // of through a null pointer.
    view::Object& Get(const std::string& path) {
        view::Object* found = engine.FindIncludingHidden(path);
        if (!found) throw std::runtime_error("no object " + path);
        return *found;
    }
    view::Object& Section(const std::string& name) { return Get("Gallery/" + name); }
    static std::vector<std::string> ChildNames(const view::Object& holder) {
        std::vector<std::string> names;
        for (const auto& child : holder.Children())
            names.push_back(child->Name());
        return names;
    }
    // Names come in child order, so the index in the result is the slot number.
    std::vector<std::string> PhotoNames(const std::string& section) {
        return ChildNames(*Section(section).Child("Scroll View/Viewport/Content"));
    }
    static std::string TextOf(const view::Object& object, const std::string& path) {
        return object.Child(path)->Get<view::Text>()->text;
    }
};

} // namespace ww::testing
