// The game's own catalogue must make the game playable to the end.
#include "catalogue/catalogue_loader.hpp"
#include "catalogue/catalogue_rules.hpp"

#include <algorithm>
#include <fstream>
#include <functional>
#include <gtest/gtest.h>

namespace ww {
namespace {

using nlohmann::json;

const std::filesystem::path kContent = std::filesystem::path(WW_SOURCE_DIR) / "content" / "catalogue.json";

// Puts each broken rule on its own line for the failure message.
std::string Lines(const std::vector<std::string>& lines) {
    std::string all;
    for (const auto& line : lines)
        all += line + "\n";
    return all;
}

// Parses the file again on every call, so each case edits a document of its own and cannot spoil
// the next one.
json ContentDocument() {
    std::ifstream in(kContent);
    return json::parse(in);
}

// The catalogue passes through the loader first, so a malformed record ends this test with the
// loader's exception, not with a line in `broken`.
TEST(Content, KeepsEveryPlayabilityRule) {
    const auto broken = CheckCatalogueRules(LoadCatalogue(kContent));
    EXPECT_TRUE(broken.empty()) << Lines(broken);
}

TEST(Content, PicturesAndDescribesEveryRecord) {
    const DataAggregator data = LoadCatalogue(kContent);
    for (const Animal& a : data.Animals) {
        EXPECT_FALSE(a.Emoji().empty()) << a.ID();
        EXPECT_FALSE(a.Name().empty()) << a.ID();
        // The limit itself is not enough: a description of size 40 fails and one of 41 passes.
        EXPECT_GT(a.Description().size(), 40u) << a.ID();
    }
    for (const Food& f : data.Foods)
        EXPECT_FALSE(f.Emoji().empty()) << f.FoodID();
    for (const Decoration& d : data.Decorations)
        EXPECT_FALSE(d.Emoji().empty()) << d.ID();
    for (const Destination& d : data.Destinations)
        EXPECT_FALSE(d.DisplayName().empty()) << d.DestinationID();
}

// The search takes the first template whose name contains the identifier, so the order of the
// templates matters. If a "Photo-TRex-Night" stood before "Photo-TRex", it would be found for TRex
// and fail the comparison.
TEST(Content, FindsEachAnimalsOwnPhotographFirst) {
    const DataAggregator data = LoadCatalogue(kContent);
    for (const Animal& a : data.Animals) {
        const std::string id = ToString(a.ID());
        auto first = std::find_if(
            data.PhotographTemplates.begin(), data.PhotographTemplates.end(),
            [&](const json& t) { return t["name"].get<std::string>().find(id) != std::string::npos; });
        ASSERT_NE(first, data.PhotographTemplates.end()) << id;
        EXPECT_EQ((*first)["name"], "Photo-" + id);
    }
}

// One way to spoil the real catalogue. `breakIt` edits the parsed document in place, and `rule` is
// the beginning of the line that the rule check must then report. googletest calls PrintTo to show
// a case by its label.
struct RuleCase {
    const char* label;
    std::function<void(json&)> breakIt;
    const char* rule;
    friend void PrintTo(const RuleCase& c, std::ostream* out) { *out << c.label; }
};

// Returns a reference into the document, so what the caller assigns changes the document itself. A
// record that is not there throws, which keeps a case from passing or failing on an edit that
// never happened. Use a key that every entry has, because operator[] on a non-const json adds a
// missing key as null.
json& Named(json& list, const std::string& key, const std::string& value) {
    for (json& entry : list) {
        if (entry[key] == value) return entry;
    }
    throw std::runtime_error("the content has no " + value);
}

class BrokenContent : public ::testing::TestWithParam<RuleCase> {};

TEST_P(BrokenContent, NamesTheBrokenRule) {
    json doc = ContentDocument();
    GetParam().breakIt(doc);
    // The edited document must still be acceptable to the loader. A case that breaks the format
    // rather than a rule would throw here and never reach the rule check.
    const auto broken = CheckCatalogueRules(LoadCatalogue(doc, "broken.json"));
    const std::string rule = GetParam().rule;
    // One edit may break several rules at once, so it is enough that one reported line starts with
    // the expected text. Matching only the start lets a case leave out the details that follow, as
    // the one for collection names does.
    EXPECT_TRUE(std::any_of(broken.begin(), broken.end(),
                            [&](const std::string& line) { return line.starts_with(rule); }))
        << "expected \"" << rule << "\", got:\n"
        << Lines(broken);
}

// The labels become the test names, so each must be unique and made of letters, digits or
// underscores. The cases name real records and rely on their present values, so a change to the
// catalogue may call for a change here.
INSTANTIATE_TEST_SUITE_P(
    Table, BrokenContent,
    ::testing::Values(
        RuleCase{"AnimalMovedAway",
                 [](json& d) { Named(d["animals"], "id", "SikaDeer")["destination"] = "NamibianSafari"; },
                 "8 animals per destination: JapaneseForest has 7 animals"},
        RuleCase{"NoRareAnimal",
                 [](json& d) {
                     // Every Rare animal of the park is demoted, since a single one left would
                     // still satisfy the rule.
                     for (json& a : d["animals"]) {
                         if (a["destination"] == "CretaceousPark" && a["rarity"] == "Rare")
                             a["rarity"] = "Common";
                     }
                 },
                 "every destination has a Rare animal: CretaceousPark"},
        RuleCase{
            "FoodNobodyEats",
            [](json& d) { Named(d["foods"], "id", "Cookies")["destinations"].push_back("JapaneseForest"); },
            "every food sold has an eater there that needs no decoration: Cookies at JapaneseForest"},
        RuleCase{"FoodOnlyAConditionalAnimalEats",
                 [](json& d) {
                     // Cookies are now sold in Antarctica alone, and Rudolph is put on Fish, so no
                     // animal there that can come without a decoration eats them. A brace list
                     // holding one string becomes a JSON array, which is the form both fields
                     // need.
                     Named(d["foods"], "id", "Cookies")["destinations"] = {"Antarctica"};
                     Named(d["animals"], "id", "Rudolph")["foods"] = {"Fish"};
                 },
                 "every food sold has an eater there that needs no decoration: Cookies at Antarctica"},
        RuleCase{"AnimalWithNothingToEat",
                 [](json& d) { Named(d["animals"], "id", "Kappa")["foods"] = {"Steak"}; },
                 "every animal eats a food sold at its destination: Kappa"},
        RuleCase{"ConditionalAnimalWithoutDecoration",
                 [](json& d) { Named(d["animals"], "id", "TRex")["requiresCondition"] = true; },
                 "a conditional animal lives where a decoration can be placed: TRex"},
        RuleCase{
            "ParkUnlockedByAParkAnimal",
            [](json& d) { Named(d["collections"], "id", "BigBoys")["animals"].push_back("TRex"); },
            "a collection that unlocks a destination has no animal of it: BigBoys unlocks CretaceousPark"},
        RuleCase{"ParkNeverUnlocked",
                 [](json& d) {
                     // A brace list of pairs that start with strings becomes a JSON object. The
                     // reward is replaced whole because the loader refuses a key that belongs to
                     // another reward type, such as a leftover destination beside Coins.
                     Named(d["collections"], "id", "BigBoys")["reward"] = {{"type", "Coins"}, {"coins", 9}};
                 },
                 "a collection unlocks CretaceousPark"},
        RuleCase{"MissingRecord",
                 [](json& d) {
                     auto& list = d["collections"];
                     // The expected line names DeerDudes, so this case relies on that collection
                     // standing first in the file.
                     list.erase(list.begin());
                 },
                 "every identifier has a record: no collection DeerDudes"},
        RuleCase{
            "TwoDecorationsAtOnePlace",
            [](json& d) { Named(d["decorations"], "id", "ArcticPortal")["destination"] = "FijiBeaches"; },
            "one decoration per destination: ArcticPortal and SOSSymbol both decorate FijiBeaches"},
        RuleCase{"TwoAnimalsShareAPicture",
                 [](json& d) {
                     // Both animals lose their own picture, so that the emoji they now share
                     // decides what is shown. With either picture left in place the two would
                     // still differ.
                     json& walrus = Named(d["animals"], "id", "Walrus");
                     walrus.erase("picture");
                     walrus["emoji"] = Named(d["animals"], "id", "SikaDeer")["emoji"];
                     Named(d["animals"], "id", "SikaDeer").erase("picture");
                 },
                 "no two animals share a picture: SikaDeer and Walrus"},
        RuleCase{"ComposedPicturesDifferingOnlyInSpacing",
                 [](json& d) {
                     // The two pictures have the same layers, box and colour and differ only in
                     // doubled blanks, so a plain comparison of the texts would miss the match.
                     // The expected line also fixes the order of the names: Zebra, then Lion.
                     Named(d["animals"], "id", "Lion")["picture"] =
                         "emoji:🦁 @0.1,0,0.9,0.8 + emoji:👑 #FFD700";
                     Named(d["animals"], "id", "Zebra")["picture"] =
                         "emoji:🦁  @0.1,0,0.9,0.8 +  emoji:👑  #FFD700";
                 },
                 "no two animals share a picture: Zebra and Lion"},
        RuleCase{
            "CollectionNameInsideAnother",
            [](json& d) { Named(d["collections"], "id", "BigBoys")["name"] = "Big Boys and Best Birds"; },
            "collection names are distinct and none contains another"},
        RuleCase{"AnimalWithoutPhotograph",
                 [](json& d) { Named(d["photographTemplates"], "name", "Photo-TRex")["name"] = "Photo-Rex"; },
                 "every animal has a photograph template: none named with TRex"},
        RuleCase{"NoUnmetPlaceholder",
                 [](json& d) {
                     // The template is renamed rather than removed, so the list keeps its length
                     // and only the search by name comes up empty.
                     Named(d["photographTemplates"], "name", "Photo-DEFAULT")["name"] = "Photo-Unknown";
                 },
                 "a placeholder photograph exists"},
        RuleCase{"NoDestinationPlaceholder",
                 [](json& d) {
                     Named(d["photographTemplates"], "name", "Photo-Antarctica")["name"] = "Photo-Ice";
                 },
                 "every destination has a placeholder photograph: none named with Antarctica"},
        RuleCase{"PlaceholderNamingAnAnimal",
                 [](json& d) {
                     // The new name still contains FijiBeaches, so that destination keeps its
                     // placeholder and the only thing wrong is the animal's name inside it.
                     Named(d["photographTemplates"], "name", "Photo-FijiBeaches")["name"] =
                         "Photo-FijiBeaches-Dolphin";
                 },
                 "placeholder photographs name no animal: \"Photo-FijiBeaches-Dolphin\" contains Dolphin"},
        RuleCase{"NoCollectionTile",
                 [](json& d) { d["structureTemplates"][0]["name"] = "ScrapbookCollection"; },
                 "the collection tile template exists"},
        RuleCase{"VisitsNeverPay",
                 [](json& d) {
                     // One cheap food is enough for a destination, so several are raised together
                     // until the park has none that costs less than a visit pays.
                     for (const char* id : {"Leaves", "Fish", "Steak"})
                         Named(d["foods"], "id", id)["price"] = 250;
                 },
                 "every destination sells a food that costs less than a visit pays: CretaceousPark"},
        RuleCase{"FirstFoodTooDear",
                 [](json& d) {
                     // Every food is raised, as a single affordable one would keep the rule. The
                     // case relies on 301 being more than a new player can spend.
                     for (json& f : d["foods"])
                         f["price"] = 301;
                 },
                 "a new player can buy a first food"}),
    [](const auto& info) { return std::string(info.param.label); });

} // namespace
} // namespace ww
