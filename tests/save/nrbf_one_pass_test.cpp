// The one-pass reader against the graph reader: every file the game or the .NET serializer
// writes is read in one pass, and for any bytes at all, the one-pass reader gives what the graph
// reader gives or leaves the file to it.

#include "nrbf_test_support.hpp"
#include "save/nrbf.hpp"
#include "save/nrbf_save_readers.hpp"
#include "save/save_data_json.hpp"

#include <gtest/gtest.h>
#include <optional>

namespace ww::nrbf {
namespace {

using namespace test;

// Equal as the game sees them and as they are written again: sharing, capacities, versions and
// the texts to keep shared included.
bool SameGame(const SaveData& a, const SaveData& b) {
    const bool sharedAlike = (a.SharedTexts == nullptr) == (b.SharedTexts == nullptr) &&
                             (!a.SharedTexts || *a.SharedTexts == *b.SharedTexts);
    return sharedAlike && ToJson(a) == ToJson(b) && WriteSaveData(a) == WriteSaveData(b);
}

std::optional<SaveData> ByGraph(std::span<const uint8_t> bytes) {
    try {
        return ReadSaveDataByGraph(bytes, nullptr);
    } catch (const FormatError&) {
        return std::nullopt;
    }
}

std::vector<uint8_t> Written(const std::string& json) {
    return WriteSaveData(FromJson(FileJson(SaveFixture(json))));
}

struct File {
    const char* name;
    std::vector<uint8_t> (*bytes)();
};

const File kFiles[] = {
    {"dotnet_new_game", [] { return FileBytes(SaveFixture("corpus/dotnet_new_game.wnd")); }},
    {"dotnet_progress", [] { return FileBytes(SaveFixture("corpus/dotnet_progress.wnd")); }},
    {"dotnet_full_progress", [] { return FileBytes(SaveFixture("corpus/dotnet_full_progress.wnd")); }},
    {"dotnet_legacy", [] { return FileBytes(SaveFixture("corpus/dotnet_legacy.wnd")); }},
    {"dotnet_shared_objects", [] { return FileBytes(SaveFixture("corpus/dotnet_shared_objects.wnd")); }},
    {"ours_capacities_and_sharing",
     [] { return FileBytes(SaveFixture("corpus/ours_capacities_and_sharing.wnd")); }},
    {"ours_missing_members", [] { return FileBytes(SaveFixture("corpus/ours_missing_members.wnd")); }},
    {"written_new_game", [] { return Written("nrbf_new_game.json"); }},
    {"written_full_progress", [] { return Written("nrbf_full_progress.json"); }},
};

class EveryWrittenFile : public testing::TestWithParam<File> {};

TEST_P(EveryWrittenFile, IsReadInOnePassAsTheGraphReadsIt) {
    const std::vector<uint8_t> bytes = GetParam().bytes();
    const std::optional<SaveData> fast = ReadSaveDataInOnePass(bytes);
    ASSERT_TRUE(fast.has_value()) << "left to the graph reader";
    EXPECT_TRUE(SameGame(*fast, ReadSaveDataByGraph(bytes, nullptr)));
}

INSTANTIATE_TEST_SUITE_P(Saves, EveryWrittenFile, testing::ValuesIn(kFiles),
                         [](const auto& info) { return std::string(info.param.name); });

// Every truncation, and every byte replaced by a few values that change what a record is (its
// type, a null, a reference, a length, a flipped bit): the one-pass reader never takes what the
// graph refuses, and what both take is the same game.
TEST(OnePassReader, DamagedFilesAreReadAsTheGraphReadsThemOrLeftToIt) {
    for (const char* name : {"corpus/dotnet_shared_objects.wnd", "corpus/ours_capacities_and_sharing.wnd"}) {
        const std::vector<uint8_t> file = FileBytes(SaveFixture(name));
        int bothRead = 0;
        const auto check = [&](std::span<const uint8_t> bytes, const std::string& what) {
            const std::optional<SaveData> fast = ReadSaveDataInOnePass(bytes);
            if (!fast) return;
            const std::optional<SaveData> slow = ByGraph(bytes);
            ASSERT_TRUE(slow.has_value())
                << name << ", " << what << ": read in one pass, refused by the graph";
            ASSERT_TRUE(SameGame(*fast, *slow)) << name << ", " << what << ": read otherwise in one pass";
            ++bothRead;
        };
        for (std::size_t n = 0; n < file.size(); ++n)
            check(std::span(file).first(n), "cut at " + std::to_string(n));
        std::vector<uint8_t> changed = file;
        for (std::size_t at = 0; at < file.size(); ++at) {
            for (const uint8_t to :
                 {uint8_t(file[at] ^ 0x01), uint8_t(file[at] ^ 0x80), uint8_t(0x09), uint8_t(0x0A)}) {
                if (to == file[at]) continue;
                changed[at] = to;
                check(changed, "byte " + std::to_string(at) + " made " + std::to_string(to));
                if (HasFatalFailure()) return;
            }
            changed[at] = file[at];
        }
        // Many changes (a number, a letter of a text) leave a readable file.
        EXPECT_GT(bothRead, 100) << name;
    }
}

// SaveData with LastDestinationID and a list of destinations.
const ClassInfo& DestinationsClass() {
    static const ClassInfo cls = GameClass(
        "SaveData", {TextMember("LastDestinationID"), ListMember("UnlockedDestinationIDs", schema::kString)});
    return cls;
}

// The record of list `id` of `size` texts, its storage `items` (none for 0) of as many slots.
void TextList(RecordWriter& w, int32_t id, int32_t items, int32_t size) {
    w.ClassRecord(id, schema::ListClass(schema::kString));
    if (items)
        w.Reference(items);
    else
        w.Nulls(1);
    w.Int32(size);
    w.Int32(size);
    if (items) w.StringArray(items, size);
}

// The saved game's record first; `layout` writes the rest.
std::vector<uint8_t> Destinations(void (*layout)(RecordWriter&)) {
    Stream st;
    st.w.ClassRecord(1, DestinationsClass());
    layout(st.w);
    return st.End();
}

// Other layouts of the format, and what the game cannot hold, go to the graph reader.
TEST(OnePassReader, LeavesOtherLayoutsToTheGraph) {
    std::vector<std::vector<uint8_t>> files = {
        // A text referred to before it is written.
        Destinations([](RecordWriter& w) {
            w.Reference(30);
            w.Reference(3);
            TextList(w, 3, 4, 1);
            w.String(30, "FijiBeaches");
        }),
        // A null among a list's texts, which the game leaves out.
        Destinations([](RecordWriter& w) {
            w.String(2, "FijiBeaches");
            w.Reference(3);
            TextList(w, 3, 4, 2);
            w.Nulls(1);
            w.String(5, "Fiji");
        }),
    };
    {
        // A list's record before the reference to it.
        Stream st;
        TextList(st.w, 3, 0, 0);
        st.w.ClassRecord(1, DestinationsClass());
        st.w.String(2, "FijiBeaches");
        st.w.Reference(3);
        files.push_back(st.End());
    }
    for (std::size_t i = 0; i < files.size(); ++i) {
        EXPECT_FALSE(ReadSaveDataInOnePass(files[i]).has_value()) << "file " << i;
        const SaveData save = ReadSaveData(files[i]);
        EXPECT_EQ(save.LastDestinationID, "FijiBeaches") << "file " << i;
        EXPECT_TRUE(SameGame(save, ReadSaveDataByGraph(files[i], nullptr))) << "file " << i;
    }
}

} // namespace
} // namespace ww::nrbf
