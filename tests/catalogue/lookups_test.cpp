/*
 * Checks how the static lookups of animals, destinations, foods, decorations and collections
 * answer when a record is found, missing, duplicated or asked for by text. Each fixture fills a
 * DataAggregator in SetUp and hands it to Use, and its tests then query through static methods
 * instead of an object they hold. Two contracts run through the cases: some lookups return a
 * pointer that is null when nothing matches, others return a reference and throw
 * MissingRecordError. The order of records in the fixtures matters, since expected results depend
 * on it.
 */
#include "catalogue_fixture.hpp"

#include <gtest/gtest.h>

namespace ww {
namespace {

using testing::MakeAnimal;
using testing::MakeFood;

// Keeps the order of the result, so comparing two vectors checks order as well as membership.
// Every pointer must be non-null.
std::vector<AnimalID> IdsOf(const std::vector<const Animal*>& animals) {
    std::vector<AnimalID> ids;
    for (const Animal* a : animals)
        ids.push_back(a->ID());
    return ids;
}

// The first TRex is UltraRare at CretaceousPark, the second Rare at Antarctica. Lookups by
// destination or rarity can therefore return the second one, while lookups by identifier stop at
// the first.
class AnimalLookups : public testing::PublishedCatalogue {
protected:
    void SetUp() override {
        DataAggregator data;
        data.Animals = {
            MakeAnimal(AnimalID::Narwhal, DestinationID::Antarctica, {FoodID::Fish}, Rarity::Rare),
            MakeAnimal(AnimalID::TRex, DestinationID::CretaceousPark, {FoodID::Steak}, Rarity::UltraRare),
            MakeAnimal(AnimalID::EmperorPenguin, DestinationID::Antarctica, {FoodID::Fish}, Rarity::Common),
            // A second TRex record, to show that lookups take the first in catalogue order.
            Animal(AnimalID::TRex, "Second TRex", "", DestinationID::Antarctica, {}, Rarity::Rare, false),
        };
        Use(data);
    }
};

TEST_F(AnimalLookups, ByIdentifierTakesTheFirstRecordOrNone) {
    // ASSERT_NE ends the test on a null pointer, so the next line can dereference the result.
    ASSERT_NE(Animal::GetAnimalByID(AnimalID::TRex), nullptr);
    EXPECT_EQ(Animal::GetAnimalByID(AnimalID::TRex)->Name(), "TRex");
    // Kappa is a valid identifier without a record in this fixture, and it gets the same null
    // answer as the Null identifier.
    EXPECT_EQ(Animal::GetAnimalByID(AnimalID::Kappa), nullptr);
    EXPECT_EQ(Animal::GetAnimalByID(AnimalID::Null), nullptr);
}

TEST_F(AnimalLookups, ByTextMatchesTheNameExactly) {
    ASSERT_NE(Animal::GetAnimalByID("TRex"), nullptr);
    EXPECT_EQ(Animal::GetAnimalByID("TRex")->Name(), "TRex");
    // No trimming, no case folding, no number form, although ConvertToID is lenient.
    EXPECT_EQ(Animal::GetAnimalByID(" TRex"), nullptr);
    EXPECT_EQ(Animal::ConvertToID(" TRex"), AnimalID::TRex);
    EXPECT_EQ(Animal::GetAnimalByID("trex"), nullptr);
    EXPECT_EQ(Animal::GetAnimalByID("36"), nullptr);
    // IsAnimal depends on the published records, not on which identifiers exist: Kappa is an
    // AnimalID, yet the answer is false because no record here has that name.
    EXPECT_TRUE(Animal::IsAnimal("Narwhal"));
    EXPECT_FALSE(Animal::IsAnimal("Narwhal "));
    EXPECT_FALSE(Animal::IsAnimal("Kappa"));
}

TEST_F(AnimalLookups, ByDestinationKeepsCatalogueOrder) {
    // The first, third and fourth records match. The TRex at the end is the second TRex record,
    // since the first belongs to CretaceousPark.
    const std::vector<AnimalID> antarctica{AnimalID::Narwhal, AnimalID::EmperorPenguin, AnimalID::TRex};
    EXPECT_EQ(IdsOf(Animal::GetAnimalsByDestinationID(DestinationID::Antarctica)), antarctica);
    EXPECT_EQ(IdsOf(Animal::GetAnimalsByDestinationID("Antarctica")), antarctica);
    // Unlike the exact match on animal names, destination text may have surrounding spaces or be a
    // number: 3 gives the same list as Antarctica. Case still counts, and a text that names no
    // destination yields an empty list, not an exception.
    EXPECT_EQ(IdsOf(Animal::GetAnimalsByDestinationID(" 3 ")), antarctica);
    EXPECT_TRUE(Animal::GetAnimalsByDestinationID("antarctica").empty());
    EXPECT_TRUE(Animal::GetAnimalsByDestinationID("").empty());
    EXPECT_TRUE(Animal::GetAnimalsByDestinationID(DestinationID::FijiBeaches).empty());
}

TEST_F(AnimalLookups, ByRarityKeepsCatalogueOrder) {
    // Rarity is matched by equality, not as a minimum, so the UltraRare TRex is left out and only
    // the second one appears. The parentheses around the vector keep the commas in its braces from
    // splitting the macro's arguments.
    EXPECT_EQ(IdsOf(Animal::GetAnimals(Rarity::Rare)),
              (std::vector<AnimalID>{AnimalID::Narwhal, AnimalID::TRex}));
    EXPECT_TRUE(Animal::GetAnimals(Rarity::Uncommon).empty());
}

// FijiBeaches appears twice with different display names, so a test can tell which record a lookup
// picked. JapaneseForest is left out to serve as the missing record.
class DestinationLookups : public testing::PublishedCatalogue {
protected:
    void SetUp() override {
        DataAggregator data;
        data.Destinations = {Destination(DestinationID::FijiBeaches, "Fiji Beaches"),
                             Destination(DestinationID::Antarctica, "Antarctica"),
                             Destination(DestinationID::FijiBeaches, "Second Fiji")};
        Use(data);
    }
};

TEST_F(DestinationLookups, ByIdentifierIsRequired) {
    EXPECT_EQ(Destination::GetDestinationByID(DestinationID::FijiBeaches).DisplayName(), "Fiji Beaches");
    // The same missing identifier gives null from FindDestinationByID and an exception from
    // GetDestinationByID, which returns a reference and so cannot express absence.
    EXPECT_EQ(Destination::FindDestinationByID(DestinationID::JapaneseForest), nullptr);
    EXPECT_THROW(Destination::GetDestinationByID(DestinationID::JapaneseForest), MissingRecordError);
}

TEST_F(DestinationLookups, ByTextGivesNoneForTextsThatNameNoDestination) {
    // The text overload returns a pointer, unlike the one taking an identifier. FijiBeaches is the
    // identifier's spelling; the record's display name has a space.
    ASSERT_NE(Destination::GetDestinationByID("FijiBeaches"), nullptr);
    EXPECT_EQ(Destination::GetDestinationByID("FijiBeaches")->DisplayName(), "Fiji Beaches");
    EXPECT_EQ(Destination::GetDestinationByID(" Antarctica ")->DisplayName(), "Antarctica");
    EXPECT_EQ(Destination::GetDestinationByID("Main"), nullptr);
    EXPECT_EQ(Destination::GetDestinationByID("fijibeaches"), nullptr);
    EXPECT_EQ(Destination::GetDestinationByID(""), nullptr);
    // A text that does name a destination relies on its record being there.
    EXPECT_THROW(Destination::GetDestinationByID("JapaneseForest"), MissingRecordError);
}

// Prices are out of order and two are equal, so both the sorting and the handling of ties show.
// All four foods are sold at CretaceousPark.
class FoodLookups : public testing::PublishedCatalogue {
protected:
    void SetUp() override {
        DataAggregator data;
        data.Foods = {
            MakeFood(FoodID::Steak, 300, {DestinationID::NamibianSafari, DestinationID::CretaceousPark}),
            MakeFood(FoodID::Leaves, 100, {DestinationID::CretaceousPark}),
            MakeFood(FoodID::Fish, 200, {DestinationID::Antarctica, DestinationID::CretaceousPark}),
            MakeFood(FoodID::Berries, 100, {DestinationID::NamibianSafari, DestinationID::CretaceousPark}),
        };
        Use(data);
    }
};

std::vector<FoodID> FoodIds(const std::vector<const Food*>& foods) {
    std::vector<FoodID> ids;
    for (const Food* f : foods)
        ids.push_back(f->FoodID());
    return ids;
}

TEST_F(FoodLookups, ShopListsCheapestFirst) {
    // 300, 100, 200, 100 in catalogue order; the two at 100 keep their catalogue order.
    EXPECT_EQ(FoodIds(Food::GetFoodsByDestinationID(DestinationID::CretaceousPark)),
              (std::vector<FoodID>{FoodID::Leaves, FoodID::Berries, FoodID::Fish, FoodID::Steak}));
    // Steak at 300 comes before Berries at 100 in the catalogue, so this shop's list reverses
    // them. Leaves and Fish are not sold here and drop out.
    EXPECT_EQ(FoodIds(Food::GetFoodsByDestinationID(DestinationID::NamibianSafari)),
              (std::vector<FoodID>{FoodID::Berries, FoodID::Steak}));
    EXPECT_TRUE(Food::GetFoodsByDestinationID(DestinationID::FijiBeaches).empty());
    EXPECT_TRUE(Food::GetFoodsByDestinationID(DestinationID::Null).empty());
}

TEST_F(FoodLookups, ShopListingLeavesTheCatalogueOrderAlone) {
    // The result is dropped because only a side effect is of interest: sorting FoodList itself by
    // price would move Steak, at 300, from the front to the end.
    Food::GetFoodsByDestinationID(DestinationID::CretaceousPark);
    EXPECT_EQ(Food::FoodList.front().FoodID(), FoodID::Steak);
}

TEST_F(FoodLookups, ByIdentifierOrTextIsRequired) {
    EXPECT_EQ(Food::GetFoodByID(FoodID::Fish).Price(), 200);
    EXPECT_EQ(Food::GetFoodByID(" Fish").Price(), 200);
    // The number 2 stands for Fish. Unlike the destination overload for text, this one returns a
    // reference, so Pizza, which names no food, throws just as an identifier without a record
    // does.
    EXPECT_EQ(Food::GetFoodByID("2").Price(), 200);
    EXPECT_THROW(Food::GetFoodByID(FoodID::Octopus), MissingRecordError);
    EXPECT_THROW(Food::GetFoodByID("Pizza"), MissingRecordError);
    EXPECT_EQ(Food::FindFoodByID(FoodID::Octopus), nullptr);
}

// No fixture is needed, as the lookup is meant to fail and none of the tests here publishes
// Cookies.
TEST(RequiredLookups, NameWhatIsMissing) {
    try {
        Food::GetFoodByID(FoodID::Cookies);
        // Reached only when the lookup returned normally. Without it, a lookup that did not throw
        // would let the test pass.
        FAIL() << "expected MissingRecordError";
    } catch (const MissingRecordError& e) {
        // EXPECT_STREQ compares the characters; EXPECT_EQ on two C strings would compare their
        // addresses.
        EXPECT_STREQ(e.what(), "the catalogue has no food Cookies");
    }
}

// Both decorations belong to Antarctica, so their order decides which one a lookup by destination
// gives. TRex is in the first and third collections, with one lacking it between them.
class DecorationAndCollectionLookups : public testing::PublishedCatalogue {
protected:
    void SetUp() override {
        DataAggregator data;
        data.Decorations = {
            Decoration(DecorationID::ArcticPortal, "Arctic Portal", 3000, DestinationID::Antarctica),
            Decoration(DecorationID::SOSSymbol, "SOS", 2000, DestinationID::Antarctica)};
        data.Collections = {
            Collection(CollectionID::BigBoys, "Big Boys", {AnimalID::Walrus, AnimalID::TRex},
                       CollectionRewardType::Coins, 500, IncenseType::Null, DestinationID::Null),
            Collection(CollectionID::LongNecks, "Long Necks", {AnimalID::Giraffe}, CollectionRewardType::Area,
                       0, IncenseType::Null, DestinationID::CretaceousPark),
            Collection(CollectionID::RadReptiles, "Rad Reptiles", {AnimalID::TRex},
                       CollectionRewardType::Incense, 0, IncenseType::Sweet, DestinationID::Null),
        };
        Use(data);
    }
};

TEST_F(DecorationAndCollectionLookups, DecorationOfADestinationIsTheFirstOrNone) {
    ASSERT_NE(Decoration::GetDecorationByDestinationID(DestinationID::Antarctica), nullptr);
    EXPECT_EQ(Decoration::GetDecorationByDestinationID(DestinationID::Antarctica)->ID(),
              DecorationID::ArcticPortal);
    // By destination a decoration is optional and comes as a pointer; by identifier or text it is
    // required, so a missing one throws.
    EXPECT_EQ(Decoration::GetDecorationByDestinationID(DestinationID::CretaceousPark), nullptr);
    EXPECT_EQ(Decoration::GetDecorationByID("SOSSymbol").Price(), 2000);
    EXPECT_THROW(Decoration::GetDecorationByID(DecorationID::FairyRings), MissingRecordError);
}

TEST_F(DecorationAndCollectionLookups, CollectionsByIdentifierAndByMember) {
    // On Collection, GetDecorationByID looks up collections, and its text form accepts a leading
    // space.
    EXPECT_EQ(Collection::GetDecorationByID(CollectionID::LongNecks).DestinationID(),
              DestinationID::CretaceousPark);
    EXPECT_EQ(Collection::GetDecorationByID(" RadReptiles").IncenseType(), IncenseType::Sweet);
    EXPECT_THROW(Collection::GetDecorationByID(CollectionID::DeerDudes), MissingRecordError);

    const auto withTRex = Collection::GetCollectionsByAnimal(AnimalID::TRex);
    // Asserted before indexing, since a shorter vector would make the accesses below out of
    // bounds.
    ASSERT_EQ(withTRex.size(), 2u);
    EXPECT_EQ(withTRex[0]->ID(), CollectionID::BigBoys);
    EXPECT_EQ(withTRex[1]->ID(), CollectionID::RadReptiles);
    EXPECT_TRUE(Collection::GetCollectionsByAnimal(AnimalID::Kappa).empty());
}

// Puts one record in each of the five lists, calling Publish and Reset directly instead of going
// through a fixture.
TEST(Catalogue, ResetEmptiesEveryList) {
    DataAggregator data;
    data.Animals = {MakeAnimal(AnimalID::Kappa, DestinationID::JapaneseForest)};
    data.Foods = {MakeFood(FoodID::Cucumber, 50, {DestinationID::JapaneseForest})};
    data.Destinations = {Destination(DestinationID::JapaneseForest, "Japanese Forest")};
    data.Decorations = {Decoration(DecorationID::ShintoShrine, "Shrine", 1, DestinationID::JapaneseForest)};
    data.Collections = {Collection(CollectionID::DeerDudes, "Deer", {}, CollectionRewardType::Coins, 1,
                                   IncenseType::Null, DestinationID::Null)};
    Publish(data);
    // Shows that publishing took effect; if nothing had been published, the empty lists below
    // would prove nothing about Reset.
    EXPECT_NE(Animal::GetAnimalByID(AnimalID::Kappa), nullptr);
    Reset();
    EXPECT_TRUE(Animal::ListOfAnimals.empty());
    EXPECT_TRUE(Food::FoodList.empty());
    EXPECT_TRUE(Destination::ListOfDestinations.empty());
    EXPECT_TRUE(Decoration::DecorationsList.empty());
    EXPECT_TRUE(Collection::CollectionsList.empty());
}

} // namespace
} // namespace ww
