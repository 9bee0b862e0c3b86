// Reading save files: files of the .NET serializer, older files, and streams that use the
// format's freedoms (any numbering, references either way, members in any order).

#include "nrbf_test_support.hpp"
#include "save/nrbf.hpp"
#include "save/save_data_json.hpp"

#include <functional>
#include <gtest/gtest.h>

namespace ww::nrbf {
namespace {

using namespace test;
namespace s = schema;

// The parameter is the shared middle of two fixture names: "progress" pairs
// corpus/dotnet_progress.wnd with nrbf_progress.json. A new value needs both files, since the
// helpers throw on a file they cannot open.
class ReadsDotNet : public testing::TestWithParam<const char*> {};

TEST_P(ReadsDotNet, IntoTheSameSavedGame) {
    const std::string name = GetParam();
    const SaveData save = ReadSaveData(FileBytes(SaveFixture("corpus/dotnet_" + name + ".wnd")));
    EXPECT_EQ(ToJson(save), FileJson(SaveFixture("nrbf_" + name + ".json")));
}

INSTANTIATE_TEST_SUITE_P(Saves, ReadsDotNet, testing::Values("new_game", "progress", "full_progress"));

// Members the file's class does not list keep their defaults: null for the lists, 0 for the
// encounter count. The null check on AnimalKnowledges is an ASSERT because the lines after it
// dereference the pointer.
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
    // The newer members are cut from the result before it is compared, since the expected JSON is
    // matched without them. Their defaults were checked above, so erasing them here hides nothing.
    auto got = ToJson(save);
    for (auto& k : got["AnimalKnowledges"])
        k.erase("TimesEncountered");
    for (const char* member : {"Incenses", "PromoTimers", "CollectionStatuses"})
        got.erase(member);
    EXPECT_EQ(got, expected);
}

TEST(NrbfRead, WrittenAndReadBackKeepsCapacitiesAndVersions) {
    SaveData save = ww::FromJson(FileJson(SaveFixture("nrbf_full_progress.json")));
    save.UnlockedDestinationIDs =
        std::make_shared<StringList>(std::vector<std::string>{"JapaneseForest"}, 16, 21);
    // Built by Add and RemoveAt so that the list's own bookkeeping sets the numbers checked below.
    // Five adds grow the capacity from 4 to 8, as a .NET list does, and five adds plus one removal
    // make version 6 with 4 items left.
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
    Stream st;
    std::vector<MemberInfo> members;
    if (decoyFirst) members.push_back(TextMember("Decoy")); // unknown to the game, ignored
    members.push_back(TextMember("LastDestinationID"));
    members.push_back(ListMember("UnlockedDestinationIDs", s::kString));
    // Values follow the class record in the order its members were listed, so the decoy's text, if
    // there is one, comes first, then whatever `text` writes, then the list reference. Writing
    // them in another order would give a member its neighbour's value.
    st.w.ClassRecord(1, GameClass("SaveData", members));
    if (decoyFirst) st.w.String(40, "FijiBeaches");
    text(st.w);
    st.w.Reference(3);
    // The list is a record of its own at the top level, after the root's values. Its three values
    // are the reference to its storage array, the size and the version.
    st.w.ClassRecord(3, s::ListClass(s::kString));
    st.w.Reference(4);
    st.w.Int32(1);
    st.w.Int32(1);
    // An array of length 1 must be followed by exactly one element, here the string with id 30.
    // The forward case points at this id before the record has been met.
    st.w.StringArray(4, 1);
    st.w.String(30, "FijiBeaches");
    return st.End();
}

// Inline, the member holds its own string record, 9. Forward, it names string 30, which comes
// later in the list's array. Backward, it names string 40, already written as the decoy's value,
// which is why that case alone needs the decoy.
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
    // The ids 7, -5, 12 and 13 are neither dense nor ascending, and one is negative. The unknown
    // 99 stands just before the wallet's 1234, so a reader going by position instead of by name
    // would get the wallet wrong.
    st.w.ClassRecord(
        7, GameClass("SaveData", {PrimitiveMember("IsNew", PrimitiveType::Boolean), IntMember("Unknown"),
                                  IntMember("_wallet"), GameMember("Jobs", "Job[]")}));
    st.w.Boolean(true);
    st.w.Int32(99);
    st.w.Int32(1234);
    st.w.Reference(-5); // any unique ids will do
    st.w.ClassArray(-5, 2, "Job", 2);
    // The null fills slot 0 and the reference to 12 fills slot 1, which completes the array's
    // length of 2. The Job record itself can then follow at the top level.
    st.w.Nulls(1);
    st.w.Reference(12);
    st.w.ClassRecord(12, GameClass("Job", {TextMember("JobText"), IntMember("Reward")}));
    st.w.String(13, "Find a kappa");
    st.w.Int32(50);
    auto bytes = st.End();
    // Byte 0 is the header's record type and bytes 1 to 4 are the root id, little-endian. Stream
    // wrote root 1, so changing the low byte is enough to make it 7.
    bytes[1] = 7; // the header names root 7

    const SaveData save = ReadSaveData(bytes);
    EXPECT_TRUE(save.IsNew);
    EXPECT_EQ(save._wallet, 1234);
    EXPECT_EQ(save.UnlockedDestinationIDs, nullptr);
    EXPECT_FALSE(save.LastDestinationID.has_value());
    EXPECT_EQ(save.LastLogin, DateTime{});
    ASSERT_NE(save.Jobs, nullptr);
    ASSERT_EQ(save.Jobs->size(), 2u);
    EXPECT_EQ((*save.Jobs)[0], nullptr);
    ASSERT_NE((*save.Jobs)[1], nullptr);
    EXPECT_EQ((*save.Jobs)[1]->Reward, 50);
    EXPECT_EQ((*save.Jobs)[1]->JobText, "Find a kappa");
    // The Job class in this stream lists two members, so one it leaves out stays null, just as
    // with the members missing from SaveData.
    EXPECT_EQ((*save.Jobs)[1]->TrophyAnimalIDs, nullptr);
}

TEST(NrbfRead, ALaterGamesFileWithMembersOfEveryKindMoreReadsAsTheSameGame) {
    const SaveData save = ReadSaveData(FileBytes(SaveFixture("corpus/dotnet_later_members.wnd")));
    EXPECT_EQ(ToJson(save), FileJson(SaveFixture("nrbf_progress.json")));
}

// Members a later game may add, in the forms of the format that .NET's file above happens not to
// use: each is read whole and passed over, and the members around it are read.
struct LaterMember {
    const char* name;
    MemberInfo member;
    std::function<void(RecordWriter&)> value; // the member's value
    std::function<void(RecordWriter&)> after; // the records it refers to, at the top
};

// A BinaryArray record's header, as id 5: its lengths, lower bounds (offset types only) and
// element type kind with its primitive type (for numbers and arrays of numbers).
void ArrayHeader(RecordWriter& w, BinaryArrayType type, std::vector<int32_t> lengths,
                 std::vector<int32_t> bounds, BinaryType element,
                 PrimitiveType primitive = PrimitiveType::None) {
    // The field order is fixed by the format: record type, id, array type, rank, one length per
    // dimension, lower bounds, element type, then the primitive type. The rank is taken from
    // `lengths`, so for the offset types `bounds` must have as many entries; for the others it
    // must be empty.
    w.Byte(uint8_t(RecordType::BinaryArray));
    w.Int32(5);
    w.Byte(uint8_t(type));
    w.Int32(int32_t(lengths.size()));
    for (int32_t n : lengths)
        w.Int32(n);
    for (int32_t b : bounds)
        w.Int32(b);
    w.Byte(uint8_t(element));
    if (primitive != PrimitiveType::None) w.Byte(uint8_t(primitive));
}

TEST(NrbfRead, LaterMembersInEveryFormArePassedOver) {
    const auto nothing = [](RecordWriter&) {};
    const auto refers = [](RecordWriter& w) { w.Reference(5); };
    // Declared as a plain object, the member says nothing about its value's type, so the same
    // MemberInfo serves for references to arrays and for a boxed number.
    const MemberInfo anyObject{"Later", BinaryType::Object, PrimitiveType::None, {}, 0};
    const std::vector<LaterMember> cases = {
        {"numbers in an array counted from 1", anyObject, refers,
         [](RecordWriter& w) {
             ArrayHeader(w, BinaryArrayType::SingleOffset, {2}, {1}, BinaryType::Primitive,
                         PrimitiveType::Int16);
             // Elements of a primitive array are raw, with no record around each. Written
             // little-endian, this one Int32 gives the bytes 01 00 02 00, which are the two Int16
             // values 1 and 2.
             w.Int32(0x00020001);
         }},
        {"texts in two dimensions with lower bounds", anyObject, refers,
         [](RecordWriter& w) {
             // The element count is the product of the lengths, 1 x 2 = 2, whatever the lower
             // bounds are. One string and one null fill it.
             ArrayHeader(w, BinaryArrayType::RectangularOffset, {1, 2}, {-1, 3}, BinaryType::String);
             w.String(6, "Kappa");
             w.Nulls(1);
         }},
        {"a jagged array of arrays of numbers", anyObject, refers,
         [](RecordWriter& w) {
             ArrayHeader(w, BinaryArrayType::Jagged, {3}, {}, BinaryType::PrimitiveArray,
                         PrimitiveType::Int32);
             // The outer array has three slots: a reference to array 6 and a run of two nulls.
             // Array 6 follows as its own record with id, length 1, element type and the raw value
             // 9.
             w.Reference(6);
             w.Nulls(2);
             w.Byte(uint8_t(RecordType::ArraySinglePrimitive));
             w.Int32(6);
             w.Int32(1);
             w.Byte(uint8_t(PrimitiveType::Int32));
             w.Int32(9);
         }},
        {"a decimal", PrimitiveMember("Later", PrimitiveType::Decimal),
         [](RecordWriter& w) { w.Text("-0.01"); }, nothing},
        {"a character of three UTF-8 bytes", PrimitiveMember("Later", PrimitiveType::Char),
         [](RecordWriter& w) {
             // A Char has no length in front; its first UTF-8 byte, 0xE2, tells that two more
             // follow. Taking a fixed number of bytes would throw off the members after it.
             for (uint8_t b : {0xE2, 0x82, 0xAC})
                 w.Byte(b);
         },
         nothing},
        {"a boxed number where any object may be", anyObject,
         [](RecordWriter& w) {
             w.Byte(uint8_t(RecordType::MemberPrimitiveTyped));
             // A boxed value carries its own primitive type, because the member's declared type,
             // Object, does not give one. The plain decimal case above has its type in the class
             // record and needs no such byte.
             w.Byte(uint8_t(PrimitiveType::Decimal));
             w.Text("12.5");
         },
         nothing},
    };
    for (const LaterMember& c : cases) {
        SCOPED_TRACE(c.name);
        Stream st;
        // The later member stands between two known ones. If its value were read a byte too short
        // or too long, LastDestinationID would not come out as "Antarctica".
        st.w.ClassRecord(
            1, GameClass("SaveData", {IntMember("_wallet"), c.member, TextMember("LastDestinationID")}));
        st.w.Int32(1234);
        c.value(st.w);
        st.w.String(2, "Antarctica");
        // Records that the value refers to go after the root's last member. Written any earlier,
        // they would be taken for a member's value.
        c.after(st.w);
        const std::vector<uint8_t> bytes = st.End();
        const SaveData save = ReadSaveData(bytes);
        EXPECT_EQ(save._wallet, 1234);
        EXPECT_EQ(save.LastDestinationID, "Antarctica");
    }
}

TEST(NrbfRead, ObjectsReferencedTwiceAreSharedOnce) {
    // Two knowledge records share one food list; one record stands twice in the list.
    Stream st;
    st.w.ClassRecord(1, GameClass("SaveData", {ListMember("AnimalKnowledges", s::kAnimalKnowledge)}));
    st.w.Reference(2);
    st.w.ClassRecord(2, s::ListClass(s::kAnimalKnowledge));
    st.w.Reference(3);
    // Size 3, then version 3. The array below has four slots, so its last one is spare capacity:
    // it is filled with a null and must not be counted as an item.
    st.w.Int32(3);
    st.w.Int32(3);
    st.w.ClassArray(3, 4, s::kAnimalKnowledge, 2);
    st.w.Reference(4);
    st.w.Reference(5);
    st.w.Reference(4);
    st.w.Nulls(1);
    st.w.ClassRecord(4, s::Class(s::kAnimalKnowledge));
    st.w.String(6, "Tanuki");
    st.w.Reference(8);
    st.w.Int32(2);
    // Record 5 reuses the class described by record 4 and so carries just its values, in the same
    // member order. Record 4 has to come first for this to be readable.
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
    // These compare pointers, not contents: both references to 4 must give one object, and both
    // records must hold the very same food list.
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
    st.w.String(3, text);
    st.w.ClassRecord(2, s::ListClass(s::kString));
    st.w.Reference(4);
    // The size counts "Fiji", the optional null and the shared references: 1 shared with a null
    // gives 3, and 500 without one gives 501. It serves as both list size and array length, so the
    // elements written below must add up to it.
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
    // Three slots were stored and two remain, so "Antarctica" moves from index 2 to 1.
    EXPECT_EQ(save.UnlockedDestinationIDs->Count(), 2);
    EXPECT_EQ((*save.UnlockedDestinationIDs)[0], "Fiji");
    EXPECT_EQ((*save.UnlockedDestinationIDs)[1], "Antarctica");
    ASSERT_EQ(dropped.size(), 1u);
    // The 2 in the message is the list's record id in DestinationsFile, not a position. The rfind
    // with position 0 below tests that the message begins with "offset ".
    EXPECT_NE(dropped[0].find("a null in list 2 of text was left out"), std::string::npos) << dropped[0];
    EXPECT_EQ(dropped[0].rfind("offset ", 0), 0u) << dropped[0];
    EXPECT_NO_THROW(ReadSaveData(file)) << "no one asked to be told";
}

TEST(NrbfRead, TextsTheFileSharesAreWrittenBackSharedSoTheFileKeepsItsSize) {
    // One long text used 501 times: as copies, written back it would be some twenty times larger.
    const std::string text(100, 'x');
    const auto file = DestinationsFile(text, 500, false);
    const SaveData save = ReadSaveData(file);
    ASSERT_EQ(save.UnlockedDestinationIDs->Count(), 501);
    const auto written = WriteSaveData(save);
    // A copy of the text takes 106 bytes (type, id, length byte and 100 characters) against 5 for
    // a reference, so 501 copies come to about 53,000 bytes and would break this limit.
    EXPECT_LT(written.size(), 2 * file.size()) << "as copies it would be some 50 KiB";
    const SaveData again = ReadSaveData(written);
    EXPECT_EQ(ToJson(again), ToJson(save));
    EXPECT_TRUE(WriteSaveData(again) == written) << "read and written again, the same bytes";

    // Our own files share nothing and stay as they are.
    const auto plain = DestinationsFile("Antarctica", 0, false);
    // With `shared` 0 both strings stand once and nothing refers back to them, so there is no
    // sharing to record and the pointer stays null.
    EXPECT_EQ(ReadSaveData(plain).SharedTexts, nullptr);
}

} // namespace
} // namespace ww::nrbf
