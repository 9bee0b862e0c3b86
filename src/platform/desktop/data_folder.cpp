/*
 * Chooses the folder for the game's data from values the caller passes in, and creates it on
 * request. DataFolder only builds a path; MakeDataFolder is what touches the disk.
 */
#include "platform/desktop/data_folder.hpp"

#include <stdexcept>
#include <system_error>

namespace ww::desktop {

std::filesystem::path DataFolder(const std::optional<std::filesystem::path>& dataDir, const char* xdgDataHome,
                                 const char* home) {
    // A given folder is used as it stands, without a "wildwend" folder below it.
    if (dataDir) return *dataDir;
    // A relative XDG_DATA_HOME is invalid and must be ignored.
    if (xdgDataHome && *xdgDataHome && std::filesystem::path(xdgDataHome).is_absolute())
        return std::filesystem::path(xdgDataHome) / "wildwend";
    if (home && *home) return std::filesystem::path(home) / ".local" / "share" / "wildwend";
    throw std::runtime_error("no data folder: neither XDG_DATA_HOME nor HOME is set; give --data-dir DIR");
}

void MakeDataFolder(const std::filesystem::path& folder) {
    // With an error code the call reports failure without throwing, so the exception below can
    // name the folder.
    std::error_code error;
    std::filesystem::create_directories(folder, error);
    if (error)
        throw std::runtime_error("cannot make the data folder " + folder.string() + ": " + error.message());
    if (!std::filesystem::is_directory(folder))
        throw std::runtime_error("the data folder " + folder.string() + " is not a folder");
}

} // namespace ww::desktop
