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

} // namespace ww::nrbf
