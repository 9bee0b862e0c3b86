#pragma once

// The file store on a real disk: whole files in one folder, each write atomic.

#include "view/services.hpp"

#include <cstdio>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace ww::view {

// Real files in a folder (the desktop and the runner use it too). Every write and copy goes to a
// temporary file beside its target, is flushed to the disk and renamed over the target, and
// every rename is followed by a sync of the folder, so a crash at any moment leaves either the
// old file or the new one. A target that is a link is written through: the file it leads to is
// replaced so, in that file's folder, and the link stays.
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
    std::optional<std::uint64_t> SizeOf(const std::string& name) const override;
    std::vector<std::string> RemoveLeftovers(const std::string& name) override;

protected:
    // The steps of Write, apart so a test can make one fail part-way.
    virtual bool WriteAndSync(std::FILE* file, const std::vector<uint8_t>& bytes, std::string* error);
    virtual bool MoveIntoPlace(const std::filesystem::path& temp, const std::filesystem::path& target,
                               std::string* error);

private:
    // Names stay inside the folder: nothing absolute, no "..".
    std::optional<std::filesystem::path> PathOf(const std::string& name, std::string* error) const;
    // A temporary file beside the file `named` leads to, filled by `fill`, flushed, then renamed
    // over that file.
    template <class Fill> bool Replace(const std::filesystem::path& named, Fill fill, std::string* error);
    std::filesystem::path folder_;
};

} // namespace ww::view
