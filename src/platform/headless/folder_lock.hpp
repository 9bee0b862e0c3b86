#pragma once

// One game at a time on a save folder: an advisory lock (flock) on the folder itself, held for as
// long as the object lives and let go by the kernel when the process ends, however it ends. A
// second game on the same folder would write over the first's saves and remove its temporary file
// mid-save; it is refused before it reads or writes anything there.

#include <filesystem>
#include <stdexcept>

namespace ww::platform {

// Another game holds the folder; what() says so in the player's words.
class FolderInUse : public std::runtime_error {
public:
    explicit FolderInUse(const std::filesystem::path& folder);
    std::filesystem::path folder;
};

class FolderLock {
public:
    // Throws FolderInUse when another game (another process, or another lock in this one) holds
    // the folder, std::runtime_error when the folder cannot be opened.
    explicit FolderLock(const std::filesystem::path& folder);
    ~FolderLock();
    FolderLock(const FolderLock&) = delete;
    FolderLock& operator=(const FolderLock&) = delete;

private:
    int fd_ = -1;
};

} // namespace ww::platform
