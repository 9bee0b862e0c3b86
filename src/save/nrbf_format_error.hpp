#pragma once

// The one error a save file that cannot be read raises: where in the file, and why.

#include <cstddef>
#include <stdexcept>
#include <string>

namespace ww::nrbf {

class FormatError : public std::runtime_error {
public:
    FormatError(std::size_t offset, const std::string& reason)
        : std::runtime_error("save file offset " + std::to_string(offset) + ": " + reason), offset_(offset),
          reason_(reason) {}

    std::size_t offset() const { return offset_; }
    const std::string& reason() const { return reason_; }

private:
    std::size_t offset_;
    std::string reason_;
};

// The largest file taken as a save file; one with everything the game can hold is about 10 KiB.
inline constexpr std::size_t kMaxFileBytes = 4u << 20;

// A file of `bytes` bytes, refused before a byte of it is read when no save file can be so large.
inline void CheckFileSize(unsigned long long bytes, std::size_t limit = kMaxFileBytes) {
    if (bytes > limit)
        throw FormatError(0, "the file is " + std::to_string(bytes) +
                                 " bytes, more than a save file can be (" + std::to_string(limit) + ")");
}

} // namespace ww::nrbf
