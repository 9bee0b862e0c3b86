// The scrapbook in the whole game on its own content: a visit puts its visitor's photograph in the
// gallery and counts it on its collections' tiles at once.
#include "catalogue/collection.hpp"
#include "save/save_data_controller.hpp"
#include "scrapbook/scrapbook_controller.hpp"
#include "shell/game_boot.hpp"
#include "tutorial/tutorial_controller.hpp"
#include "view/engine.hpp"
#include "view/test_services.hpp"
#include "view/text.hpp"
#include "visits/animal_controller.hpp"
#include "visits/food_controller.hpp"

#include <algorithm>
#include <filesystem>
#include <gtest/gtest.h>

namespace ww::testing {
namespace {

class ScrapbookInTheGame : public ::testing::Test {
protected:
    view::Engine engine;
    view::TestServices services;

    void SetUp() override {
        view::SetCurrent(&engine);
        ResetGame();
        services.Install(engine);
        BootGame(engine, std::filesystem::path(WW_SOURCE_DIR) / "content");
        engine.StartPending();
        engine.Frame(1.0 / 60); // the first destination loads
        TutorialController::StopTutorial();
    }
    void TearDown() override {
        ResetGame();
        engine.RemoveAllScenes();
        view::SetCurrent(nullptr);
    }
};

TEST_F(ScrapbookInTheGame, AVisitorsPhotographAndCountAppearAtTheVisit) {
    SaveDataController::SaveData->FoodsPlaced->Add(
        std::make_shared<FoodStatus>(services.clock.Now() - view::TimeSpan::FromMinutes(20), FoodID::Berries,
                                     DestinationID::JapaneseForest));
    FoodController::UpdateFoods();
    AnimalController::CheckAnimalStatus();
    const Animal* visitor = AnimalController::CurrentAnimal;
    ASSERT_NE(visitor, nullptr);

    std::vector<std::string> met;
    for (const auto& photo :
         engine.FindIncludingHidden("Gallery/JapaneseForest/Scroll View/Viewport/Content")->Children())
        if (photo->Name() != "Photo-DEFAULT") met.push_back(photo->Name());
    EXPECT_EQ(met, std::vector<std::string>{"Photo-" + ToString(visitor->ID())});

    for (const Collection* collection : Collection::GetCollectionsByAnimal(visitor->ID())) {
        const view::Object* tile =
            engine.FindIncludingHidden("Collections/Scroll View/Viewport/Content")->Child(collection->Name());
        ASSERT_NE(tile, nullptr) << collection->Name();
        EXPECT_EQ(tile->Child("Header/Text")->Get<view::Text>()->text,
                  "1/" + std::to_string(collection->AnimalIDs().size()));
    }
    EXPECT_FALSE(ScrapbookController::IsScrapbookOpen());
}

} // namespace
} // namespace ww::testing
