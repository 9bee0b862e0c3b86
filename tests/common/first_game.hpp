#pragma once

// A game that holds a data folder (the scenario runner, driven from standard input) while a test
// starts a second one on the same folder, and what the folder holds, to see that nothing changed.

#include "common/child_process.hpp"

#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <string>

namespace ww::testing {

// Every file under `folder` by its relative name, with its bytes.
inline std::map<std::string, std::string> FolderContents(const std::filesystem::path& folder) {
    std::map<std::string, std::string> files;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(folder)) {
        if (!entry.is_regular_file()) continue;
        std::ifstream in(entry.path(), std::ios::binary);
        std::ostringstream bytes;
        bytes << in.rdbuf();
        files[std::filesystem::relative(entry.path(), folder).string()] = bytes.str();
    }
    return files;
}

class FirstGame {
public:
    // Started and booted on `folder` (it has saved once), waiting for commands.
    FirstGame(const std::string& program, const std::filesystem::path& folder)
        : game_({program, "--headless", "--script", "-", "--data-dir", folder.string(), "--now",
                 "2026-01-01T10:00:00"}) {
        game_.Send("frame");
        booted_ = game_.ReadLine(ChildProcess::Clock::now() + std::chrono::seconds(60)) == "ok";
    }
    bool booted() const { return booted_; }
    void Kill() {
        game_.Kill();
        game_.Wait();
    }

private:
    ChildProcess game_;
    bool booted_ = false;
};

} // namespace ww::testing
