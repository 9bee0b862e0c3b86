/*
 * Turns a sample saved game into JSON and back, and checks the exact output, the round trip and
 * the errors. Progress() builds the sample the tests share; its gaps, such as null lists, null
 * elements and a record without members, have to appear in the document as nulls or defaults. The
 * error tests spoil a copy of the good JSON in one place, or pass a root of the wrong type, and
 * expect FromJson to throw a SaveJsonError naming the place and the reason. Expected texts and
 * paths rely on the sample's element positions, so a change to Progress() has to be carried into
 * them.
 */
#include "save/save_data_json.hpp"

#include <gtest/gtest.h>

namespace ww {
namespace {

using OJson = nlohmann::ordered_json;
using view::DateTimeKind;

// A saved game with some of everything, including the things a file may leave out.
SaveData Progress() {
    // LastLogin is never set here, so it shows what an untouched DateTime becomes: ticks 0, kind
    // 0.
    SaveData s;
    s.UnlockedDestinationIDs = std::make_shared<StringList>(StringList{"JapaneseForest", "Antarctica"});
    s._wallet = -7;
    s.AnimalKnowledges = std::make_shared<List<std::shared_ptr<AnimalKnowledge>>>();
    s.AnimalKnowledges->Add(
        std::make_shared<AnimalKnowledge>(AnimalID::Kappa, std::vector{FoodID::Cucumber}, 3));
    s.AnimalKnowledges->Add(nullptr);
    auto odd = std::make_shared<AnimalKnowledge>(); // a record whose members the file lacked
    s.AnimalKnowledges->Add(odd);
    s.LastDestinationID = "Antarctica";
    s.FoodsPlaced = std::make_shared<List<std::shared_ptr<FoodStatus>>>();
    s.FoodsPlaced->Add(
        std::make_shared<FoodStatus>(DateTime{638'000'000'000'000'000, DateTimeKind::LocalAmbiguousDst},
                                     FoodID::Fish, DestinationID::Antarctica));
    s.DecorationsPlaced = nullptr;
    // Four slots, of which 1 and 3 stay null. Job 0 has letters outside ASCII in its text; job 2
    // has an empty trophy list, a long text and no destination.
    s.Jobs = std::make_shared<JobArray>(4);
    (*s.Jobs)[0] = std::make_shared<Job>(200, std::vector<std::string>{"Kappa"},
                                         "Find a Kappa \u00e0 la for\u00eat", DestinationID::JapaneseForest);
    (*s.Jobs)[2] = std::make_shared<Job>(1000, std::vector<std::string>{}, std::string(200, 'x'));
    s.Settings = std::make_shared<List<std::shared_ptr<Setting>>>();
    s.Settings->Add(std::make_shared<Setting>(SettingID::MuteMusic, true));
    s.IsNew = false;
    s.Incenses = std::make_shared<List<std::shared_ptr<Incense>>>();
    s.Incenses->Add(std::make_shared<Incense>(DestinationID::Antarctica, DateTime{99, DateTimeKind::Local},
                                              IncenseType::Sweet));
    s.PromoTimers = std::make_shared<List<std::shared_ptr<PromoTimer>>>();
    // The type is cast from a plain number and has to come out as that same 9.
    s.PromoTimers->Add(std::make_shared<PromoTimer>(DateTime{1, DateTimeKind::Utc}, PromoType(9)));
    s.CollectionStatuses = nullptr;
    return s;
}

TEST(SaveDataJson, WritesFieldNamesInDeclarationOrder) {
    OJson j = ToJson(Progress());
    std::vector<std::string> keys;
    for (auto it = j.begin(); it != j.end(); ++it)
        keys.push_back(it.key());
    EXPECT_EQ(keys, (std::vector<std::string>{"UnlockedDestinationIDs", "_wallet", "AnimalKnowledges",
                                              "LastDestinationID", "FoodsPlaced", "DecorationsPlaced",
                                              "LastLogin", "Jobs", "Settings", "IsNew", "Incenses",
                                              "PromoTimers", "CollectionStatuses"}));
    // Comparing dumped text rather than values makes the key order inside the record count as
    // well.
    EXPECT_EQ(j["AnimalKnowledges"][0].dump(),
              R"({"AnimalID":"Kappa","KnownFoodIDs":["Cucumber"],"TimesEncountered":3})");
    EXPECT_EQ(j["AnimalKnowledges"][1], nullptr);
    // Missing text and a missing list become null, but the count, a plain number, becomes 0.
    EXPECT_EQ(j["AnimalKnowledges"][2].dump(),
              R"({"AnimalID":null,"KnownFoodIDs":null,"TimesEncountered":0})");
    // Kinds are written as numbers: LocalAmbiguousDst is 3 here, Local is 2 and Utc is 1 further
    // down.
    EXPECT_EQ(j["FoodsPlaced"][0]["PlacementTime"].dump(), R"({"ticks":638000000000000000,"kind":3})");
    EXPECT_EQ(j["DecorationsPlaced"], nullptr);
    EXPECT_EQ(j["Jobs"].size(), 4u);
    EXPECT_EQ(j["Jobs"][1], nullptr);
    // A job made without a destination holds the text "Null", unlike the JSON null of a text that
    // is missing.
    EXPECT_EQ(j["Jobs"][2]["DestinationID"], "Null");
    EXPECT_EQ(j["Incenses"][0].dump(),
              R"({"DestinationID":"Antarctica","PlacementTime":{"ticks":99,"kind":2},"IncenseType":2})");
    EXPECT_EQ(j["PromoTimers"][0].dump(), R"({"StartTime":{"ticks":1,"kind":1},"PromoType":9})");
    EXPECT_EQ(j["LastLogin"].dump(), R"({"ticks":0,"kind":0})");
}

TEST(SaveDataJson, RoundTripKeepsEveryValueAndEveryMissingOne) {
    // Games are compared through their JSON; the pointer checks below then make sure that a null
    // element came back as null and not as an empty record. The last check goes through
    // nlohmann::json, which sorts its keys, so FromJson can't rely on their order.
    OJson first = ToJson(Progress());
    SaveData back = FromJson(first);
    EXPECT_EQ(ToJson(back), first);
    EXPECT_EQ(back.DecorationsPlaced, nullptr);
    EXPECT_EQ(back.AnimalKnowledges->Count(), 3);
    EXPECT_EQ((*back.AnimalKnowledges)[1], nullptr);
    EXPECT_FALSE((*back.AnimalKnowledges)[2]->AnimalID.has_value());
    EXPECT_EQ((*back.Jobs)[3], nullptr);
    EXPECT_EQ((*back.Jobs)[0]->JobText, "Find a Kappa \u00e0 la for\u00eat");

    // Through text, as the tools exchange it, and through the unordered JSON type.
    EXPECT_EQ(ToJson(FromJson(nlohmann::json::parse(first.dump()))), first);
}

TEST(SaveDataJson, ErrorsNameThePathAndTheReason) {
    struct Case {
        // `pointer` and `path` name the same place in two notations: /Jobs/2/Reward is a JSON
        // pointer, Jobs[2].Reward is what the error must say.
        const char* pointer; // where to change the good document
        OJson value;
        const char* path;
        const char* reason;
    };
    // Several values lie just outside a limit: 2147483648 is one more than the largest 32-bit
    // integer, kind 4 is one past 3, ticks -1 is one below 0. A null is refused as an element of a
    // text list though LastDestinationID may be null.
    const Case cases[] = {
        {"/_wallet", "500", "_wallet", "expected a 32-bit integer"},
        {"/_wallet", 2147483648LL, "_wallet", "expected a 32-bit integer"},
        {"/_wallet", 1.5, "_wallet", "expected a 32-bit integer"},
        {"/IsNew", 1, "IsNew", "expected true or false"},
        {"/LastDestinationID", 3, "LastDestinationID", "expected a string or null"},
        {"/UnlockedDestinationIDs/1", nullptr, "UnlockedDestinationIDs[1]", "expected a string"},
        {"/UnlockedDestinationIDs", OJson::object(), "UnlockedDestinationIDs", "expected an array or null"},
        {"/AnimalKnowledges/0/KnownFoodIDs/0", 5, "AnimalKnowledges[0].KnownFoodIDs[0]", "expected a string"},
        {"/AnimalKnowledges/0", "Kappa", "AnimalKnowledges[0]", "expected an object"},
        {"/FoodsPlaced/0/PlacementTime/kind", 4, "FoodsPlaced[0].PlacementTime.kind",
         "expected a kind from 0 to 3"},
        {"/FoodsPlaced/0/PlacementTime/ticks", -1, "FoodsPlaced[0].PlacementTime.ticks",
         "expected ticks from 0 to 2^62-1"},
        {"/LastLogin", nullptr, "LastLogin", "expected an object"},
        {"/Jobs/2/Reward", nullptr, "Jobs[2].Reward", "expected a 32-bit integer"},
        {"/Jobs/0/Bonus", 1, "Jobs[0].Bonus", "unknown key"},
        {"/Incenses/0/IncenseType", "Sweet", "Incenses[0].IncenseType", "expected a 32-bit integer"},
        {"/Extra", true, "Extra", "unknown key"},
    };
    const OJson good = ToJson(Progress());
    for (const Case& c : cases) {
        OJson bad = good;
        // Indexing by pointer creates a key that isn't there yet, which is how the Bonus and Extra
        // cases get their unknown keys.
        bad[OJson::json_pointer(c.pointer)] = c.value;
        try {
            FromJson(bad);
            // Records a failure without leaving the test, so the remaining cases still run.
            ADD_FAILURE() << c.pointer << " was accepted";
        } catch (const SaveJsonError& e) {
            EXPECT_EQ(e.path(), c.path) << c.pointer;
            EXPECT_EQ(e.reason(), c.reason) << c.pointer;
        }
    }
}

TEST(SaveDataJson, MissingKeysAndWrongRootAreRefused) {
    OJson bad = ToJson(Progress());
    bad["PromoTimers"][0].erase("PromoType");
    try {
        FromJson(bad);
        FAIL();
    } catch (const SaveJsonError& e) {
        EXPECT_EQ(e.path(), "PromoTimers[0].PromoType");
        EXPECT_EQ(e.reason(), "missing key");
    }
    try {
        FromJson(OJson::array());
        FAIL();
    } catch (const SaveJsonError& e) {
        // The root has no path of its own, so the message says "the document" where a member's
        // path would stand.
        EXPECT_STREQ(e.what(), "the document: expected an object");
    }
}

} // namespace
} // namespace ww
