#pragma once

// A fresh folder of its own for a run that names no data folder; removed with everything in it
// when the object goes.

#include <filesystem>
#include <string>

namespace ww::platform {

class TemporaryFolder {
public:
    // Under the system's temporary folder, named `prefix` and six random characters.
    explicit TemporaryFolder(const std::string& prefix = "wildwend-");
    ~TemporaryFolder();
    TemporaryFolder(const TemporaryFolder&) = delete;
    TemporaryFolder& operator=(const TemporaryFolder&) = delete;
    const std::filesystem::path& path() const { return path_; }

private:
    std::filesystem::path path_;
};

} // namespace ww::platform
