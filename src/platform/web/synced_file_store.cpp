/*
 * Runs each changing operation on the folder store first and asks the page to sync only once it
 * reports success. The base call is evaluated as the argument of Synced, so the files are already
 * changed when the sync is requested.
 */
#include "platform/web/synced_file_store.hpp"

#include "platform/web/page_calls.hpp"

namespace ww::web {

namespace {

bool Synced(bool done) {
    if (done) ww_store_sync();
    return done;
}

} // namespace

bool SyncedFileStore::Write(const std::string& name, const std::vector<uint8_t>& bytes, std::string* error) {
    return Synced(FolderFileStore::Write(name, bytes, error));
}

bool SyncedFileStore::Rename(const std::string& from, const std::string& to, std::string* error) {
    return Synced(FolderFileStore::Rename(from, to, error));
}

bool SyncedFileStore::Copy(const std::string& from, const std::string& to, std::string* error) {
    return Synced(FolderFileStore::Copy(from, to, error));
}

bool SyncedFileStore::Remove(const std::string& name) {
    return Synced(FolderFileStore::Remove(name));
}

std::vector<std::string> SyncedFileStore::RemoveLeftovers(const std::string& name) {
    std::vector<std::string> removed = FolderFileStore::RemoveLeftovers(name);
    // An empty list means no file was removed, so there is nothing to sync.
    if (!removed.empty()) ww_store_sync();
    return removed;
}

} // namespace ww::web
