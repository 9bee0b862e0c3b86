/*
 * Checks the catalogue loader from both sides: what it reads from a small valid document, and how
 * it refuses a damaged one. The table-driven cases each make one change to a fresh copy of that
 * document and pass it to the overload taking parsed JSON and a file name, while the file tests go
 * through the overload taking a path. A refusal is expected as a ContentError carrying the file,
 * the place and the reason.
 */
#include "catalogue/catalogue_loader.hpp"

#include <fstream>
#include <gtest/gtest.h>

namespace ww {
namespace {

using nlohmann::json;

const std::filesystem::path kSmall = std::filesystem::path(WW_TEST_DATA_DIR) / "catalogue" / "small.json";

// Parses the file anew on each call, so a test can damage its copy without touching another
// test's. A missing or invalid file makes the parse throw.
json SmallDocument() {
    std::ifstream in(kSmall);
    return json::parse(in);
}

TEST(CatalogueLoader, ReadsEveryRecordInFileOrder) {
    const DataAggregator data = LoadCatalogue(kSmall);

    // ASSERT rather than EXPECT: with the wrong size the test ends here instead of indexing past
    // the end of the list.
    ASSERT_EQ(data.Destinations.size(), 2u);
    EXPECT_EQ(data.Destinations[1].DestinationID(), DestinationID::Antarctica);
    EXPECT_EQ(data.Destinations[0].DisplayName(), "Japanese Forest");

    ASSERT_EQ(data.Animals.size(), 2u);
    const Animal& kitsune = data.Animals[1];
    EXPECT_EQ(kitsune.ID(), AnimalID::Kitsune);
    EXPECT_EQ(kitsune.DestinationID(), DestinationID::JapaneseForest);
    // The vectors compare element by element, so the order of the foods counts too. The outer
    // parentheses keep the comma inside the braces from splitting the macro's arguments.
    EXPECT_EQ(kitsune.Foods(), (std::vector<FoodID>{FoodID::Cucumber, FoodID::Berries}));
    EXPECT_EQ(kitsune.Rarity(), Rarity::UltraRare);
    EXPECT_TRUE(kitsune.RequiresCondition());
    EXPECT_EQ(kitsune.Emoji(), "");
    EXPECT_EQ(data.Animals[0].Emoji(), "🐸");
    EXPECT_EQ(data.Animals[0].Description(), "Loves cucumbers.");

    ASSERT_EQ(data.Foods.size(), 2u);
    EXPECT_EQ(data.Foods[1].Price(), 100);
    EXPECT_EQ(data.Foods[1].AvailableDestinations(),
              (std::vector<DestinationID>{DestinationID::JapaneseForest, DestinationID::Antarctica}));

    ASSERT_EQ(data.Decorations.size(), 1u);
    EXPECT_EQ(data.Decorations[0].Price(), 2000);
    EXPECT_EQ(data.Decorations[0].DestinationID(), DestinationID::JapaneseForest);

    ASSERT_EQ(data.Collections.size(), 3u);
    EXPECT_EQ(data.Collections[0].CollectionRewardType(), CollectionRewardType::Coins);
    EXPECT_EQ(data.Collections[0].Coins(), 750);
    EXPECT_EQ(data.Collections[1].IncenseType(), IncenseType::Sweet);
    EXPECT_TRUE(data.Collections[1].AnimalIDs().empty());
    EXPECT_EQ(data.Collections[2].CollectionRewardType(), CollectionRewardType::Area);
    EXPECT_EQ(data.Collections[2].DestinationID(), DestinationID::Antarctica);
    // An Area reward carries a destination and no coins, so the amount reads as 0.
    EXPECT_EQ(data.Collections[2].Coins(), 0);

    ASSERT_EQ(data.PhotographTemplates.size(), 1u);
    EXPECT_EQ(data.PhotographTemplates[0]["image"]["color"], "#336633");
    ASSERT_EQ(data.StructureTemplates.size(), 1u);
    EXPECT_EQ(data.StructureTemplates[0]["name"], "ScrapbookCollectionGeneric");
}

// One row of the table: a single change to the valid document and the complaint it must cause. The
// file name and `where` must match exactly, `reason` only as a part of the text.
struct BrokenCase {
    const char* label;
    const char* pointer; // JSON pointer into the small document
    json value;          // what to put there; null removes it
    const char* where;
    const char* reason;
    // GoogleTest finds this by argument-dependent lookup and prints the label for a failing case
    // instead of the struct's raw contents.
    friend void PrintTo(const BrokenCase& c, std::ostream* out) { *out << c.label; }
};

class BrokenCatalogue : public ::testing::TestWithParam<BrokenCase> {};

TEST_P(BrokenCatalogue, IsRefusedNamingTheEntryAndWhy) {
    const BrokenCase& c = GetParam();
    json doc = SmallDocument();
    const json::json_pointer at(c.pointer);
    if (c.value.is_null()) {
        // Splits the pointer into the enclosing object and the key: "/animals/0/rarity" erases
        // "rarity" from "/animals/0", and "/collections" erases from the document itself. The last
        // part must be a key of an object, since erasing by name does not work on an array.
        doc.at(at.parent_pointer()).erase(at.back());
    } else {
        // Creates the key when it is absent, which is how "/foods/0/cost" brings in a key the
        // loader does not know.
        doc[at] = c.value;
    }
    try {
        LoadCatalogue(doc, "content/catalogue.json");
        // Reached only if the loader accepted the damaged document. An exception of another type
        // passes the catch below and fails the test as well.
        FAIL() << "accepted: " << c.label;
    } catch (const ContentError& e) {
        EXPECT_EQ(e.file(), "content/catalogue.json");
        EXPECT_EQ(e.where(), c.where);
        EXPECT_NE(e.reason().find(c.reason), std::string::npos) << e.reason();
        const std::string message = e.what();
        // The full message must name file and place by itself, for callers that print only what().
        EXPECT_NE(message.find("content/catalogue.json"), std::string::npos) << message;
        EXPECT_NE(message.find(c.where), std::string::npos) << message;
    }
}

// A missing or unknown key is reported at the object around it, such as animals[0], and a bad
// value at its own field, such as animals[0].rarity. A duplicate is reported at its second
// occurrence. The price 2147483648 is one more than the largest signed 32-bit number, 2147483647.
INSTANTIATE_TEST_SUITE_P(
    Table, BrokenCatalogue,
    ::testing::Values(
        BrokenCase{"unknown food", "/animals/1/foods/1", "Berry", "animals[1].foods[1]",
                   "unknown food identifier \"Berry\""},
        BrokenCase{"lower-case name", "/animals/0/id", "kappa", "animals[0].id", "unknown animal identifier"},
        BrokenCase{"number form", "/foods/0/id", "1", "foods[0].id", "unknown food identifier \"1\""},
        BrokenCase{"Null names nothing", "/destinations/0/id", "Null", "destinations[0].id",
                   "unknown destination identifier \"Null\""},
        BrokenCase{"rarity Null", "/animals/0/rarity", "Null", "animals[0].rarity", "unknown rarity"},
        BrokenCase{"duplicate record", "/animals/1/id", "Kappa", "animals[1].id",
                   "duplicate animal identifier \"Kappa\" (first at animals[0])"},
        BrokenCase{"duplicate in a list", "/foods/1/destinations/1", "JapaneseForest",
                   "foods[1].destinations[1]", "duplicate destination identifier"},
        BrokenCase{"missing key", "/animals/0/rarity", nullptr, "animals[0]", "missing key \"rarity\""},
        BrokenCase{"missing list", "/collections", nullptr, "top level", "missing key \"collections\""},
        BrokenCase{"unknown key", "/foods/0/cost", 5, "foods[0]", "unknown key \"cost\""},
        BrokenCase{"wrong type", "/foods/0/price", "cheap", "foods[0].price", "expected a whole number"},
        BrokenCase{"fractional price", "/foods/0/price", 1.5, "foods[0].price", "expected a whole number"},
        BrokenCase{"negative price", "/decorations/0/price", -1, "decorations[0].price",
                   "must not be negative"},
        BrokenCase{"price beyond 32 bits", "/foods/0/price", 2147483648LL, "foods[0].price", "too large"},
        BrokenCase{"flag as text", "/animals/0/requiresCondition", "no", "animals[0].requiresCondition",
                   "expected true or false"},
        BrokenCase{"list as text", "/animals/0/foods", "Cucumber", "animals[0].foods", "expected an array"},
        BrokenCase{"record not an object", "/destinations/1", 3, "destinations[1]", "expected an object"},
        BrokenCase{"reward of another kind", "/collections/0/reward/incense", "Sweet",
                   "collections[0].reward", "\"incense\" does not belong to a Coins reward"},
        BrokenCase{"reward without its value", "/collections/2/reward/destination", nullptr,
                   "collections[2].reward", "missing key \"destination\""},
        BrokenCase{"unknown reward type", "/collections/1/reward/type", "Hugs", "collections[1].reward.type",
                   "unknown reward type identifier"},
        BrokenCase{"unknown incense", "/collections/1/reward/incense", "Spicy",
                   "collections[1].reward.incense", "unknown incense identifier"},
        BrokenCase{"picture with an unknown word", "/animals/0/picture", "emoji:🐸 big", "animals[0].picture",
                   "unknown word \"big\""},
        BrokenCase{"picture layer of no kind", "/animals/0/picture", "emoji:🐸 + 🍵", "animals[0].picture",
                   "none of emoji:, art: and shape:"},
        BrokenCase{"picture file name not plain", "/animals/0/picture", "art:Big_Frog", "animals[0].picture",
                   "not art:<name>"},
        BrokenCase{"picture box turned over", "/animals/0/picture", "emoji:🐸 @0.9,0,0.1,1",
                   "animals[0].picture", "x0 < x1"},
        BrokenCase{"template without name", "/photographTemplates/0/name", nullptr, "photographTemplates[0]",
                   "missing key \"name\""},
        BrokenCase{"template name not text", "/structureTemplates/0/name", 7, "structureTemplates[0].name",
                   "expected a string"}),
    [](const auto& info) {
        // GoogleTest allows only letters, digits and underscores here, so "lower-case name"
        // becomes "lower_case_name". Names must stay unique within the suite, so two labels may
        // not differ in punctuation alone.
        std::string name = info.param.label;
        for (char& ch : name) {
            // The cast is needed because std::isalnum is undefined for negative values, which a
            // plain char can hold.
            if (!std::isalnum(static_cast<unsigned char>(ch))) ch = '_';
        }
        return name;
    });

// Damages one animal in three ways and expects the complaint about its id. The JSON library keeps
// object keys sorted, with "foods" before "id", so a loader that merely walked the object's keys
// would meet the bad food first.
TEST(CatalogueLoader, ReportsTheFirstBadFieldInFileOrder) {
    json doc = SmallDocument();
    doc["animals"][0]["id"] = "Nessie";
    doc["animals"][0].erase("rarity");
    doc["animals"][0]["foods"] = {"Pizza"};
    try {
        LoadCatalogue(doc, "catalogue.json");
        FAIL() << "accepted";
    } catch (const ContentError& e) {
        EXPECT_EQ(e.where(), "animals[0].id");
    }
}

class CatalogueFile : public ::testing::Test {
protected:
    // The temporary stream is closed at the end of its statement, so the text is on disk before
    // the path is returned. Binary mode keeps the line breaks as written. The name is fixed, so a
    // second call overwrites the first file.
    std::filesystem::path Write(const std::string& text) {
        const auto path = std::filesystem::path(::testing::TempDir()) / "broken_catalogue.json";
        std::ofstream(path, std::ios::binary) << text;
        return path;
    }
};

TEST_F(CatalogueFile, ThatDoesNotParseIsRefusedWithItsName) {
    // The doubled comma stands on the third line of the text, which is the line the error must
    // name.
    const auto path = Write("{\n  \"animals\": [\n    {\"id\": \"Kappa\",,}\n  ]\n}\n");
    try {
        LoadCatalogue(path);
        FAIL() << "accepted";
    } catch (const ContentError& e) {
        EXPECT_EQ(e.file(), path.string());
        EXPECT_NE(e.reason().find("not valid JSON"), std::string::npos) << e.reason();
        // Searching from position 0 only makes this a "starts with" test, leaving open what
        // follows the line number.
        EXPECT_EQ(e.where().rfind("line 3", 0), 0u) << e.where();
    }
}

TEST_F(CatalogueFile, ThatIsMissingIsRefusedWithItsName) {
    // Nothing in these tests creates a file of this name, so opening it has to fail.
    const auto path = std::filesystem::path(::testing::TempDir()) / "no_such_catalogue.json";
    try {
        LoadCatalogue(path);
        FAIL() << "accepted";
    } catch (const ContentError& e) {
        // The path overload must report the very path it was given, since there is no separate
        // name to show.
        EXPECT_EQ(e.file(), path.string());
        EXPECT_NE(e.reason().find("cannot open"), std::string::npos) << e.reason();
    }
}

} // namespace
} // namespace ww
