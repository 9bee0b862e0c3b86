#pragma once

// The file store on a real disk: whole files in one folder, each write atomic.

#include "view/services.hpp"

#include <cstdio>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace ww::view {

// Real files in a folder (the desktop and the runner use it too).
class FolderFileStore : public FileStore {
public:
    explicit FolderFileStore(std::filesystem::path folder);
    std::string DataFolder() const override { return folder_.string(); }
    bool Exists(const std::string& name) const override;
    std::optional<std::vector<uint8_t>> Read(const std::string& name,
                                             std::string* error = nullptr) const override;
    bool Write(const std::string& name, const std::vector<uint8_t>& bytes,
               std::string* error = nullptr) override;
    bool Rename(const std::string& from, const std::string& to, std::string* error = nullptr) override;
    bool Copy(const std::string& from, const std::string& to, std::string* error = nullptr) override;
    bool Remove(const std::string& name) override;

protected:
    // The steps of Write, apart so a test can make one fail part-way.
    virtual bool WriteAndSync(std::FILE* file, const std::vector<uint8_t>& bytes, std::string* error);
    virtual bool MoveIntoPlace(const std::filesystem::path& temp, const std::filesystem::path& target,
                               std::string* error);

private:
    // Names stay inside the folder: nothing absolute, no "..".
    std::optional<std::filesystem::path> PathOf(const std::string& name, std::string* error) const;
    std::filesystem::path folder_;
};

} // namespace ww::view
