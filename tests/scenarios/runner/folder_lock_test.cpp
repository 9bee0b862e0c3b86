// One game at a time on a data folder: a second lock, or a second runner, is refused and leaves
// the folder as it was; the lock goes with the game that held it, however it ended.

#include "common/first_game.hpp"
#include "platform/headless/folder_lock.hpp"

#include <cstdlib>
#include <gtest/gtest.h>

namespace ww::platform {
namespace {

namespace fs = std::filesystem;

fs::path Fresh(const std::string& name) {
    const fs::path dir =
        fs::temp_directory_path() / ("wildwend-lock-" + name + "-" + std::to_string(::getpid()));
    fs::remove_all(dir);
    fs::create_directories(dir);
    return dir;
}

std::string ReadAll(const fs::path& file) {
    std::ifstream in(file);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

TEST(FolderLock, ASecondLockOnTheFolderIsRefusedUntilTheFirstGoes) {
    const fs::path dir = Fresh("twice");
    {
        FolderLock first(dir);
        try {
            FolderLock second(dir);
            FAIL() << "a second lock was taken";
        } catch (const FolderInUse& e) {
            EXPECT_NE(std::string(e.what()).find("Wildwend is already open"), std::string::npos) << e.what();
            EXPECT_NE(std::string(e.what()).find(dir.string()), std::string::npos) << e.what();
        }
        FolderLock elsewhere(Fresh("other")); // another folder is free
    }
    EXPECT_NO_THROW(FolderLock again(dir));
    EXPECT_TRUE(testing::FolderContents(dir).empty()) << "taking the lock made a file";
}

TEST(FolderLock, AFolderThatCannotBeOpenedIsNotTakenForAGameInIt) {
    const fs::path missing = Fresh("missing") / "not-there";
    try {
        FolderLock lock(missing);
        FAIL() << "a missing folder was locked";
    } catch (const FolderInUse& e) {
        FAIL() << "a missing folder was said to be in use: " << e.what();
    } catch (const std::runtime_error& e) {
        EXPECT_NE(std::string(e.what()).find(missing.string()), std::string::npos) << e.what();
    }
}

// The first game is mid-save (its temporary file is there): the second start must not remove it,
// nor write its log or a save.
TEST(FolderLock, ASecondRunnerOnTheFolderIsRefusedAndTouchesNoFile) {
    const fs::path dir = Fresh("runner");
    const fs::path data = dir / "data";
    fs::create_directories(data);
    testing::FirstGame first(WILDWEND_PROGRAM, data);
    ASSERT_TRUE(first.booted());
    std::ofstream(data / ".wldw.wnd.tmp-4242") << "half a save";
    const auto before = testing::FolderContents(data);
    ASSERT_TRUE(before.count("wldw.wnd")) << "the first game saved nothing";

    std::ofstream(dir / "play.txt") << "frame 2\n";
    const std::string second = std::string(WILDWEND_PROGRAM) + " --headless --script '" +
                               (dir / "play.txt").string() + "' --data-dir '" + data.string() + "' 2> '" +
                               (dir / "second.err").string() + "'";
    const int status = std::system(second.c_str());
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 1) << status;
    EXPECT_NE(ReadAll(dir / "second.err").find("Wildwend is already open"), std::string::npos)
        << ReadAll(dir / "second.err");
    EXPECT_EQ(testing::FolderContents(data), before);

    // Killed, the first game lets go of the folder: the next start plays.
    first.Kill();
    EXPECT_EQ(std::system(second.c_str()), 0) << ReadAll(dir / "second.err");
}

} // namespace
} // namespace ww::platform
