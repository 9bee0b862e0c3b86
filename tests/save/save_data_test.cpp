/*
 * Checks the saved game as it lives in memory: the list type with its capacity and version
 * counters, the records that store identifiers as text, and SaveData itself. The list tests pin
 * the counters because a save file carries them. The record tests go back and forth between the
 * stored text and the enum accessors laid over it. Default statuses come from the published
 * catalogue, so the tests that need them run in a fixture that publishes a small one first and
 * resets it afterwards.
 */
#include "catalogue/data_aggregator.hpp"
#include "save/save_data.hpp"

#include <functional>
#include <gtest/gtest.h>

namespace ww {
namespace {

TEST(DotNetList, CapacityGrowsFromZeroToFourThenDoubles) {
    List<int> list;
    // expected[n] is the capacity after n adds. The first add makes room for 4, the fifth finds it
    // full and doubles to 8, the ninth doubles to 16.
    const int expected[] = {0, 4, 4, 4, 4, 8, 8, 8, 8, 16};
    for (int n = 0; n < 10; ++n) {
        EXPECT_EQ(list.Capacity(), expected[n]) << "after " << n << " adds";
        list.Add(n);
    }
    list.Clear();
    EXPECT_EQ(list.Count(), 0);
    EXPECT_EQ(list.Capacity(), 16) << "a cleared list keeps its storage";
}

TEST(DotNetList, EveryModificationBumpsTheVersionAndOnlyThose) {
    List<std::string> list;
    struct Step {
        const char* what;
        std::function<void()> run;
        int bump;
    };
    // The steps run in order on one list, each needing what the last one left: [a], then [b, a],
    // then [b, c], [c] after "b" is removed, and empty after RemoveAt. Clear counts as a change
    // even with nothing to clear; a search or a failed Remove does not.
    const Step steps[] = {
        {"Add", [&] { list.Add("a"); }, 1},
        {"Insert", [&] { list.Insert(0, "b"); }, 1},
        {"Set", [&] { list.Set(1, "c"); }, 1},
        {"Remove of a missing element", [&] { EXPECT_FALSE(list.Remove("zzz")); }, 0},
        {"Remove", [&] { EXPECT_TRUE(list.Remove("b")); }, 1},
        {"Contains", [&] { EXPECT_TRUE(list.Contains("c")); }, 0},
        {"RemoveAt", [&] { list.RemoveAt(0); }, 1},
        {"Clear of an empty list", [&] { list.Clear(); }, 1},
    };
    for (const Step& s : steps) {
        // Taking the difference keeps each expectation independent of the steps before it.
        int before = list.Version();
        s.run();
        EXPECT_EQ(list.Version() - before, s.bump) << s.what;
    }
}

TEST(DotNetList, KeepsTheCapacityAndVersionAFileGaveIt) {
    // Elements, capacity, version. With 3 of 8 slots used, the next Add needs no growth and moves
    // only the version, from 41 to 42.
    List<int> restored({1, 2, 3}, 8, 41);
    EXPECT_EQ(restored.Capacity(), 8);
    EXPECT_EQ(restored.Version(), 41);
    restored.Add(4);
    EXPECT_EQ(restored.Capacity(), 8);
    EXPECT_EQ(restored.Version(), 42);

    // Built from a vector alone, a list gets exactly the room it needs and starts at version 0.
    List<int> copied(std::vector<int>{1, 2, 3});
    EXPECT_EQ(copied.Capacity(), 3);
    EXPECT_EQ(copied.Version(), 0);

    // A capacity of 2 can't hold three elements, so such a list is refused when it is built.
    EXPECT_THROW(List<int>({1, 2, 3}, 2, 0), std::invalid_argument);
}

TEST(DotNetList, RefusesIndexesOutsideTheElements) {
    // A list written out in braces starts at version 1 for its one element, not at 0 as one built
    // from a vector does. The last check relies on that.
    List<int> list{7};
    EXPECT_THROW(list[1], std::out_of_range);
    EXPECT_THROW(list[-1], std::out_of_range);
    EXPECT_THROW(list.RemoveAt(1), std::out_of_range);
    EXPECT_THROW(list.Insert(2, 0), std::out_of_range);
    EXPECT_EQ(list.Version(), 1) << "a refused call changes nothing";
}

TEST(SavedRecords, ConvertingAccessorsReadNamesAndWriteNames) {
    // No count is given, so this constructor sets it to 1; a default-made record has 0 instead.
    AnimalKnowledge k(AnimalID::RC_Crane, {FoodID::Fish, FoodID::Berries});
    EXPECT_EQ(k.AnimalID, "RC_Crane");
    EXPECT_EQ(k.TimesEncountered, 1) << "met once unless told otherwise";
    EXPECT_EQ(k.KnownFoodIDEnums(), (std::vector<FoodID>{FoodID::Fish, FoodID::Berries}));

    // A name that names nothing, a lower-case name and a missing text all read as Null.
    k.AnimalID = "Unicorn";
    EXPECT_EQ(k.AnimalIDEnum(), AnimalID::Null);
    k.AnimalID = "tanuki";
    EXPECT_EQ(k.AnimalIDEnum(), AnimalID::Null);
    k.AnimalID.reset();
    EXPECT_EQ(k.AnimalIDEnum(), AnimalID::Null);
    // The same name with an argument is the setter: it stores the identifier's name as text.
    k.AnimalIDEnum(AnimalID::Tanuki);
    EXPECT_EQ(k.AnimalID, "Tanuki");

    // Added as raw text, past the enum accessors. The unknown name stays in the list and reads as
    // Null instead of being skipped, so positions in the two lists still match.
    k.KnownFoodIDs->Add("NotAFood");
    EXPECT_EQ(k.KnownFoodIDEnums().back(), FoodID::Null);
}

TEST(SavedRecords, ReadingAListOfIdentifiersGivesACopy) {
    AnimalKnowledge k(std::string("Lion"), {FoodID::Steak});
    std::vector<FoodID> read = k.KnownFoodIDEnums();
    read.push_back(FoodID::Fish);
    EXPECT_EQ(k.KnownFoodIDs->Count(), 1) << "changing what was read must not reach the record";

    // Writing replaces the list: whoever held the old one keeps it unchanged.
    ListPtr<std::string> old = k.KnownFoodIDs;
    k.KnownFoodIDEnums({FoodID::Fish, FoodID::Algae});
    // Compares pointers: the setter must have made a new list, not refilled the one `old` still
    // holds.
    EXPECT_NE(k.KnownFoodIDs, old);
    EXPECT_EQ(old->Count(), 1);
    EXPECT_EQ(k.KnownFoodIDs->Items(), (std::vector<std::string>{"Fish", "Algae"}));

    Job job(300, std::vector<AnimalID>{AnimalID::Lion, AnimalID::Zebra}, "Find a Lion at the Safari",
            DestinationID::NamibianSafari);
    std::vector<AnimalID> trophies = job.TrophyAnimalIDEnums();
    trophies.clear();
    EXPECT_EQ(job.TrophyAnimalIDs->Items(), (std::vector<std::string>{"Lion", "Zebra"}));
}

TEST(SavedRecords, JobWithoutDestinationCanBeDoneAnywhere) {
    // The omitted destination is stored as the text "Null", not as a missing text, and that reads
    // back as DestinationID::Null.
    Job job(1000, std::vector<std::string>{"TRex"}, "Find an Ultra Rare animal anywhere");
    EXPECT_EQ(job.DestinationID, "Null");
    EXPECT_EQ(job.DestinationIDEnum(), DestinationID::Null);
}

TEST(SavedRecords, IdentifiersWithoutANameAreStoredAsTheirNumber) {
    // 42 has no name among the foods, so its digits are stored, and the accessor turns "42" back
    // into the same value.
    FoodStatus food(DateTime{5, view::DateTimeKind::Local}, FoodID(42), DestinationID::Antarctica);
    EXPECT_EQ(food.FoodID, "42");
    EXPECT_EQ(food.FoodIDEnum(), FoodID(42));
    // Spaces around a name are ignored when it is converted, and a missing text gives Null.
    EXPECT_EQ(Setting::ConvertToID(std::string(" MuteSFX ")), SettingID::MuteSFX);
    EXPECT_EQ(Setting::ConvertToID(std::nullopt), SettingID::Null);
}

class SaveDataWithCatalogue : public ::testing::Test {
protected:
    // Two entries of each kind are enough to show order. Deer Dudes has no animals and no reward,
    // yet must get a status like any other collection.
    void SetUp() override {
        DataAggregator data;
        data.Decorations = {{DecorationID::FairyRings, "Fairy Rings", 100, DestinationID::NamibianSafari},
                            {DecorationID::ShintoShrine, "Shrine", 100, DestinationID::JapaneseForest}};
        data.Collections = {{CollectionID::BigBoys,
                             "Big Boys",
                             {AnimalID::Lion},
                             CollectionRewardType::Coins,
                             50,
                             IncenseType::Null,
                             DestinationID::Null},
                            {CollectionID::DeerDudes,
                             "Deer Dudes",
                             {},
                             CollectionRewardType::Null,
                             0,
                             IncenseType::Null,
                             DestinationID::Null}};
        Publish(data);
    }
    // The published catalogue is shared by the whole process; without the reset, later tests would
    // still see this one.
    void TearDown() override { ww::Reset(); }
};

TEST_F(SaveDataWithCatalogue, DefaultStatusesFollowTheCatalogueOrder) {
    auto decorations = DecorationStatus::GetDefaultStatuses();
    ASSERT_EQ(decorations->Count(), 2);
    EXPECT_EQ((*decorations)[0]->DecorationID, "FairyRings");
    // The destination is copied from the catalogue's decoration, as the name of its identifier.
    EXPECT_EQ((*decorations)[0]->DestinationID, "NamibianSafari");
    EXPECT_EQ((*decorations)[1]->DecorationID, "ShintoShrine");
    for (const auto& d : *decorations)
        EXPECT_FALSE(d->IsBought || d->IsPlaced);

    auto collections = CollectionStatus::GetDefaultCollectionStatuses();
    ASSERT_EQ(collections->Count(), 2);
    EXPECT_EQ((*collections)[0]->CollectionID, "BigBoys");
    EXPECT_EQ((*collections)[1]->CollectionID, "DeerDudes");
    EXPECT_FALSE((*collections)[0]->IsCompleted || (*collections)[1]->IsCompleted);
}

TEST_F(SaveDataWithCatalogue, ConstructorFillsTheListsItIsNotGiven) {
    auto jobs = std::make_shared<JobArray>(kJobSlots);
    // Incenses, promotion timers and collection statuses are not passed. The first two become
    // empty lists rather than null, and the statuses come from the catalogue, hence 2.
    SaveData save(std::make_shared<StringList>(StringList{"JapaneseForest"}), 500,
                  std::make_shared<List<std::shared_ptr<AnimalKnowledge>>>(), DestinationID::JapaneseForest,
                  std::make_shared<List<std::shared_ptr<FoodStatus>>>(),
                  DecorationStatus::GetDefaultStatuses(), jobs,
                  std::make_shared<List<std::shared_ptr<Setting>>>(), true);
    EXPECT_EQ(save.LastDestinationID, "JapaneseForest");
    EXPECT_EQ(save.Wallet(), 500);
    // The same pointer, so the save shares the caller's job array and does not copy it.
    EXPECT_EQ(save.Jobs, jobs);
    ASSERT_TRUE(save.Incenses && save.PromoTimers && save.CollectionStatuses);
    EXPECT_EQ(save.Incenses->Count(), 0);
    EXPECT_EQ(save.Incenses->Capacity(), 0);
    EXPECT_EQ(save.PromoTimers->Count(), 0);
    EXPECT_EQ(save.CollectionStatuses->Count(), 2);
    EXPECT_EQ(save.LastLogin, DateTime{});
}

TEST(SaveData, AddDestinationAppendsOnlyANewName) {
    SaveData save;
    save.UnlockedDestinationIDs = std::make_shared<StringList>(StringList{"JapaneseForest"});
    EXPECT_TRUE(save.AddDestination(DestinationID::Antarctica));
    // Taken after the successful add, so the check at the end covers only the two refused ones.
    int version = save.UnlockedDestinationIDs->Version();
    EXPECT_FALSE(save.AddDestination(DestinationID::Antarctica));
    EXPECT_FALSE(save.AddDestination(DestinationID::JapaneseForest));
    EXPECT_EQ(save.UnlockedDestinationIDs->Items(),
              (std::vector<std::string>{"JapaneseForest", "Antarctica"}));
    EXPECT_EQ(save.UnlockedDestinationIDs->Version(), version) << "a refused add leaves the list untouched";
}

} // namespace
} // namespace ww
