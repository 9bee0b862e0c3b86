#include "view/folder_file_store.hpp"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <fstream>
#include <iterator>
#include <unistd.h>

namespace ww::view {

namespace {

void SetError(std::string* error, std::string text) {
    if (error) *error = std::move(text);
}

std::string Errno() {
    return std::strerror(errno);
}

} // namespace

FolderFileStore::FolderFileStore(std::filesystem::path folder) : folder_(std::move(folder)) {
    std::error_code ignored; // a folder that cannot be made shows up as a failed read or write
    std::filesystem::create_directories(folder_, ignored);
}

std::optional<std::filesystem::path> FolderFileStore::PathOf(const std::string& name,
                                                             std::string* error) const {
    const std::filesystem::path relative(name);
    bool escapes = name.empty() || relative.is_absolute();
    for (const auto& part : relative)
        if (part == "..") escapes = true;
    if (escapes) {
        SetError(error, "\"" + name + "\" is not a file name inside " + folder_.string());
        return std::nullopt;
    }
    return folder_ / relative;
}

bool FolderFileStore::Exists(const std::string& name) const {
    const auto path = PathOf(name, nullptr);
    std::error_code ec;
    return path && std::filesystem::is_regular_file(*path, ec);
}

std::optional<std::vector<uint8_t>> FolderFileStore::Read(const std::string& name, std::string* error) const {
    const auto path = PathOf(name, error);
    if (!path) return std::nullopt;
    std::ifstream in(*path, std::ios::binary);
    if (!in) {
        SetError(error, "cannot open " + path->string() + ": " + Errno());
        return std::nullopt;
    }
    std::vector<uint8_t> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    if (in.bad()) {
        SetError(error, "cannot read " + path->string() + ": " + Errno());
        return std::nullopt;
    }
    return bytes;
}

bool FolderFileStore::WriteAndSync(std::FILE* file, const std::vector<uint8_t>& bytes, std::string* error) {
    if (!bytes.empty() && std::fwrite(bytes.data(), 1, bytes.size(), file) != bytes.size()) {
        SetError(error, "write failed: " + Errno());
        return false;
    }
    if (std::fflush(file) != 0 || ::fsync(fileno(file)) != 0) {
        SetError(error, "flush failed: " + Errno());
        return false;
    }
    return true;
}

bool FolderFileStore::MoveIntoPlace(const std::filesystem::path& temp, const std::filesystem::path& target,
                                    std::string* error) {
    if (std::rename(temp.c_str(), target.c_str()) != 0) {
        SetError(error, "cannot replace " + target.string() + ": " + Errno());
        return false;
    }
    // The rename itself is only durable once the folder is synced.
    const int dir = ::open(target.parent_path().c_str(), O_RDONLY | O_DIRECTORY);
    if (dir >= 0) {
        ::fsync(dir);
        ::close(dir);
    }
    return true;
}

bool FolderFileStore::Write(const std::string& name, const std::vector<uint8_t>& bytes, std::string* error) {
    const auto path = PathOf(name, error);
    if (!path) return false;
    // The temporary file sits beside the target so the rename stays within one file system.
    std::string tempName = ".";
    tempName += path->filename().string();
    tempName += ".tmp-XXXXXX";
    std::string pattern = (path->parent_path() / tempName).string();
    const int fd = ::mkstemp(pattern.data());
    if (fd < 0) {
        SetError(error, "cannot create a temporary file in " + path->parent_path().string() + ": " + Errno());
        return false;
    }
    const std::filesystem::path temp(pattern);
    std::FILE* file = ::fdopen(fd, "wb");
    if (file == nullptr) {
        SetError(error, "cannot open " + temp.string() + ": " + Errno());
        ::close(fd);
        std::remove(temp.c_str());
        return false;
    }
    std::string why;
    bool ok = WriteAndSync(file, bytes, &why);
    if (std::fclose(file) != 0 && ok) {
        why = "close failed: " + Errno();
        ok = false;
    }
    if (ok) ok = MoveIntoPlace(temp, *path, &why);
    if (!ok) {
        std::remove(temp.c_str());
        SetError(error, "cannot write " + path->string() + ": " + why);
    }
    return ok;
}

bool FolderFileStore::Rename(const std::string& from, const std::string& to, std::string* error) {
    const auto source = PathOf(from, error);
    const auto target = PathOf(to, error);
    if (!source || !target) return false;
    if (std::rename(source->c_str(), target->c_str()) != 0) {
        SetError(error, "cannot rename " + source->string() + " to " + target->string() + ": " + Errno());
        return false;
    }
    return true;
}

bool FolderFileStore::Copy(const std::string& from, const std::string& to, std::string* error) {
    // Through Write, so a copy over an existing file is as safe as a save.
    const auto bytes = Read(from, error);
    return bytes && Write(to, *bytes, error);
}

bool FolderFileStore::Remove(const std::string& name) {
    const auto path = PathOf(name, nullptr);
    std::error_code ec;
    return path && std::filesystem::remove(*path, ec);
}

} // namespace ww::view
