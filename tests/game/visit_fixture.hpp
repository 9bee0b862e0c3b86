#pragma once

// A small game for the visit, draw and shop tests: a two-destination catalogue, the fixture main
// scene (wallet, notice, new-animal alert, shop, incense indicators) and the Japanese Forest scene
// (backgrounds, food and animal pictures), on the engine's controllable services.
//
// Japanese Forest sells Cucumber (free), Berries (100) and Fish (250); Namibian Safari sells Fish
// and Steak (1200). Berries bring SikaDeer (common) or Kitsune (ultra-rare); Cucumber brings
// Tanuki (uncommon), or Kappa (rare) while the Shinto shrine is placed; Fish brings Tanuki here
// and Lion in Namibia.

#include "catalogue/data_aggregator.hpp"
#include "notices/notification_controller.hpp"
#include "save/save_data_controller.hpp"
#include "scrapbook/scrapbook_controller.hpp"
#include "shell/game_boot.hpp"
#include "shop/food_store_controller.hpp"
#include "tutorial/tutorial_controller.hpp"
#include "view/content_loader.hpp"
#include "view/engine.hpp"
#include "view/test_services.hpp"
#include "view/text.hpp"
#include "visits/animal_controller.hpp"
#include "visits/destination_controller.hpp"
#include "visits/food_controller.hpp"
#include "visits/incense_controller.hpp"

#include <filesystem>
#include <gtest/gtest.h>
#include <memory>
#include <string>

namespace ww::testing {

inline std::filesystem::path VisitFixtureFile(const std::string& name) {
    return std::filesystem::path(WW_SOURCE_DIR) / "tests/game/fixtures/visits" / name;
}

inline DataAggregator VisitCatalogue() {
    using D = DestinationID;
    DataAggregator data;
    data.Destinations = {{D::JapaneseForest, "Japanese Forest"}, {D::NamibianSafari, "Namibian Safari"}};
    data.Foods = {{FoodID::Steak, "Steak", 1200, {D::NamibianSafari}},
                  {FoodID::Berries, "Wild Berries", 100, {D::JapaneseForest}},
                  {FoodID::Fish, "Fish", 250, {D::JapaneseForest, D::NamibianSafari}},
                  {FoodID::Cucumber, "Cucumber", 0, {D::JapaneseForest}}};
    data.Animals = {
        {AnimalID::SikaDeer, "Sika Deer", "", D::JapaneseForest, {FoodID::Berries}, Rarity::Common, false},
        {AnimalID::Kitsune, "Kitsune", "", D::JapaneseForest, {FoodID::Berries}, Rarity::UltraRare, false},
        {AnimalID::Tanuki,
         "Tanuki",
         "",
         D::JapaneseForest,
         {FoodID::Cucumber, FoodID::Fish},
         Rarity::Uncommon,
         false},
        {AnimalID::Kappa, "Kappa", "", D::JapaneseForest, {FoodID::Cucumber}, Rarity::Rare, true},
        {AnimalID::Lion,
         "Lion",
         "",
         D::NamibianSafari,
         {FoodID::Fish, FoodID::Steak},
         Rarity::Common,
         false}};
    data.Decorations = {{DecorationID::ShintoShrine, "Shinto Shrine", 1000, D::JapaneseForest}};
    return data;
}

class VisitTest : public ::testing::Test {
protected:
    view::Engine engine;
    view::TestServices services;

    // The screen has a notch, so the safe area's size differs from the screen's.
    static constexpr float kSafeW = 720, kSafeH = 1200;

    void SetUp() override {
        ResetGame();
        view::SetCurrent(&engine);
        services.Install(engine);
        engine.screen() = {750, 1334, {15, 60, kSafeW, kSafeH}};
        RegisterGame(engine.registry());
        Publish(VisitCatalogue());
        SaveDataController::ResetSave();
        // Jobs that no visit completes, so that a visit pays the visit's coins only.
        for (size_t i = 0; i < kJobSlots; ++i)
            (*Saved().Jobs)[i] =
                std::make_shared<Job>(0, std::vector<std::string>{}, "Job " + std::to_string(i));
        engine.AddScene(view::LoadSceneFile(VisitFixtureFile("Main.json"), engine.registry()));
        SaveDataController::state_.WalletGO = view::Find("Money/Canvas/wallet")->Get<view::Text>();
        NotificationController::InitNotifications();
        FoodStoreController::InitFoodStore();
        IncenseController::InitIncenses();
        Arrive();
    }

    void TearDown() override {
        ResetGame();
        view::SetCurrent(nullptr);
    }

    // The destination-loaded steps that concern visits, for the saved current destination.
    void Arrive() {
        engine.AddScene(view::LoadSceneFile(VisitFixtureFile("JapaneseForest.json"), engine.registry()));
        DestinationController::InitDestination();
        FoodController::InitFoods();
        AnimalController::InitAnimals();
        FoodStoreController::UpdateFoodStore();
        FoodController::UpdateFoods();
    }

    view::DateTime Now() const { return services.clock.Now(); }
    ww::SaveData& Saved() { return *SaveDataController::state_.SaveData; }

    // A food lying here since `age` ago, as the saved game and the controller see it.
    void PlaceFood(FoodID food, view::TimeSpan age, DestinationID where = DestinationID::JapaneseForest) {
        Saved().FoodsPlaced->Add(std::make_shared<FoodStatus>(Now() - age, food, where));
        FoodController::UpdateFoods();
    }

    void LightIncense(IncenseType type, DestinationID where = DestinationID::JapaneseForest) {
        Saved().Incenses->Add(std::make_shared<Incense>(where, Now(), type));
    }

    static std::string TextAt(const std::string& name) {
        auto all = view::FindAllByName(name);
        return all.empty() ? "<none>" : all.front()->Get<view::Text>()->text;
    }
    static bool NoticeUp() { return NotificationController::IsNotificationUp(); }
    // The first object of that name in scene order.
    static bool ShownSelf(const std::string& name) {
        auto all = view::FindAllByName(name);
        return !all.empty() && all.front()->IsShownSelf();
    }
    // A food or animal picture of the destination scene (the shop's rows share the food names).
    static bool PictureShown(const std::string& name) {
        for (view::Object* o : view::FindAllByName(name))
            if (o->OwnerScene() != nullptr && o->OwnerScene()->Name() == "JapaneseForest")
                return o->IsShownSelf();
        ADD_FAILURE() << "no picture " << name;
        return false;
    }
    static const Food& FoodRecord(FoodID id) { return Food::GetFoodByID(id); }
};

} // namespace ww::testing
