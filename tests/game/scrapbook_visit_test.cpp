// The scrapbook in the whole game on its own content: a visit puts its visitor's photograph in the
// gallery and counts it on its collections' tiles at once.
#include "catalogue/collection.hpp"
#include "game/settings_booted_game.hpp"
#include "save/save_data_controller.hpp"
#include "scrapbook/collection_update.hpp"
#include "scrapbook/scrapbook_controller.hpp"
#include "sound/music_beat.hpp"
#include "tutorial/tutorial_controller.hpp"
#include "view/animator.hpp"
#include "view/text.hpp"
#include "visits/animal_controller.hpp"
#include "visits/food_controller.hpp"

#include <algorithm>

namespace ww::testing {
namespace {

// Boots the whole game for each test and then stops the tutorial, so that the tests drive the
// visits and the menus themselves.
class ScrapbookInTheGame : public BootedGameTest {
protected:
    void SetUp() override {
        BootedGameTest::SetUp();
        Boot();
        TutorialController::StopTutorial();
    }
};

// The test never refreshes the scrapbook itself, so the photograph and the counts can appear only
// if the visit updates them. The visitor is read from the controller and not named, so the test
// holds for whichever animal comes.
TEST_F(ScrapbookInTheGame, AVisitorsPhotographAndCountAppearAtTheVisit) {
    // The food is dated 20 minutes before the test clock's present, so the visit can be found at
    // once without moving the clock.
    SaveDataController::state_.SaveData->FoodsPlaced->Add(
        std::make_shared<FoodStatus>(services.clock.Now() - view::TimeSpan::FromMinutes(20), FoodID::Berries,
                                     DestinationID::JapaneseForest));
    FoodController::UpdateFoods();
    AnimalController::CheckAnimalStatus();
    const Animal* visitor = AnimalController::state_.CurrentAnimal;
    ASSERT_NE(visitor, nullptr);

    std::vector<std::string> met;
    for (const auto& photo : Get("Gallery/JapaneseForest/Scroll View/Viewport/Content").Children())
        if (photo->Name() != "Photo-DEFAULT") met.push_back(photo->Name());
    // Comparing the whole list shows that the visitor has one photograph and that no other animal
    // has any.
    EXPECT_EQ(met, std::vector<std::string>{"Photo-" + ToString(visitor->ID())});

    // One animal met makes the tile of a collection of four read "1/4". A visitor that is in no
    // collection leaves nothing to check here.
    for (const Collection* collection : Collection::GetCollectionsByAnimal(visitor->ID())) {
        const view::Object* tile = Get("Collections/Scroll View/Viewport/Content").Child(collection->Name());
        ASSERT_NE(tile, nullptr) << collection->Name();
        EXPECT_EQ(tile->Child("Header/Text")->Get<view::Text>()->text,
                  "1/" + std::to_string(collection->AnimalIDs().size()));
    }
    EXPECT_FALSE(ScrapbookController::IsScrapbookOpen());
}

TEST_F(ScrapbookInTheGame, AnAreaRewardOpensItsCardInTheTravelMenuAtOnce) {
    const Collection* reward = nullptr;
    // Without a break the last collection with an area reward is taken, if there are several.
    for (const Collection& c : Collection::CollectionsList)
        if (c.CollectionRewardType() == CollectionRewardType::Area) reward = &c;
    ASSERT_NE(reward, nullptr);
    const std::string card = ToString(reward->DestinationID()) + "/BuyBlocker";
    // The card has to be blocked at first, or the final check would prove nothing.
    ASSERT_TRUE(Get(card).IsShownSelf());
    for (AnimalID id : reward->AnimalIDs())
        SaveDataController::state_.SaveData->AnimalKnowledges->Add(
            std::make_shared<AnimalKnowledge>(id, std::vector<FoodID>{}, 1));
    // The records were added without a visit, so this call is what finds the collection complete
    // and gives the reward.
    Collection::UpdateCollections();
    EXPECT_FALSE(Get(card).IsShownSelf());
}

TEST_F(ScrapbookInTheGame, TheMenusStickersSwayOnTheBeat) {
    Click("scrapbook-icon");
    Frames(1);
    const view::Animator& sticker = *Get("Scrapbook-Menu/Sticker-Paw").Get<view::Animator>();
    EXPECT_EQ(sticker.GetBool("FirstState"), MusicBeat::state_.IsFirstFrame);
    const bool before = MusicBeat::state_.IsFirstFrame;
    // Waits for the beat to change, for at most 240 frames, so that a stopped beat fails the test
    // instead of hanging it.
    for (int i = 0; i < 240 && MusicBeat::state_.IsFirstFrame == before; ++i)
        Frames(1);
    ASSERT_NE(MusicBeat::state_.IsFirstFrame, before) << "no beat";
    Frames(1); // the sticker looks in its next frame
    EXPECT_EQ(sticker.GetBool("FirstState"), MusicBeat::state_.IsFirstFrame);
    EXPECT_EQ(sticker.CurrentState(), MusicBeat::state_.IsFirstFrame ? "State1" : "State2");
}

} // namespace
} // namespace ww::testing
