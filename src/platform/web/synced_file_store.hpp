#pragma once

// The save folder in the browser: files live in emscripten's file system, mounted on IndexedDB
// (IDBFS) and read from it before start-up; every change is written through to IndexedDB at once,
// after the atomic write-and-rename of the folder store is done.

#include "view/folder_file_store.hpp"

namespace ww::web {

class SyncedFileStore : public view::FolderFileStore {
public:
    using FolderFileStore::FolderFileStore;
    bool Write(const std::string& name, const std::vector<uint8_t>& bytes,
               std::string* error = nullptr) override;
    bool Rename(const std::string& from, const std::string& to, std::string* error = nullptr) override;
    bool Copy(const std::string& from, const std::string& to, std::string* error = nullptr) override;
    bool Remove(const std::string& name) override;
    std::vector<std::string> RemoveLeftovers(const std::string& name) override;
};

} // namespace ww::web
