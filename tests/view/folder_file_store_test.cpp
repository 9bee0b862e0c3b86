/*
 * Checks FolderFileStore against real directories: tests build a store on a temporary folder or a
 * subfolder of it, act through the store, then look at both its answers and the file names left on
 * disk. That listing shows hidden temporary files, so a write that leaves one behind fails the
 * comparison. A subclass overrides the step that moves the temporary file into place, which makes
 * a write stop half-way on demand. The folder object is declared before the store, so it outlives
 * the store and deletes everything at the end of its scope.
 */
#include "view/folder_file_store.hpp"

#include <filesystem>
#include <fstream>
#include <functional>
#include <gtest/gtest.h>
#include <unistd.h>

namespace ww::view {
namespace {

namespace fs = std::filesystem;

// The view made from a literal ends before the terminating zero, so "first" gives five bytes.
std::vector<uint8_t> Bytes(std::string_view s) {
    return {s.begin(), s.end()};
}

class TempFolder {
public:
    TempFolder() {
        // mkdtemp overwrites the six X characters in place, so the pattern has to be a writable
        // string of its own.
        std::string pattern = (fs::temp_directory_path() / "ww-store-XXXXXX").string();
        path = ::mkdtemp(pattern.data());
    }
    ~TempFolder() { fs::remove_all(path); }
    // Lists one level only, with dot files and subfolders included. The names are sorted because
    // directory iteration has no fixed order and the tests compare whole lists.
    std::vector<std::string> Files() const {
        std::vector<std::string> names;
        for (const auto& e : fs::directory_iterator(path))
            names.push_back(e.path().filename().string());
        std::sort(names.begin(), names.end());
        return names;
    }
    fs::path path;
};

// Fails the write the way a full disk or a crash would: after the temporary file holds the bytes,
// before it replaces the old file.
class FailingAfterTempStore : public FolderFileStore {
public:
    using FolderFileStore::FolderFileStore;
    // Captured during the move, since the temporary file is expected to be gone once Write
    // returns.
    std::vector<uint8_t> tempContent;
    bool tempExisted = false;

protected:
    bool MoveIntoPlace(const fs::path& temp, const fs::path&, std::string* error) override {
        tempExisted = fs::exists(temp);
        std::ifstream in(temp, std::ios::binary);
        tempContent.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
        *error = "disk full";
        return false;
    }
};

TEST(FolderFileStore, WritesReadsAndReplaces) {
    TempFolder dir;
    FolderFileStore store(dir.path);
    EXPECT_FALSE(store.Exists("wldw.wnd"));
    std::string error;
    EXPECT_FALSE(store.Read("wldw.wnd", &error).has_value());
    EXPECT_NE(error.find("wldw.wnd"), std::string::npos) << error;

    ASSERT_TRUE(store.Write("wldw.wnd", Bytes("first")));
    ASSERT_TRUE(store.Write("wldw.wnd", Bytes("second, longer")));
    EXPECT_EQ(store.Read("wldw.wnd"), Bytes("second, longer"));
    ASSERT_TRUE(store.Write("empty", {}));
    // An empty file is a value of zero bytes. A failed read would be an optional without a value,
    // which does not equal an empty vector.
    EXPECT_EQ(store.Read("empty"), std::vector<uint8_t>{});
    EXPECT_EQ(dir.Files(), (std::vector<std::string>{"empty", "wldw.wnd"})); // no temporary files left

    ASSERT_TRUE(store.Copy("wldw.wnd", "backup"));
    ASSERT_TRUE(store.Rename("backup", "moved"));
    EXPECT_FALSE(store.Exists("backup"));
    EXPECT_EQ(store.Read("moved"), Bytes("second, longer"));
    EXPECT_TRUE(store.Remove("moved"));
    EXPECT_FALSE(store.Remove("moved"));
}

TEST(FolderFileStore, InterruptedWriteKeepsTheOldFileAndLeavesNoTemporary) {
    TempFolder dir;
    // A plain store writes the old save, because the failing one could never put it in place.
    ASSERT_TRUE(FolderFileStore(dir.path).Write("wldw.wnd", Bytes("old save")));

    FailingAfterTempStore store(dir.path);
    std::string error;
    EXPECT_FALSE(store.Write("wldw.wnd", Bytes("new save"), &error));
    EXPECT_TRUE(store.tempExisted);
    EXPECT_EQ(store.tempContent, Bytes("new save")); // it did get part-way
    EXPECT_NE(error.find("wldw.wnd"), std::string::npos) << error;
    // The message has to carry both the file's name and the cause that the overridden step
    // reported.
    EXPECT_NE(error.find("disk full"), std::string::npos) << error;

    EXPECT_EQ(store.Read("wldw.wnd"), Bytes("old save"));
    EXPECT_EQ(dir.Files(), std::vector<std::string>{"wldw.wnd"});
}

TEST(FolderFileStore, NamesCannotLeaveTheFolder) {
    TempFolder dir;
    // The store sits one level down so that "../outside" would land in the temporary folder, where
    // the last check can see it and the cleanup reaches it.
    FolderFileStore store(dir.path / "data");
    // The empty name stands for the folder itself, and an absolute path would replace the folder
    // when joined to it. The last name climbs out only after going into "a": data/a/../../outside
    // comes to the same place as "../outside".
    for (const char* name : {"", "../outside", "/tmp/absolute", "a/../../outside"}) {
        std::string error;
        EXPECT_FALSE(store.Write(name, Bytes("x"), &error)) << name;
        EXPECT_FALSE(error.empty()) << name;
        EXPECT_FALSE(store.Read(name).has_value()) << name;
    }
    EXPECT_FALSE(fs::exists(dir.path / "outside"));
}

TEST(FolderFileStore, WriteIntoAMissingFolderFailsWithAReason) {
    TempFolder dir;
    FolderFileStore store(dir.path / "data");
    // Removed after the store is built, so the folder is missing at the write whether or not the
    // constructor makes it.
    fs::remove_all(dir.path / "data");
    std::string error;
    EXPECT_FALSE(store.Write("wldw.wnd", Bytes("x"), &error));
    EXPECT_NE(error.find("data"), std::string::npos) << error;
}

TEST(FolderFileStore, LeftoversOfWritesCutShortAreRemovedAndNothingElse) {
    TempFolder dir;
    FolderFileStore store(dir.path);
    ASSERT_TRUE(store.Write("wldw.wnd", Bytes("save")));
    // The first four names belong to the save or to files named after it plus a dot. The others
    // must stay: another file's, one whose name merely starts alike (wndx), and one without the
    // leading dot.
    for (const char* name : {".wldw.wnd.tmp-a1B2c3", ".wldw.wnd.tmp-zzzzzz", ".wldw.wnd.bak.tmp-q1w2e3",
                             ".wldw.wnd.unreadable-20260101-100000.tmp-x1y2z3", ".other.tmp-a1b2c3",
                             ".wldw.wndx.tmp-abcdef", "wldw.wnd.tmp-notours"})
        std::ofstream(dir.path / name) << "half";
    // Its name fits the pattern, down to six characters after the dash, so only its being a folder
    // spares it.
    fs::create_directory(dir.path / ".wldw.wnd.tmp-folder");

    EXPECT_EQ(store.RemoveLeftovers("wldw.wnd").size(), 4u) << "the save's, its backup's and its copy's";
    EXPECT_EQ(dir.Files(),
              (std::vector<std::string>{".other.tmp-a1b2c3", ".wldw.wnd.tmp-folder", ".wldw.wndx.tmp-abcdef",
                                        "wldw.wnd", "wldw.wnd.tmp-notours"}));
    EXPECT_EQ(store.Read("wldw.wnd"), Bytes("save"));
    EXPECT_TRUE(store.RemoveLeftovers("wldw.wnd").empty());
}

// A save the player linked elsewhere (a synced folder, say) keeps getting the game: the write
// goes through the link, beside the linked file, and the link stays a link.
TEST(FolderFileStore, ASaveThatIsALinkIsWrittenThroughToTheLinkedFile) {
    struct Link {
        const char* name;
        std::function<fs::path(const fs::path& data, const fs::path& elsewhere)>
            make; // gives the linked file
    };
    const std::vector<Link> links = {
        {"relative, into a folder beside",
         [](const fs::path& data, const fs::path&) {
             // A relative link is resolved from the folder that holds it, so this leads from data
             // to its sibling elsewhere.
             fs::create_symlink("../elsewhere/game.sav", data / "wldw.wnd");
             return data.parent_path() / "elsewhere" / "game.sav";
         }},
        {"absolute",
         [](const fs::path& data, const fs::path& elsewhere) {
             fs::create_symlink(elsewhere / "game.sav", data / "wldw.wnd");
             return elsewhere / "game.sav";
         }},
        {"a link to a link",
         [](const fs::path& data, const fs::path& elsewhere) {
             fs::create_symlink(elsewhere / "middle", data / "wldw.wnd");
             // The second link is relative to elsewhere, not to data, so each step has to be
             // resolved from its own folder.
             fs::create_symlink("game.sav", elsewhere / "middle");
             return elsewhere / "game.sav";
         }},
    };
    for (const Link& link : links) {
        SCOPED_TRACE(link.name);
        TempFolder dir;
        const fs::path data = dir.path / "data", elsewhere = dir.path / "elsewhere";
        fs::create_directories(data);
        fs::create_directories(elsewhere);
        const fs::path linked = link.make(data, elsewhere);
        // The links dangle until this line creates the file they lead to.
        std::ofstream(linked) << "old save";
        FolderFileStore store(data);

        ASSERT_TRUE(store.Write("wldw.wnd", Bytes("new save")));
        EXPECT_TRUE(fs::is_symlink(data / "wldw.wnd")) << "the link was replaced by a file";
        std::ifstream in(linked, std::ios::binary);
        EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), {}), "new save");
        ASSERT_TRUE(store.Copy("wldw.wnd", "wldw.wnd.bak"));
        EXPECT_EQ(store.Read("wldw.wnd.bak"), Bytes("new save"));
        // Copying takes the bytes behind the link, so the backup is a file of its own.
        EXPECT_FALSE(fs::is_symlink(data / "wldw.wnd.bak"));

        // A write cut short there leaves its temporary file there; the next start finds it.
        std::ofstream(linked.parent_path() / ("." + linked.filename().string() + ".tmp-a1b2c3")) << "half";
        // The leftover is named after game.sav and lies in elsewhere, so it is found only by
        // following the link from the name asked for.
        EXPECT_EQ(store.RemoveLeftovers("wldw.wnd").size(), 1u);
        for (const auto& folder : {data, elsewhere})
            for (const auto& e : fs::directory_iterator(folder))
                EXPECT_EQ(e.path().filename().string().find(".tmp-"), std::string::npos) << e.path();
    }
}

TEST(FolderFileStore, AFolderWhereAFileBelongsIsCalledAFolder) {
    TempFolder dir;
    FolderFileStore store(dir.path);
    fs::create_directory(dir.path / "wldw.wnd");
    std::string error;
    EXPECT_FALSE(store.Exists("wldw.wnd"));
    EXPECT_FALSE(store.SizeOf("wldw.wnd"));
    EXPECT_FALSE(store.Read("wldw.wnd", &error));
    EXPECT_NE(error.find("wldw.wnd is a folder, not a file"), std::string::npos) << error;
    EXPECT_FALSE(store.Write("wldw.wnd", Bytes("x"), &error));
    EXPECT_NE(error.find("is a folder"), std::string::npos) << error;
    EXPECT_EQ(error, "cannot write " + (dir.path / "wldw.wnd").string() + ": it is a folder, not a file");
    EXPECT_FALSE(store.Copy("wldw.wnd", "copy", &error));
    EXPECT_NE(error.find("is a folder"), std::string::npos) << error;
    // The listing includes folders, so the one name is the folder itself; the failed copy made no
    // "copy" either.
    EXPECT_EQ(dir.Files(), std::vector<std::string>{"wldw.wnd"}) << "no temporary file is left";
}

TEST(FolderFileStore, ACopyIsWholeAndTheSizeIsKnownWithoutReading) {
    TempFolder dir;
    FolderFileStore store(dir.path);
    // Larger than one chunk of the copy.
    std::vector<uint8_t> big(200000);
    // i * 7 alone repeats every 256 bytes; adding i / 256 shifts each block by one. Byte 0 is 0
    // and byte 256 is 1793, cut to 1, so neighbouring blocks differ and a misplaced one shows.
    for (std::size_t i = 0; i < big.size(); ++i)
        big[i] = uint8_t(i * 7 + i / 256);
    ASSERT_TRUE(store.Write("wldw.wnd", big));
    // The backup already exists and is shorter, so the copy has to replace it whole.
    ASSERT_TRUE(store.Write("wldw.wnd.bak", Bytes("older")));
    ASSERT_TRUE(store.Copy("wldw.wnd", "wldw.wnd.bak"));
    EXPECT_EQ(store.Read("wldw.wnd.bak"), big);
    EXPECT_EQ(store.SizeOf("wldw.wnd.bak"), std::uint64_t(big.size()));
    EXPECT_FALSE(store.SizeOf("missing"));
    std::string error;
    EXPECT_FALSE(store.Copy("missing", "other", &error));
    EXPECT_NE(error.find("missing"), std::string::npos) << error;
    // The failed copy leaves neither "other" nor a temporary file.
    EXPECT_EQ(dir.Files(), (std::vector<std::string>{"wldw.wnd", "wldw.wnd.bak"}));
}

} // namespace
} // namespace ww::view
