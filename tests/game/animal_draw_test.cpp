// The visitor draw: who may come (decoration and exotic incense), how often (rarity weights),
// and the sweet incense's preference for animals met least.

#include "visit_fixture.hpp"

#include <map>
#include <vector>

namespace ww::testing {
namespace {

using A = AnimalID;

// Builds a catalogue entry for the draw tests. The defaults match what the tests place, berries in
// the Japanese forest, so a case passes another food or destination only to make the animal
// ineligible.
Animal Eater(A id, Rarity rarity, bool conditional = false, FoodID food = FoodID::Berries,
             DestinationID where = DestinationID::JapaneseForest) {
    // Fish is on each animal's menu but is never placed in these tests, so only the second food
    // decides whether the animal is a candidate.
    return {id, ToString(id), "", where, {FoodID::Fish, food}, rarity, conditional};
}

// Keeps order and repeats, since an animal's weight shows as the number of times it stands in the
// pool. The pointers must not be null.
std::vector<A> Ids(const std::vector<const Animal*>& animals) {
    std::vector<A> ids;
    for (const Animal* a : animals)
        ids.push_back(a->ID());
    return ids;
}

// None means there is no decoration record at all, which is not the same as a record whose
// IsPlaced is false: the first lets conditional animals come, the second keeps them away.
enum class Decor { None, NotPlaced, Placed };

struct PoolCase {
    const char* name;
    std::vector<Animal> animals;
    Decor decoration;
    // Whether exotic incense burns at the animals' own destination. When false, exotic is lit at
    // the other destination instead, so a pool that ignored the place would fail.
    bool exotic;
    // The exact pool expected, in catalogue order, with one entry per unit of weight.
    std::vector<A> pool;
};
// GoogleTest finds this by argument-dependent lookup and prints the case's name in a failure
// instead of the struct's raw bytes.
void PrintTo(const PoolCase& c, std::ostream* out) {
    *out << c.name;
}

class VisitorPool : public VisitTest, public ::testing::WithParamInterface<PoolCase> {};

TEST_P(VisitorPool, FollowsFoodDecorationIncenseAndRarity) {
    const PoolCase& c = GetParam();
    Animal::ListOfAnimals = c.animals;
    switch (c.decoration) {
    case Decor::None:
        DestinationController::state_.DecorationStatus = nullptr;
        break;
    case Decor::NotPlaced:
    case Decor::Placed:
        // A fatal assertion leaves the test body here, so a fixture that gave no record fails the
        // case instead of dereferencing null on the next statement.
        ASSERT_NE(DestinationController::state_.DecorationStatus, nullptr);
        DestinationController::state_.DecorationStatus->IsPlaced = c.decoration == Decor::Placed;
        break;
    }
    if (c.exotic) LightIncense(IncenseType::Exotic);
    // An incense elsewhere changes nothing here.
    LightIncense(c.exotic ? IncenseType::Sweet : IncenseType::Exotic, DestinationID::NamibianSafari);
    PlaceFood(FoodID::Berries, view::TimeSpan{0});

    // Vector equality checks the weights and the order together: a missing repeat fails just as a
    // wrong animal does.
    EXPECT_EQ(Ids(AnimalController::VisitorPool()), c.pool);
}

// The weights are Common 4, Uncommon 3, Rare 2, UltraRare 1 and Null 0, so one animal of each
// rarity gives a pool of 10. Exotic incense drops the weights: each Rare and UltraRare eater
// stands once, failing those each Uncommon one, and failing those the ordinary weights return, as
// with two Common eaters giving 4 + 4 entries. The decoration rule runs first, so a Rare animal it
// keeps away does not prevent the fallback to Uncommon.
INSTANTIATE_TEST_SUITE_P(
    Rules, VisitorPool,
    ::testing::Values(PoolCase{"CommonFourTimesUltraRareOnce",
                               {Eater(A::SikaDeer, Rarity::Common), Eater(A::Kitsune, Rarity::UltraRare)},
                               Decor::None,
                               false,
                               {A::SikaDeer, A::SikaDeer, A::SikaDeer, A::SikaDeer, A::Kitsune}},
                      PoolCase{"EveryRarityByItsWeight",
                               {Eater(A::Kitsune, Rarity::UltraRare), Eater(A::Kappa, Rarity::Rare),
                                Eater(A::Tanuki, Rarity::Uncommon), Eater(A::SikaDeer, Rarity::Common),
                                Eater(A::RedFox, Rarity::Null)},
                               Decor::None,
                               false,
                               {A::Kitsune, A::Kappa, A::Kappa, A::Tanuki, A::Tanuki, A::Tanuki, A::SikaDeer,
                                A::SikaDeer, A::SikaDeer, A::SikaDeer}},
                      PoolCase{"OnlyEatersOfTheFoodFromHere",
                               {Eater(A::SikaDeer, Rarity::Common, false, FoodID::Cucumber),
                                Eater(A::Lion, Rarity::Rare, false, FoodID::Berries,
                                      DestinationID::NamibianSafari),
                                Eater(A::Kitsune, Rarity::UltraRare)},
                               Decor::None,
                               false,
                               {A::Kitsune}},
                      PoolCase{"AnUnplacedDecorationKeepsConditionalAnimalsAway",
                               {Eater(A::Kappa, Rarity::Rare, true), Eater(A::Kitsune, Rarity::UltraRare)},
                               Decor::NotPlaced,
                               false,
                               {A::Kitsune}},
                      PoolCase{"APlacedDecorationLetsThemCome",
                               {Eater(A::Kappa, Rarity::Rare, true), Eater(A::Kitsune, Rarity::UltraRare)},
                               Decor::Placed,
                               false,
                               {A::Kappa, A::Kappa, A::Kitsune}},
                      PoolCase{"NoDecorationRecordKeepsThem",
                               {Eater(A::Kappa, Rarity::Rare, true)},
                               Decor::None,
                               false,
                               {A::Kappa, A::Kappa}},
                      PoolCase{"ExoticTakesRareAndUltraRareOnceEach",
                               {Eater(A::SikaDeer, Rarity::Common), Eater(A::Kappa, Rarity::Rare),
                                Eater(A::Tanuki, Rarity::Uncommon), Eater(A::Kitsune, Rarity::UltraRare)},
                               Decor::None,
                               true,
                               {A::Kappa, A::Kitsune}},
                      PoolCase{"ExoticFallsBackToUncommon",
                               {Eater(A::SikaDeer, Rarity::Common), Eater(A::Tanuki, Rarity::Uncommon),
                                Eater(A::RedFox, Rarity::Uncommon)},
                               Decor::None,
                               true,
                               {A::Tanuki, A::RedFox}},
                      PoolCase{"ExoticWithOnlyCommonEatersFallsBackToTheOrdinaryDraw",
                               {Eater(A::SikaDeer, Rarity::Common), Eater(A::RedFox, Rarity::Common)},
                               Decor::None,
                               true,
                               {A::SikaDeer, A::SikaDeer, A::SikaDeer, A::SikaDeer, A::RedFox, A::RedFox,
                                A::RedFox, A::RedFox}},
                      PoolCase{"ExoticAfterTheDecorationRule",
                               {Eater(A::Kappa, Rarity::Rare, true), Eater(A::Tanuki, Rarity::Uncommon)},
                               Decor::NotPlaced,
                               true,
                               {A::Tanuki}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(VisitTest, TheDrawGivesACommonAnimalFourTimesAsOftenAsAnUltraRareOne) {
    Animal::ListOfAnimals = {Eater(A::SikaDeer, Rarity::Common), Eater(A::Kitsune, Rarity::UltraRare)};
    PlaceFood(FoodID::Berries, view::TimeSpan{0});
    std::map<A, int> count;
    constexpr int kDraws = 20000;
    // Each draw has its own seed, which makes the run repeatable and also requires neighbouring
    // seeds to give well-spread first results.
    for (uint64_t seed = 1; seed <= kDraws; ++seed) {
        services.random.Seed(seed);
        ++count[AnimalController::CalculateAnimal()->ID()];
    }
    // 4:5 of the draws; the tolerance is four standard deviations.
    EXPECT_NEAR(count[A::SikaDeer] / double(kDraws), 0.8, 4 * 0.0028);
    // Together the two must account for each draw, so no third animal can hide within the
    // tolerance above.
    EXPECT_EQ(count[A::SikaDeer] + count[A::Kitsune], kDraws);
}

// Exotic leaves one Kappa and one Kitsune in the pool, hence a half each. By ordinary weights
// Kappa would hold 2 of 7 entries, about 0.29, far outside the accepted 0.48 to 0.52.
TEST_F(VisitTest, UnderExoticIncenseRareAndUltraRareComeEquallyOften) {
    Animal::ListOfAnimals = {Eater(A::SikaDeer, Rarity::Common), Eater(A::Kappa, Rarity::Rare),
                             Eater(A::Kitsune, Rarity::UltraRare)};
    LightIncense(IncenseType::Exotic);
    PlaceFood(FoodID::Berries, view::TimeSpan{0});
    std::map<A, int> count;
    constexpr int kDraws = 10000;
    // Unlike the test above, this one never reseeds, so the draws follow one another in a single
    // random sequence.
    for (int i = 0; i < kDraws; ++i)
        ++count[AnimalController::CalculateAnimal()->ID()];
    EXPECT_EQ(count[A::SikaDeer], 0);
    EXPECT_NEAR(count[A::Kappa] / double(kDraws), 0.5, 4 * 0.005);
}

// The deer eats fish and cucumber but berries are placed, so the pool is empty. The draw then
// returns null, which a caller must check before using the animal.
TEST_F(VisitTest, WithNoCandidateTheDrawGivesNobody) {
    Animal::ListOfAnimals = {Eater(A::SikaDeer, Rarity::Common, false, FoodID::Cucumber)};
    PlaceFood(FoodID::Berries, view::TimeSpan{0});
    EXPECT_EQ(AnimalController::CalculateAnimal(), nullptr);
}

struct SweetCase {
    const char* name;
    // An animal left out gets no knowledge record, which is how never having been met is
    // expressed.
    std::map<A, int> met; // times encountered of the animals already met
    A comes;
};
void PrintTo(const SweetCase& c, std::ostream* out) {
    *out << c.name;
}

class SweetIncense : public VisitTest, public ::testing::WithParamInterface<SweetCase> {};

TEST_P(SweetIncense, BringsTheAnimalMetLeast) {
    const SweetCase& c = GetParam();
    // Pool order: SikaDeer x4, Tanuki x3, Kitsune x1.
    Animal::ListOfAnimals = {Eater(A::SikaDeer, Rarity::Common), Eater(A::Tanuki, Rarity::Uncommon),
                             Eater(A::Kitsune, Rarity::UltraRare)};
    // The records must be in the save before the draw, which compares their counts.
    for (const auto& [id, times] : c.met)
        Saved().AnimalKnowledges->Add(
            std::make_shared<AnimalKnowledge>(id, std::vector{FoodID::Berries}, times));
    LightIncense(IncenseType::Sweet);
    PlaceFood(FoodID::Berries, view::TimeSpan{0});
    // Sweet incense should leave nothing to chance, so all 20 seeds must agree. An ordinary
    // weighted draw would bring Kitsune only about once in eight.
    for (uint64_t seed = 1; seed <= 20; ++seed) {
        services.random.Seed(seed);
        EXPECT_EQ(AnimalController::CalculateAnimal()->ID(), c.comes) << "seed " << seed;
    }
}

// An animal never met comes before those met, whatever its weight; otherwise the lowest count
// wins, so 5, 2 and 3 give Tanuki. Tanuki and Kitsune tied at 2 also give Tanuki, which stands
// earlier in the catalogue.
INSTANTIATE_TEST_SUITE_P(
    Knowledge, SweetIncense,
    ::testing::Values(
        SweetCase{"NobodyMetGivesTheFirstInCatalogueOrder", {}, A::SikaDeer},
        SweetCase{"TheFirstNeverMet", {{A::SikaDeer, 1}}, A::Tanuki},
        SweetCase{"ANeverMetRareOneBeatsTheWeights", {{A::SikaDeer, 1}, {A::Tanuki, 1}}, A::Kitsune},
        SweetCase{"AllMetTheLeastOften", {{A::SikaDeer, 5}, {A::Tanuki, 2}, {A::Kitsune, 3}}, A::Tanuki},
        SweetCase{"ATieGoesToTheEarliest", {{A::Kitsune, 2}, {A::SikaDeer, 4}, {A::Tanuki, 2}}, A::Tanuki}),
    [](const auto& info) { return std::string(info.param.name); });

} // namespace
} // namespace ww::testing
