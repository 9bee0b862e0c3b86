#include "view/folder_file_store.hpp"

#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <unistd.h>

namespace ww::view {
namespace {

namespace fs = std::filesystem;

std::vector<uint8_t> Bytes(std::string_view s) {
    return {s.begin(), s.end()};
}

class TempFolder {
public:
    TempFolder() {
        std::string pattern = (fs::temp_directory_path() / "ww-store-XXXXXX").string();
        path = ::mkdtemp(pattern.data());
    }
    ~TempFolder() { fs::remove_all(path); }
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
    ASSERT_TRUE(FolderFileStore(dir.path).Write("wldw.wnd", Bytes("old save")));

    FailingAfterTempStore store(dir.path);
    std::string error;
    EXPECT_FALSE(store.Write("wldw.wnd", Bytes("new save"), &error));
    EXPECT_TRUE(store.tempExisted);
    EXPECT_EQ(store.tempContent, Bytes("new save")); // it did get part-way
    EXPECT_NE(error.find("wldw.wnd"), std::string::npos) << error;
    EXPECT_NE(error.find("disk full"), std::string::npos) << error;

    EXPECT_EQ(store.Read("wldw.wnd"), Bytes("old save"));
    EXPECT_EQ(dir.Files(), std::vector<std::string>{"wldw.wnd"});
}

TEST(FolderFileStore, NamesCannotLeaveTheFolder) {
    TempFolder dir;
    FolderFileStore store(dir.path / "data");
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
    fs::remove_all(dir.path / "data");
    std::string error;
    EXPECT_FALSE(store.Write("wldw.wnd", Bytes("x"), &error));
    EXPECT_NE(error.find("data"), std::string::npos) << error;
}

} // namespace
} // namespace ww::view
