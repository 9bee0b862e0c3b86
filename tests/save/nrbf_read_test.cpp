// Reading save files: files of the .NET serializer, older files, and streams that use the
// format's freedoms (any numbering, references either way, members in any order).

#include "nrbf_test_support.hpp"
#include "save/nrbf.hpp"
#include "save/save_data_json.hpp"

#include <gtest/gtest.h>

namespace ww::nrbf {
namespace {

using namespace test;
namespace s = schema;

// Each name picks a pair of fixtures: the .wnd file under corpus/ and the JSON that holds the game
// expected from it.
class ReadsDotNet : public testing::TestWithParam<const char*> {};

TEST_P(ReadsDotNet, IntoTheSameSavedGame) {
    const std::string name = GetParam();
    const SaveData save = ReadSaveData(FileBytes(SaveFixture("corpus/dotnet_" + name + ".wnd")));
    EXPECT_EQ(ToJson(save), FileJson(SaveFixture("nrbf_" + name + ".json")));
}

INSTANTIATE_TEST_SUITE_P(Saves, ReadsDotNet, testing::Values("new_game", "progress", "full_progress"));

// A list the file has no member for stays a null pointer, and a number missing from a record reads
// as 0. Neither is an error.
TEST(NrbfRead, OlderFileLeavesNewerMembersEmpty) {
    const SaveData save = ReadSaveData(FileBytes(SaveFixture("corpus/dotnet_legacy.wnd")));
    EXPECT_EQ(save.Incenses, nullptr);
    EXPECT_EQ(save.PromoTimers, nullptr);
    EXPECT_EQ(save.CollectionStatuses, nullptr);
    ASSERT_NE(save.AnimalKnowledges, nullptr);
    ASSERT_EQ(save.AnimalKnowledges->Count(), 6);
    for (const auto& k : *save.AnimalKnowledges)
        EXPECT_EQ(k->TimesEncountered, 0) << *k->AnimalID;
    // Everything the older file has is read.
    auto expected = FileJson(SaveFixture("nrbf_legacy.json"));
    // ToJson writes the newer keys even when nothing was read for them, while the expected JSON
    // lacks them. They are erased before comparing; the checks above have already pinned their
    // values, so nothing goes untested.
    auto got = ToJson(save);
    for (auto& k : got["AnimalKnowledges"])
        k.erase("TimesEncountered");
    for (const char* member : {"Incenses", "PromoTimers", "CollectionStatuses"})
        got.erase(member);
    EXPECT_EQ(got, expected);
}

TEST(NrbfRead, WrittenAndReadBackKeepsCapacitiesAndVersions) {
    SaveData save = ww::FromJson(FileJson(SaveFixture("nrbf_full_progress.json")));
    // The two numbers are the capacity and the version. With one element, 16 and 21 can't be
    // recomputed from the contents, so they come back only if the file carries them.
    save.UnlockedDestinationIDs =
        std::make_shared<StringList>(std::vector<std::string>{"JapaneseForest"}, 16, 21);
    // Built by real calls so the counters follow from the history: five Adds take the capacity 0,
    // 4, 8 and the version to 5, then RemoveAt makes the version 6 and leaves the capacity at 8
    // with four elements.
    auto settings = std::make_shared<List<std::shared_ptr<Setting>>>();
    for (const auto& st : *save.Settings)
        settings->Add(st);
    settings->RemoveAt(4);
    save.Settings = settings;
    const SaveData back = ReadSaveData(WriteSaveData(save));
    EXPECT_EQ(ToJson(back), ToJson(save));
    EXPECT_EQ(back.UnlockedDestinationIDs->Capacity(), 16);
    EXPECT_EQ(back.UnlockedDestinationIDs->Version(), 21);
    EXPECT_EQ(back.Settings->Capacity(), 8);
    EXPECT_EQ(back.Settings->Version(), 6);
    EXPECT_EQ(back.Settings->Count(), 4);
}

// SaveData with LastDestinationID and the destinations list; `text` writes the member's value.
template <class F> std::vector<uint8_t> DestinationStream(F text, bool decoyFirst) {
    // Ids used here: 1 the root, 3 the list, 4 its array, 30 the text inside the array, 40 the
    // decoy's text. A value written by `text` must either refer to one of the last two or bring an
    // id of its own.
    Stream st;
    std::vector<MemberInfo> members;
    if (decoyFirst) members.push_back(TextMember("Decoy")); // unknown to the game, ignored
    members.push_back(TextMember("LastDestinationID"));
    members.push_back(ListMember("UnlockedDestinationIDs", s::kString));
    st.w.ClassRecord(1, GameClass("SaveData", members));
    // Values follow in the order the class named its members, so the decoy's text has to come
    // before the value that `text` writes.
    if (decoyFirst) st.w.String(40, "FijiBeaches");
    text(st.w);
    st.w.Reference(3);
    st.w.ClassRecord(3, s::ListClass(s::kString));
    // A list's values are its array, its size and its version, in that order.
    st.w.Reference(4);
    st.w.Int32(1);
    st.w.Int32(1);
    st.w.StringArray(4, 1);
    st.w.String(30, "FijiBeaches");
    return st.End();
}

// Inline gives the member its own string record 9. Forward points at 30, which comes later, inside
// the array; backward points at 40, which the decoy has already defined.
TEST(NrbfRead, StringReferencesReadTheSameForwardBackwardOrInline) {
    const auto inline_ = DestinationStream([](RecordWriter& w) { w.String(9, "FijiBeaches"); }, false);
    const auto forward = DestinationStream([](RecordWriter& w) { w.Reference(30); }, false);
    const auto backward = DestinationStream([](RecordWriter& w) { w.Reference(40); }, true);
    for (const auto* bytes : {&inline_, &forward, &backward}) {
        const SaveData save = ReadSaveData(*bytes);
        EXPECT_EQ(save.LastDestinationID, "FijiBeaches");
        ASSERT_NE(save.UnlockedDestinationIDs, nullptr);
        EXPECT_EQ(save.UnlockedDestinationIDs->Items(), std::vector<std::string>{"FijiBeaches"});
    }
}

TEST(NrbfRead, MembersGoByNameInAnyOrder) {
    Stream st;
    st.w.ClassRecord(
        7, GameClass("SaveData", {PrimitiveMember("IsNew", PrimitiveType::Boolean), IntMember("Unknown"),
                                  IntMember("_wallet"), GameMember("Jobs", "Job[]")}));
    st.w.Boolean(true);
    // The value of the unknown member still takes up four bytes here. The reader has to step over
    // it, or _wallet would read 99 instead of 1234.
    st.w.Int32(99);
    st.w.Int32(1234);
    st.w.Reference(-5); // any unique ids will do
    st.w.ClassArray(-5, 2, "Job", 2);
    // The array has two slots: a null first, then a reference to job 12, whose record follows
    // after the array.
    st.w.Nulls(1);
    st.w.Reference(12);
    // This class has only two of Job's members, so the trophy list is expected to stay null.
    st.w.ClassRecord(12, GameClass("Job", {TextMember("JobText"), IntMember("Reward")}));
    st.w.String(13, "Find a kappa");
    st.w.Int32(50);
    auto bytes = st.End();
    // The root id is a little-endian Int32 right after the record type byte. Stream wrote 1 there,
    // so changing the low byte alone makes it 7.
    bytes[1] = 7; // the header names root 7

    const SaveData save = ReadSaveData(bytes);
    EXPECT_TRUE(save.IsNew);
    EXPECT_EQ(save._wallet, 1234);
    // Members the class doesn't name keep their empty values: a null list, no text, a zero
    // DateTime.
    EXPECT_EQ(save.UnlockedDestinationIDs, nullptr);
    EXPECT_FALSE(save.LastDestinationID.has_value());
    EXPECT_EQ(save.LastLogin, DateTime{});
    ASSERT_NE(save.Jobs, nullptr);
    ASSERT_EQ(save.Jobs->size(), 2u);
    EXPECT_EQ((*save.Jobs)[0], nullptr);
    ASSERT_NE((*save.Jobs)[1], nullptr);
    EXPECT_EQ((*save.Jobs)[1]->Reward, 50);
    EXPECT_EQ((*save.Jobs)[1]->JobText, "Find a kappa");
    EXPECT_EQ((*save.Jobs)[1]->TrophyAnimalIDs, nullptr);
}

TEST(NrbfRead, ObjectsReferencedTwiceAreSharedOnce) {
    // Two knowledge records share one food list; one record stands twice in the list.
    Stream st;
    st.w.ClassRecord(1, GameClass("SaveData", {ListMember("AnimalKnowledges", s::kAnimalKnowledge)}));
    st.w.Reference(2);
    st.w.ClassRecord(2, s::ListClass(s::kAnimalKnowledge));
    st.w.Reference(3);
    st.w.Int32(3);
    st.w.Int32(3);
    // Four slots for three elements: the references 4, 5, 4 and one null to fill up. That gives a
    // count of 3 and a capacity of 4.
    st.w.ClassArray(3, 4, s::kAnimalKnowledge, 2);
    st.w.Reference(4);
    st.w.Reference(5);
    st.w.Reference(4);
    st.w.Nulls(1);
    st.w.ClassRecord(4, s::Class(s::kAnimalKnowledge));
    st.w.String(6, "Tanuki");
    st.w.Reference(8);
    st.w.Int32(2);
    // Object 5 takes its class from object 4, so only its values follow. Record 4 must therefore
    // stand earlier in the stream.
    st.w.ClassWithId(5, 4);
    st.w.String(7, "Kappa");
    st.w.Reference(8);
    st.w.Int32(1);
    st.w.ClassRecord(8, s::ListClass(s::kString));
    st.w.Reference(9);
    st.w.Int32(1);
    st.w.Int32(1);
    st.w.StringArray(9, 1);
    st.w.String(10, "Cucumber");
    const auto bytes = st.End();

    const SaveData save = ReadSaveData(bytes);
    const auto& ks = *save.AnimalKnowledges;
    ASSERT_EQ(ks.Count(), 3);
    // These compare pointers, not contents: elements 0 and 2 must be one object, and both records
    // must hold the very same food list.
    EXPECT_EQ(ks[0], ks[2]);
    EXPECT_NE(ks[0], ks[1]);
    EXPECT_EQ(ks[0]->KnownFoodIDs, ks[1]->KnownFoodIDs);
    EXPECT_EQ(ks[1]->KnownFoodIDs->Items(), std::vector<std::string>{"Cucumber"});
    EXPECT_EQ(ks.Capacity(), 4);
}

TEST(NrbfRead, BytesAfterMessageEndAreIgnored) {
    auto bytes = FileBytes(SaveFixture("corpus/dotnet_progress.wnd"));
    const auto expected = ToJson(ReadSaveData(bytes));
    bytes.insert(bytes.end(), {0xFF, 0x00, 0x13});
    EXPECT_EQ(ToJson(ReadSaveData(bytes)), expected);
}

// A list of destination names: "Fiji", a null, then `shared` references to one text, each
// written after the string record they share.
std::vector<uint8_t> DestinationsFile(const std::string& text, int shared, bool withNull) {
    Stream st;
    st.w.ClassRecord(1, GameClass("SaveData", {ListMember("UnlockedDestinationIDs", s::kString),
                                               TextMember("LastDestinationID")}));
    st.w.Reference(2);
    // The shared text is defined here, as the value of LastDestinationID. The array comes later,
    // so its references to 3 all point backward.
    st.w.String(3, text);
    st.w.ClassRecord(2, s::ListClass(s::kString));
    st.w.Reference(4);
    // "Fiji" is the 1. With one shared text and a null the size is 3; with 500 and no null it is
    // 501.
    const int size = shared + 1 + (withNull ? 1 : 0);
    st.w.Int32(size);
    st.w.Int32(0);
    st.w.StringArray(4, size);
    st.w.String(5, "Fiji");
    if (withNull) st.w.Nulls(1);
    for (int i = 0; i < shared; ++i)
        st.w.Reference(3);
    return st.End();
}

TEST(NrbfRead, ANullInAListOfTextIsLeftOutAndSaid) {
    const auto file = DestinationsFile("Antarctica", 1, true);
    std::vector<std::string> dropped;
    const SaveData save = ReadSaveData(file, &dropped);
    ASSERT_NE(save.UnlockedDestinationIDs, nullptr);
    EXPECT_EQ(save.UnlockedDestinationIDs->Count(), 2);
    EXPECT_EQ((*save.UnlockedDestinationIDs)[0], "Fiji");
    EXPECT_EQ((*save.UnlockedDestinationIDs)[1], "Antarctica");
    ASSERT_EQ(dropped.size(), 1u);
    // The 2 is the object id of the list record, not an index and not the id 4 of its array.
    EXPECT_NE(dropped[0].find("a null in list 2 of text was left out"), std::string::npos) << dropped[0];
    // Searching backward from position 0 can match only at the start, so this checks that the
    // message begins with the offset.
    EXPECT_EQ(dropped[0].rfind("offset ", 0), 0u) << dropped[0];
    EXPECT_NO_THROW(ReadSaveData(file)) << "no one asked to be told";
}

TEST(NrbfRead, TextsTheFileSharesAreWrittenBackSharedSoTheFileKeepsItsSize) {
    // One long text used 501 times: as copies, written back it would be some twenty times larger.
    const std::string text(100, 'x');
    // The 500 list elements and LastDestinationID make the 501 uses. A reference takes 5 bytes,
    // about 2.5 KB in all; a string record of this text takes 106, about 53 KB.
    const auto file = DestinationsFile(text, 500, false);
    const SaveData save = ReadSaveData(file);
    ASSERT_EQ(save.UnlockedDestinationIDs->Count(), 501);
    const auto written = WriteSaveData(save);
    EXPECT_LT(written.size(), 2 * file.size()) << "as copies it would be some 50 KiB";
    // A second round shows that the sharing is itself read back from what was written, not only
    // kept from the hand-made file.
    const SaveData again = ReadSaveData(written);
    EXPECT_EQ(ToJson(again), ToJson(save));
    EXPECT_TRUE(WriteSaveData(again) == written) << "read and written again, the same bytes";

    // Our own files share nothing and stay as they are.
    const auto plain = DestinationsFile("Antarctica", 0, false);
    EXPECT_EQ(ReadSaveData(plain).SharedTexts, nullptr);
}

} // namespace
} // namespace ww::nrbf
