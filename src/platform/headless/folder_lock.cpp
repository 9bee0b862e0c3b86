#include "platform/headless/folder_lock.hpp"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

namespace ww::platform {

FolderInUse::FolderInUse(const std::filesystem::path& folder)
    : std::runtime_error("Wildwend is already open with the data folder " + folder.string() +
                         ": close it before starting it again"),
      folder(folder) {}

FolderLock::FolderLock(const std::filesystem::path& folder) {
    // The folder, not a file in it: taking the lock creates nothing, and a refused start leaves
    // the folder exactly as it was.
    fd_ = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd_ < 0)
        throw std::runtime_error("cannot open the data folder " + folder.string() + ": " +
                                 std::strerror(errno));
    int locked;
    do {
        locked = ::flock(fd_, LOCK_EX | LOCK_NB);
    } while (locked != 0 && errno == EINTR);
    if (locked == 0) return;
    const int error = errno;
    ::close(fd_);
    fd_ = -1;
    if (error == EWOULDBLOCK) throw FolderInUse(folder);
    throw std::runtime_error("cannot lock the data folder " + folder.string() + ": " + std::strerror(error));
}

FolderLock::~FolderLock() {
    if (fd_ >= 0) ::close(fd_); // closing lets go of the lock
}

} // namespace ww::platform
