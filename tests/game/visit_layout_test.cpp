// Where the food and animal pictures stand: offsets from the safe area (720 x 1200 here, on a
// 750 x 1334 screen) worked out by hand.

#include "visit_fixture.hpp"

namespace ww::testing {
namespace {

void ExpectOffsets(const view::Object& o, view::Vector2 min, view::Vector2 max) {
    EXPECT_NEAR(o.offsetMin().x, min.x, 1e-3) << o.Name();
    EXPECT_NEAR(o.offsetMin().y, min.y, 1e-3) << o.Name();
    EXPECT_NEAR(o.offsetMax().x, max.x, 1e-3) << o.Name();
    EXPECT_NEAR(o.offsetMax().y, max.y, 1e-3) << o.Name();
}

TEST_F(VisitTest, EveryObjectUnderLevelFoodsFillsTheMiddleThird) {
    // (W/3, H - 25) and (2W/3, W/3 - H + 25), at any depth.
    std::vector<std::string> names;
    for (const view::Object* food : FoodController::state_.FoodGOs) {
        names.push_back(food->Name());
        ExpectOffsets(*food, {240, 1175}, {480, -935});
    }
    EXPECT_EQ(names, (std::vector<std::string>{"Wild Berries", "Bowl", "Fish", "Cucumber"}));
}

TEST_F(VisitTest, AnimalPicturesAreCentredAndScaledFromTheReferenceWidth) {
    struct Expect {
        const char* name;
        float left, right, y;
    };
    // S = authored width / 750 * 720; y = S + c * 1334 - 1200 with c = 0.1, 0.338 (Narwhal) or 0.462
    // (Dolphin); left and right 360 -/+ S/2.
    for (const Expect& e :
         {Expect{"SikaDeer", 216, 504, 288 + 133.4f - 1200}, Expect{"Kitsune", 288, 432, 144 + 133.4f - 1200},
          Expect{"Narwhal", 180, 540, 360 + 450.892f - 1200},
          Expect{"Dolphin", 288, 432, 144 + 616.308f - 1200}}) {
        const auto it =
            std::find_if(AnimalController::state_.AnimalGOs.begin(), AnimalController::state_.AnimalGOs.end(),
                         [&](const view::Object* o) { return o->Name() == e.name; });
        ASSERT_NE(it, AnimalController::state_.AnimalGOs.end()) << e.name;
        ExpectOffsets(**it, {e.left, e.y}, {e.right, e.y});
    }
}

TEST_F(VisitTest, TheNewAnimalObjectIsCollectedAndAlwaysHidden) {
    EXPECT_EQ(AnimalController::state_.AnimalGOs.size(), 7u);
    EXPECT_FALSE(PictureShown("New-Animal"));
    EXPECT_FALSE(PictureShown("SikaDeer")) << "nobody has visited yet";
}

TEST_F(VisitTest, OnlyTheCurrentFoodsPictureIsShown) {
    PlaceFood(FoodID::Cucumber, view::TimeSpan{0});
    EXPECT_TRUE(PictureShown("Cucumber")) << "authored hidden, shown while it lies here";
    EXPECT_FALSE(PictureShown("Wild Berries"));
    EXPECT_FALSE(PictureShown("Bowl"));
    FoodController::RemoveFood();
    FoodController::UpdateFoodGOs();
    EXPECT_FALSE(PictureShown("Cucumber"));
}

TEST_F(VisitTest, PicturesOfAnUnloadedSceneAreLeftAlone) {
    PlaceFood(FoodID::Cucumber, view::TimeSpan{0});
    AnimalController::state_.CurrentAnimal = Animal::GetAnimalByID(AnimalID::Tanuki);
    engine.UnloadScene("JapaneseForest");
    engine.Frame(1.0 / 60);
    ASSERT_EQ(engine.FindScene("JapaneseForest"), nullptr);
    // Redrawing before the next destination has loaded must not touch the objects that went.
    FoodController::UpdateFoodGOs();
    AnimalController::UpdateAnimalGOs();
    FoodStoreController::BuyFood(FoodRecord(FoodID::Berries));
    EXPECT_EQ(FoodController::state_.CurrentFood, &FoodRecord(FoodID::Berries));
}

} // namespace
} // namespace ww::testing
