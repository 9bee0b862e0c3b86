// The records our writer lays down, checked byte by byte where the game's layout is fixed.

#include "nrbf_test_support.hpp"
#include "save/nrbf.hpp"
#include "save/nrbf_save_schema.hpp"
#include "save/save_data_json.hpp"

#include <gtest/gtest.h>

namespace ww::nrbf {
namespace {

using namespace test;

// Writes saves through WriteSaveData and inspects the result in two ways: against whole files from
// .NET, and field by field. For the latter, ReadGraph parses the bytes back into objects and
// values that keep their file offsets, and the tests use those offsets to look up the raw record
// bytes. Most tests start from a JSON fixture loaded by this helper and change the member under
// study before writing.
SaveData FromFixture(const std::string& name) {
    return ww::FromJson(FileJson(SaveFixture(name)));
}

// Files written by the .NET serializer from the same JSON: ours must be the same bytes.
class MatchesDotNet : public testing::TestWithParam<const char*> {};

// Finds the first differing offset by hand, so that a failure points at a place in the file.
TEST_P(MatchesDotNet, ByteForByte) {
    const std::string name = GetParam();
    const auto ours = WriteSaveData(FromFixture("nrbf_" + name + ".json"));
    const auto theirs = FileBytes(SaveFixture("corpus/dotnet_" + name + ".wnd"));
    std::size_t at = 0;
    while (at < ours.size() && at < theirs.size() && ours[at] == theirs[at])
        ++at;
    EXPECT_EQ(ours.size(), theirs.size());
    // The loop stops at the shorter length if one file is a prefix of the other, and then only the
    // size check above fails.
    EXPECT_EQ(at, std::min(ours.size(), theirs.size())) << "first difference at offset " << at;
}

// Each name completes two paths: "progress" stands for nrbf_progress.json and
// corpus/dotnet_progress.wnd.
INSTANTIATE_TEST_SUITE_P(Saves, MatchesDotNet, testing::Values("new_game", "progress", "full_progress"));

// One counter numbers everything: each lookup of an object advances it, except a repeat of
// the object looked up just before.
TEST(NrbfLayout, SharedObjectsAreNumberedAsDotNetNumbersThem) {
    const auto ours = WriteSaveData(SharedObjects());
    EXPECT_TRUE(ours == FileBytes(SaveFixture("corpus/dotnet_shared_objects.wnd")));
    const Graph g = ReadGraph(ours);
    // Lists the id each slot refers to, with 0 for a slot that is not a reference.
    const auto ids = [](const Object& array) {
        std::vector<int32_t> v;
        for (const Value& e : array.values)
            v.push_back(e.kind == Value::Kind::Reference ? e.Id() : 0);
        return v;
    };
    // The empty slot is no lookup, so the job after it still counts as a repeat of 9 and takes no
    // number.
    EXPECT_EQ(ids(RootMember(g, "Jobs")), (std::vector<int32_t>{9, 9, 0, 9}));
    EXPECT_EQ(Items(g, RootMember(g, "Settings")).id, 10); // the repeats took no number
    // The second 11 is an immediate repeat and free, and the tanuki takes 12. The return to the
    // kappa writes 11 again but uses up 13.
    EXPECT_EQ(ids(Items(g, RootMember(g, "AnimalKnowledges"))), (std::vector<int32_t>{11, 11, 12, 11}));
    // The last kappa was looked up again after the tanuki, so 13 is skipped.
    EXPECT_EQ(MemberOf(g, Deref(g, RootMember(g, "Jobs").values[0]), "TrophyAnimalIDs").Id(), 14);
}

TEST(NrbfLayout, OpensWithHeaderAndGameLibrary) {
    const auto bytes = WriteSaveData(FromFixture("nrbf_new_game.json"));
    // Record type 0, root id 1, header id -1, version 1 and 0, each number a little-endian Int32;
    // then record type 12, the library, with id 2.
    const std::vector<uint8_t> header = {0, 1, 0, 0, 0, 0xFF, 0xFF, 0xFF, 0xFF, 1, 0,
                                         0, 0, 0, 0, 0, 0,    12,   2,    0,    0, 0};
    // Fatal on failure, because the iterators below would otherwise run past the end.
    ASSERT_GT(bytes.size(), header.size() + 1 + schema::kGameLibrary.size());
    EXPECT_EQ(std::vector<uint8_t>(bytes.begin(), bytes.begin() + long(header.size())), header);
    // The length fits one byte only while the library name is shorter than 128 bytes.
    EXPECT_EQ(bytes[header.size()], schema::kGameLibrary.size());
    EXPECT_EQ(std::string(bytes.begin() + long(header.size()) + 1,
                          bytes.begin() + long(header.size() + 1 + schema::kGameLibrary.size())),
              schema::kGameLibrary);
    EXPECT_EQ(bytes.back(), uint8_t(RecordType::MessageEnd));
    const Graph g = ReadGraph(bytes);
    EXPECT_EQ(Root(g).id, 1);
    EXPECT_EQ(g.ClassOf(Root(g)).name, "SaveData");
}

TEST(NrbfLayout, NeverFilledListsShareOneEmptyArray) {
    SaveData save = FromFixture("nrbf_new_game.json");
    // Two separate lists that never held anything, one in the root and one in a job, to show that
    // they share storage across objects.
    save.UnlockedDestinationIDs = std::make_shared<StringList>();
    (*save.Jobs)[1]->TrophyAnimalIDs = std::make_shared<StringList>();
    // A list that held an element and was emptied keeps its own storage.
    auto emptied = std::make_shared<StringList>(StringList{"Tanuki"});
    // Clear() drops the element but keeps the capacity, so this list no longer counts as never
    // filled.
    emptied->Clear();
    (*save.Jobs)[2]->TrophyAnimalIDs = emptied;
    const auto bytes = WriteSaveData(save);
    const Graph g = ReadGraph(bytes);

    const Object& incenses = RootMember(g, "Incenses");
    // The list is an object of its own, and only the array behind it is shared.
    EXPECT_EQ(incenses.kind, Object::Kind::Class);
    EXPECT_EQ(MemberOf(g, incenses, "_size").AsInt32(), 0);
    EXPECT_EQ(Items(g, incenses).kind, Object::Kind::ClassArray);
    EXPECT_EQ(Items(g, incenses).length, 0u);
    // Each element class has its own empty array.
    EXPECT_NE(Items(g, incenses).id, Items(g, RootMember(g, "PromoTimers")).id);

    const Object& jobs = RootMember(g, "Jobs");
    const Object& destinations = Items(g, RootMember(g, "UnlockedDestinationIDs"));
    const Object& trophies = Items(g, Deref(g, MemberOf(g, Deref(g, jobs.values[1]), "TrophyAnimalIDs")));
    EXPECT_EQ(destinations.kind, Object::Kind::StringArray);
    EXPECT_EQ(destinations.length, 0u);
    // Equal ids mean that both lists refer to one array record in the file.
    EXPECT_EQ(destinations.id, trophies.id);

    const Object& own = Items(g, Deref(g, MemberOf(g, Deref(g, jobs.values[2]), "TrophyAnimalIDs")));
    EXPECT_NE(own.id, destinations.id);
    EXPECT_EQ(own.length, 4u);
    // Four slots but a single value, since `values` has one entry per record and one run covers
    // them all.
    ASSERT_EQ(own.values.size(), 1u);
    EXPECT_EQ(bytes[own.values[0].offset], uint8_t(RecordType::ObjectNullMultiple256));
    EXPECT_EQ(bytes[own.values[0].offset + 1], 4);
}

TEST(NrbfLayout, EmptyJobSlotsAreSingleNulls) {
    const auto bytes = WriteSaveData(FromFixture("nrbf_progress.json")); // slots 2 and 4 empty
    const Graph g = ReadGraph(bytes);
    const Object& jobs = RootMember(g, "Jobs");
    EXPECT_EQ(jobs.kind, Object::Kind::ClassArray);
    EXPECT_EQ(jobs.text, "Job");
    // Four entries for four slots show that no null was merged into a run; it also guards the
    // indexing below.
    ASSERT_EQ(jobs.values.size(), 4u);
    const RecordType expected[] = {RecordType::MemberReference, RecordType::ObjectNull,
                                   RecordType::MemberReference, RecordType::ObjectNull};
    for (std::size_t i = 0; i < 4; ++i)
        EXPECT_EQ(bytes[jobs.values[i].offset], uint8_t(expected[i])) << "slot " << i;
}

TEST(NrbfLayout, SpareCapacityIsOneNullRunAfterTheElements) {
    const auto bytes = WriteSaveData(FromFixture("nrbf_new_game.json"));
    const Graph g = ReadGraph(bytes);
    const Object& settings = RootMember(g, "Settings");
    ASSERT_EQ(MemberOf(g, settings, "_size").AsInt32(), 5);
    const Object& items = Items(g, settings);
    EXPECT_EQ(items.length, 5u); // read from JSON: capacity is the count
    SaveData save = FromFixture("nrbf_new_game.json");
    // Capacity grows 4, then 8 when the fifth setting is added, which leaves three spare slots.
    auto added = std::make_shared<List<std::shared_ptr<Setting>>>();
    for (const auto& s : *save.Settings)
        added->Add(s); // as the game builds it: capacity 8
    save.Settings = added;
    const auto grown = WriteSaveData(save);
    const Graph h = ReadGraph(grown);
    const Object& eight = Items(h, RootMember(h, "Settings"));
    EXPECT_EQ(eight.length, 8u);
    // Five references and one run of 3 nulls.
    ASSERT_EQ(eight.values.size(), 6u);
    for (std::size_t i = 0; i < 5; ++i)
        EXPECT_EQ(grown[eight.values[i].offset], uint8_t(RecordType::MemberReference));
    EXPECT_EQ(grown[eight.values[5].offset], uint8_t(RecordType::ObjectNullMultiple256));
    EXPECT_EQ(grown[eight.values[5].offset + 1], 3);
}

TEST(NrbfLayout, NullRunsTakeTheShortestRecord) {
    struct Case {
        int32_t nulls;
        std::vector<uint8_t> record;
    };
    // The cases sit on either side of each change: 1 is a bare record, 2 to 255 carry a one-byte
    // count, and from 256 the count is a little-endian Int32. 70000 is 0x11170, hence 70 11 01 00.
    const Case cases[] = {
        {1, {10}},
        {2, {13, 2}},
        {255, {13, 255}},
        {256, {14, 0, 1, 0, 0}},
        {70000, {14, 0x70, 0x11, 0x01, 0}},
    };
    for (const Case& c : cases) {
        SaveData save = FromFixture("nrbf_new_game.json");
        // One element with a capacity of 1 + nulls, so the spare slots come out as exactly the run
        // under test.
        save.UnlockedDestinationIDs =
            std::make_shared<StringList>(std::vector<std::string>{"Fiji"}, 1 + c.nulls, 1);
        const auto bytes = WriteSaveData(save);
        // The largest case has 70001 slots, more than the 65536 a save may normally hold, in a
        // small file, so both limits are raised.
        const Graph g = ReadGraph(bytes, ReadLimits{.maxArrayLength = 1u << 20, .arraySlotsPerByte = 64});
        const Object& items = Items(g, RootMember(g, "UnlockedDestinationIDs"));
        ASSERT_EQ(items.values.size(), 2u) << c.nulls;
        // Value 0 is the element, and value 1 the run behind it.
        const uint32_t at = items.values[1].offset;
        EXPECT_EQ(std::vector<uint8_t>(bytes.begin() + at, bytes.begin() + at + long(c.record.size())),
                  c.record)
            << c.nulls << " nulls";
    }
}

TEST(NrbfLayout, IncenseKindsAreInlineEnumObjectsWithNegativeIds) {
    const auto bytes = WriteSaveData(FromFixture("nrbf_progress.json")); // two incense
    const Graph g = ReadGraph(bytes);
    const Object& items = Items(g, RootMember(g, "Incenses"));
    const Value& first = MemberOf(g, Deref(g, items.values[0]), "<IncenseType>k__BackingField");
    const Value& second = MemberOf(g, Deref(g, items.values[1]), "<IncenseType>k__BackingField");
    EXPECT_EQ(bytes[first.offset], uint8_t(RecordType::ClassWithMembersAndTypes));
    EXPECT_EQ(g.ClassOf(Deref(g, first)).name, "Assets.Scripts.Enums.IncenseType");
    EXPECT_LT(first.Id(), 0);
    // The second object borrows the layout that the first one declared, so the first must come
    // earlier in the file.
    EXPECT_EQ(bytes[second.offset], uint8_t(RecordType::ClassWithId));
    EXPECT_LT(second.Id(), 0);
    EXPECT_NE(second.Id(), first.Id());
    // The class id follows the record type and the object's own id, 5 bytes in. The top byte is
    // widened to unsigned before the shift, because a negative id sets its high bit.
    const int32_t metadata =
        int32_t(bytes[second.offset + 5] | bytes[second.offset + 6] << 8 | bytes[second.offset + 7] << 16 |
                uint32_t(bytes[second.offset + 8]) << 24);
    EXPECT_EQ(metadata, first.Id());
    EXPECT_EQ(MemberOf(g, Deref(g, first), "value__").AsInt32(), 1);
    EXPECT_EQ(MemberOf(g, Deref(g, second), "value__").AsInt32(), 2);
}

TEST(NrbfLayout, TextLengthPrefixGrowsBySevenBits) {
    struct Case {
        std::size_t length;
        std::vector<uint8_t> prefix;
    };
    // Lengths around the points where another byte is needed. 300 is 2 * 128 + 44: the low part
    // 0x2C with the continuation bit gives 0xAC, then 0x02.
    const Case cases[] = {
        {0, {0}}, {127, {0x7F}}, {128, {0x80, 0x01}}, {300, {0xAC, 0x02}}, {16384, {0x80, 0x80, 0x01}}};
    for (const Case& c : cases) {
        SaveData save = FromFixture("nrbf_new_game.json");
        save.LastDestinationID = std::string(c.length, 'a');
        const auto bytes = WriteSaveData(save);
        const Graph g = ReadGraph(bytes);
        const Object& text = RootMember(g, "LastDestinationID");
        ASSERT_EQ(text.kind, Object::Kind::String);
        EXPECT_EQ(text.text.size(), c.length);
        const uint32_t at = text.offset + 5; // record type, object id
        EXPECT_EQ(std::vector<uint8_t>(bytes.begin() + at, bytes.begin() + at + long(c.prefix.size())),
                  c.prefix)
            << c.length << " bytes";
    }
}

TEST(NrbfLayout, MissingValuesAreNulls) {
    SaveData save = FromFixture("nrbf_new_game.json");
    // Absent, unlike the empty text and the empty lists in the tests above, which are still
    // written as objects.
    save.LastDestinationID.reset();
    save.Incenses.reset();
    save.Jobs.reset();
    const auto bytes = WriteSaveData(save);
    const Graph g = ReadGraph(bytes);
    for (const char* member : {"LastDestinationID", "Incenses", "Jobs"}) {
        // Reads the member's value without following it, since a null leads to no object.
        const Value& v = MemberOf(g, Root(g), member);
        EXPECT_EQ(v.kind, Value::Kind::Null) << member;
        EXPECT_EQ(bytes[v.offset], uint8_t(RecordType::ObjectNull)) << member;
    }
}

} // namespace
} // namespace ww::nrbf
