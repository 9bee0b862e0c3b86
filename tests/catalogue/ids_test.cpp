/*
 * Pins down how identifiers turn into text and back. ConvertToID is the lenient direction: it
 * takes names, decimal numbers and comma lists, and gives Null for whatever it cannot read.
 * FromExactName takes nothing but a bare name. The remaining tests guard the names and numbers
 * themselves, because other data refers to identifiers by them, and a table covers the display
 * text of rarities.
 */
#include "catalogue/ids.hpp"

#include <gtest/gtest.h>

namespace ww {
namespace {

// A text and the identifier it must give. The optional keeps a missing text apart from an empty
// one, although both convert to Null; failure messages write the missing one as <missing>.
struct ConvertCase {
    std::optional<std::string_view> text;
    DestinationID expected;
    friend void PrintTo(const ConvertCase& c, std::ostream* out) {
        *out << "\"" << c.text.value_or("<missing>") << "\" -> " << c.expected;
    }
};

class DestinationConversion : public ::testing::TestWithParam<ConvertCase> {};

TEST_P(DestinationConversion, FollowsTheTextRules) {
    EXPECT_EQ(ConvertToID<DestinationID>(GetParam().text), GetParam().expected)
        << "text: \"" << GetParam().text.value_or("<missing>") << "\"";
}

// The comma form combines values bit by bit: JapaneseForest is 1 and NamibianSafari is 2, so
// together they give 3, which is Antarctica. A repeated name changes nothing, since x | x is x.
// The lowest 32-bit value is written as -2147483647 - 1 because 2147483648 does not fit an int, so
// its negation would not be an int either.
INSTANTIATE_TEST_SUITE_P(
    Table, DestinationConversion,
    ::testing::Values(
        // exact names, with blanks around them
        ConvertCase{"JapaneseForest", DestinationID::JapaneseForest},
        ConvertCase{"  JapaneseForest\t", DestinationID::JapaneseForest},
        ConvertCase{"\nCretaceousPark \r\n", DestinationID::CretaceousPark},
        // names are case-sensitive and never partial
        ConvertCase{"japaneseforest", DestinationID::Null},
        ConvertCase{"JAPANESEFOREST", DestinationID::Null},
        ConvertCase{"Japanese Forest", DestinationID::Null}, ConvertCase{"Japanese", DestinationID::Null},
        // missing and blank texts
        ConvertCase{std::nullopt, DestinationID::Null}, ConvertCase{"", DestinationID::Null},
        ConvertCase{"   ", DestinationID::Null},
        // the number form, named or not, within 32 bits
        ConvertCase{"3", DestinationID::Antarctica}, ConvertCase{" +3 ", DestinationID::Antarctica},
        ConvertCase{"0003", DestinationID::Antarctica}, ConvertCase{"42", static_cast<DestinationID>(42)},
        ConvertCase{"-7", static_cast<DestinationID>(-7)},
        ConvertCase{"2147483647", static_cast<DestinationID>(2147483647)},
        ConvertCase{"-2147483648", static_cast<DestinationID>(-2147483647 - 1)},
        ConvertCase{"2147483648", DestinationID::Null},
        ConvertCase{"99999999999999999999999", DestinationID::Null},
        // a text that starts like a number but is not one
        ConvertCase{"3x", DestinationID::Null}, ConvertCase{"-", DestinationID::Null},
        ConvertCase{"+ 3", DestinationID::Null}, ConvertCase{"1.5", DestinationID::Null},
        // the comma form ORs the pieces; one unknown piece spoils it all
        ConvertCase{"JapaneseForest,NamibianSafari", DestinationID::Antarctica},
        ConvertCase{" NamibianSafari , Antarctica ", static_cast<DestinationID>(2 | 3)},
        ConvertCase{"FijiBeaches,FijiBeaches", DestinationID::FijiBeaches},
        ConvertCase{"FijiBeaches,Atlantis", DestinationID::Null},
        ConvertCase{"FijiBeaches,", DestinationID::Null}, ConvertCase{",FijiBeaches", DestinationID::Null}));

// Every named value must survive the trip through its text. An enumerator whose name is missing or
// misspelt in one direction shows up here.
TEST(Identifiers, EveryNameConvertsBackToItsValue) {
    for (AnimalID id : AllIDs<AnimalID>())
        EXPECT_EQ(ConvertToID<AnimalID>(ToString(id)), id);
    for (FoodID id : AllIDs<FoodID>())
        EXPECT_EQ(ConvertToID<FoodID>(ToString(id)), id);
    for (DecorationID id : AllIDs<DecorationID>())
        EXPECT_EQ(ConvertToID<DecorationID>(ToString(id)), id);
    for (CollectionID id : AllIDs<CollectionID>())
        EXPECT_EQ(ConvertToID<CollectionID>(ToString(id)), id);
    for (SettingID id : AllIDs<SettingID>())
        EXPECT_EQ(ConvertToID<SettingID>(ToString(id)), id);
}

// Save files and scene names hold these names and numbers; a renumbering would corrupt old saves.
TEST(Identifiers, KeepTheirNamesAndNumbers) {
    EXPECT_EQ(ToString(static_cast<AnimalID>(5)), "RC_Crane");
    EXPECT_EQ(ToString(static_cast<AnimalID>(36)), "TRex");
    EXPECT_EQ(ToString(static_cast<AnimalID>(37)), "Brachiosaur");
    EXPECT_EQ(ToString(static_cast<AnimalID>(40)), "Dilophosaurus");
    // Dilophosaurus is number 40 and there are forty identifiers, so a new animal has to change
    // this count, and also the test below that uses 41 as a number without a name.
    EXPECT_EQ(AllIDs<AnimalID>().size(), 40u);
    EXPECT_EQ(ToString(static_cast<DecorationID>(4)), "SOSSymbol");
    EXPECT_EQ(ToString(static_cast<FoodID>(8)), "Steak");
    EXPECT_EQ(ToString(static_cast<CollectionID>(5)), "RadReptiles");
    EXPECT_EQ(ToString(static_cast<PromoType>(4)), "FreeCoins");
    EXPECT_EQ(ToString(static_cast<IncenseType>(2)), "Sweet");
    EXPECT_EQ(ToString(static_cast<SettingID>(5)), "DisableAnimations");
    EXPECT_EQ(ToString(static_cast<CollectionRewardType>(3)), "Area");
    EXPECT_EQ(ToString(DestinationID::Null), "Null");
}

// Photographs, gallery sections and collection tiles are found by a name that contains an identifier's
// name; that is only unambiguous while no name holds another one of its enumeration.
template <Identifier E> void ExpectNoNameInsideAnother() {
    // Containment works one way only, so each pair is tried in both orders: "Rex" does not contain
    // "TRex", but "TRex" contains "Rex". Equal identifiers are skipped because a name always
    // contains itself.
    for (E a : AllIDs<E>()) {
        for (E b : AllIDs<E>()) {
            if (a == b) continue;
            EXPECT_EQ(ToString(a).find(ToString(b)), std::string::npos) << a << " contains " << b;
        }
    }
}

TEST(Identifiers, NoNameContainsAnotherOfItsKind) {
    ExpectNoNameInsideAnother<AnimalID>();
    ExpectNoNameInsideAnother<DestinationID>();
    ExpectNoNameInsideAnother<CollectionID>();
}

TEST(Identifiers, UnnamedNumbersAreWrittenInDecimal) {
    EXPECT_EQ(ToString(static_cast<DestinationID>(9)), "9");
    // 41 is the first number after the last animal. Once an animal takes it, ToString gives that
    // name and this line fails.
    EXPECT_EQ(ToString(static_cast<AnimalID>(41)), "41");
    EXPECT_EQ(ToString(static_cast<Rarity>(-1)), "-1");
    // and read back as the same number
    EXPECT_EQ(ConvertToID<DestinationID>(ToString(static_cast<DestinationID>(9))),
              static_cast<DestinationID>(9));
}

// The same texts fare differently in ConvertToID, where "8" is Steak and blanks around a name are
// ignored. Here they give nullopt, which also keeps "no such name" apart from an identifier whose
// value is Null.
TEST(Identifiers, ExactNameLookupHasNoLeniency) {
    EXPECT_EQ(FromExactName<FoodID>("Steak"), FoodID::Steak);
    EXPECT_EQ(FromExactName<FoodID>(" Steak"), std::nullopt);
    EXPECT_EQ(FromExactName<FoodID>("8"), std::nullopt);
    EXPECT_EQ(FromExactName<FoodID>("Fish,Steak"), std::nullopt);
}

TEST(RarityDisplayText, NamesEachRarityAndUnknownOtherwise) {
    // The last two rows are numbers that name no rarity, one above the named values and one below
    // them. They must give "Unknown" like Null does, without reaching outside any table of names.
    const std::pair<Rarity, std::string> cases[] = {{Rarity::Common, "Common"},
                                                    {Rarity::Uncommon, "Uncommon"},
                                                    {Rarity::Rare, "Rare"},
                                                    {Rarity::UltraRare, "Ultra Rare"},
                                                    {Rarity::Null, "Unknown"},
                                                    {static_cast<Rarity>(5), "Unknown"},
                                                    {static_cast<Rarity>(-1), "Unknown"}};
    for (const auto& [rarity, text] : cases)
        EXPECT_EQ(RarityExtension::GetDisplayText(rarity), text) << rarity;
}

} // namespace
} // namespace ww
