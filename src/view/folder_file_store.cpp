/*
 * Turns a caller's name into a path under one folder and does each file operation there. PathOf
 * stands in front of the public operations, which give up when it refuses a name. Write and Copy
 * share Replace, which finds the real target, has a callback fill a temporary file and then calls
 * MoveIntoPlace; the old content therefore stays until the new is complete. Failures come back as
 * false or an empty result, with a reason built up from the inner step to the outer one.
 * RemoveLeftovers clears temporary files that an interrupted Replace left behind.
 */
#include "view/folder_file_store.hpp"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <unistd.h>

namespace ww::view {

namespace {

// Callers may pass a null `error` when they do not want the reason.
void SetError(std::string* error, std::string text) {
    if (error) *error = std::move(text);
}

std::string Errno() {
    return std::strerror(errno);
}

// A rename or removal is only durable once the folder holding it is synced.
void SyncFolder(const std::filesystem::path& folder) {
    // Best effort: by now the rename or removal has happened, so a folder that cannot be opened is
    // not reported as a failure.
    const int dir = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY);
    if (dir >= 0) {
        ::fsync(dir);
        ::close(dir);
    }
}

// For "save.dat" this gives ".save.dat.tmp-". RemoveLeftovers looks for the same leading dot and
// ".tmp-", so the two must change together.
std::string TempPrefix(const std::filesystem::path& target) {
    return "." + target.filename().string() + ".tmp-";
}

bool Flush(std::FILE* file, std::string* error) {
    // The order matters: fflush hands the stream's buffer to the system, and only then can fsync
    // put those bytes on the disk.
    if (std::fflush(file) != 0 || ::fsync(fileno(file)) != 0) {
        SetError(error, "flush failed: " + Errno());
        return false;
    }
    return true;
}

// Why a path cannot be read as a file, or nothing when it can be tried.
std::optional<std::string> NotAFile(const std::filesystem::path& path) {
    std::error_code ec;
    // A missing path passes this test, so that the open that follows reports the real reason.
    if (std::filesystem::is_directory(path, ec)) return path.string() + " is a folder, not a file";
    return std::nullopt;
}

// The file a path leads to through links (a link to a link too), or the path itself. A save
// that is a link is written through, so the file the player linked keeps getting the game.
std::filesystem::path ThroughLinks(const std::filesystem::path& path) {
    std::filesystem::path at = path;
    // The limit ends a walk through links that lead round in a circle.
    for (int hops = 0; hops < 40; ++hops) {
        std::error_code ec;
        if (!std::filesystem::is_symlink(at, ec)) return at;
        const std::filesystem::path to = std::filesystem::read_symlink(at, ec);
        if (ec) return at;
        // A relative link counts from the folder that holds the link: /a/save pointing to ../b/x
        // becomes /a/../b/x.
        at = to.is_absolute() ? to : at.parent_path() / to;
    }
    return at;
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
    // Whole path parts are compared, so "a/../b" is refused while "a..b" is an ordinary name.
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
    // Links are followed here: a link to a file exists, a folder or a link to nowhere does not.
    return path && std::filesystem::is_regular_file(*path, ec);
}

std::optional<std::uint64_t> FolderFileStore::SizeOf(const std::string& name) const {
    const auto path = PathOf(name, nullptr);
    std::error_code ec;
    if (!path || !std::filesystem::is_regular_file(*path, ec)) return std::nullopt;
    const auto size = std::filesystem::file_size(*path, ec);
    // The file can vanish between the check and this call, which then gives no size instead of a
    // wrong one.
    if (ec) return std::nullopt;
    return std::uint64_t(size);
}

std::optional<std::vector<uint8_t>> FolderFileStore::Read(const std::string& name, std::string* error) const {
    const auto path = PathOf(name, error);
    if (!path) return std::nullopt;
    if (auto why = NotAFile(*path)) {
        SetError(error, "cannot read " + *why);
        return std::nullopt;
    }
    std::FILE* file = std::fopen(path->c_str(), "rb");
    if (!file) {
        SetError(error, "cannot open " + path->string() + ": " + Errno());
        return std::nullopt;
    }
    std::vector<uint8_t> bytes;
    // Sized once from the file; a file that grows while read is still read whole.
    std::error_code ec;
    const auto size = std::filesystem::file_size(*path, ec);
    if (!ec) bytes.reserve(std::size_t(size));
    uint8_t chunk[1 << 16];
    std::size_t n = 0;
    // fread returns 0 both at the end and on an error, so ferror has to tell them apart below. An
    // empty file gives an empty vector, not nullopt.
    while ((n = std::fread(chunk, 1, sizeof chunk, file)) > 0)
        bytes.insert(bytes.end(), chunk, chunk + n);
    const bool failed = std::ferror(file) != 0;
    std::fclose(file);
    if (failed) {
        SetError(error, "cannot read " + path->string() + ": " + Errno());
        return std::nullopt;
    }
    return bytes;
}

bool FolderFileStore::WriteAndSync(std::FILE* file, const std::vector<uint8_t>& bytes, std::string* error) {
    // Empty content skips fwrite but is still flushed, leaving a valid file of length 0.
    if (!bytes.empty() && std::fwrite(bytes.data(), 1, bytes.size(), file) != bytes.size()) {
        SetError(error, "write failed: " + Errno());
        return false;
    }
    return Flush(file, error);
}

bool FolderFileStore::MoveIntoPlace(const std::filesystem::path& temp, const std::filesystem::path& target,
                                    std::string* error) {
    // rename swaps the new file in as one step, replacing an existing target. On failure the
    // temporary file is left for Replace to remove.
    if (std::rename(temp.c_str(), target.c_str()) != 0) {
        SetError(error, "cannot replace " + target.string() + ": " + Errno());
        return false;
    }
    SyncFolder(target.parent_path());
    return true;
}

// `fill` writes to the open stream and returns false with a reason in its second argument. It must
// also flush to the disk itself, since Replace only closes the stream before renaming.
template <class Fill>
bool FolderFileStore::Replace(const std::filesystem::path& named, Fill fill, std::string* error) {
    const std::filesystem::path target = ThroughLinks(named);
    // The temporary file sits beside the target so the rename stays within one file system.
    std::string pattern = (target.parent_path() / (TempPrefix(target) + "XXXXXX")).string();
    // mkstemp writes the name it chose over the X's in `pattern`, so `temp` can only be built
    // after it.
    const int fd = ::mkstemp(pattern.data());
    if (fd < 0) {
        SetError(error, "cannot write " + target.string() + ": cannot create a temporary file in " +
                            target.parent_path().string() + ": " + Errno());
        return false;
    }
    const std::filesystem::path temp(pattern);
    std::FILE* file = ::fdopen(fd, "wb");
    if (file == nullptr) {
        // Until fdopen succeeds the descriptor is still ours to close; afterwards fclose closes it
        // with the stream.
        SetError(error,
                 "cannot write " + target.string() + ": cannot open " + temp.string() + ": " + Errno());
        ::close(fd);
        std::remove(temp.c_str());
        return false;
    }
    std::string why;
    bool ok = fill(file, &why);
    // fclose stands first so that it runs even when `fill` failed, and the earlier reason is then
    // kept.
    if (std::fclose(file) != 0 && ok) {
        why = "close failed: " + Errno();
        ok = false;
    }
    if (ok) ok = MoveIntoPlace(temp, target, &why);
    if (!ok) {
        std::remove(temp.c_str());
        SetError(error, "cannot write " + target.string() + ": " + why);
    }
    return ok;
}

bool FolderFileStore::Write(const std::string& name, const std::vector<uint8_t>& bytes, std::string* error) {
    const auto path = PathOf(name, error);
    if (!path) return false;
    if (NotAFile(*path)) {
        SetError(error, "cannot write " + path->string() + ": it is a folder, not a file");
        return false;
    }
    return Replace(
        *path, [&](std::FILE* file, std::string* why) { return WriteAndSync(file, bytes, why); }, error);
}

bool FolderFileStore::Rename(const std::string& from, const std::string& to, std::string* error) {
    const auto source = PathOf(from, error);
    const auto target = PathOf(to, error);
    if (!source || !target) return false;
    // Unlike Replace, this works on the names as they stand: a link is itself renamed, and a link
    // at the target is replaced.
    if (std::rename(source->c_str(), target->c_str()) != 0) {
        SetError(error, "cannot rename " + source->string() + " to " + target->string() + ": " + Errno());
        return false;
    }
    SyncFolder(target->parent_path());
    return true;
}

bool FolderFileStore::Copy(const std::string& from, const std::string& to, std::string* error) {
    const auto source = PathOf(from, error);
    const auto target = PathOf(to, error);
    if (!source || !target) return false;
    if (auto why = NotAFile(*source)) {
        SetError(error, "cannot copy " + *why);
        return false;
    }
    std::FILE* in = std::fopen(source->c_str(), "rb");
    if (!in) {
        SetError(error, "cannot open " + source->string() + ": " + Errno());
        return false;
    }
    // Streamed, so a file of any size is copied in little memory, and as safely as a save.
    const bool ok = Replace(
        *target,
        [&](std::FILE* out, std::string* why) {
            uint8_t chunk[1 << 16];
            std::size_t n = 0;
            while ((n = std::fread(chunk, 1, sizeof chunk, in)) > 0)
                if (std::fwrite(chunk, 1, n, out) != n) {
                    SetError(why, "write failed: " + Errno());
                    return false;
                }
            // A source that fails part-way makes the fill fail, so Replace drops the partial copy
            // and the target keeps its content.
            if (std::ferror(in)) {
                SetError(why, "cannot read " + source->string() + ": " + Errno());
                return false;
            }
            return Flush(out, why);
        },
        error);
    // Replace closes only its own stream, so the source is closed here whether the copy worked or
    // not.
    std::fclose(in);
    return ok;
}

bool FolderFileStore::Remove(const std::string& name) {
    const auto path = PathOf(name, nullptr);
    std::error_code ec;
    // False covers both a failure and a file that was not there. A link is removed itself, not the
    // file it leads to.
    if (!path || !std::filesystem::remove(*path, ec)) return false;
    SyncFolder(path->parent_path());
    return true;
}

// The temporary file of a Replace still under way matches too, so this must not run during one.
std::vector<std::string> FolderFileStore::RemoveLeftovers(const std::string& name) {
    std::vector<std::string> removed;
    const auto path = PathOf(name, nullptr);
    if (!path) return removed;
    // Temporary files of `name` itself and of the files named after it (its backup, its copies),
    // and those of the file it links to, which are written beside that file.
    std::vector<std::filesystem::path> places{*path};
    if (const std::filesystem::path linked = ThroughLinks(*path); linked != *path) places.push_back(linked);
    for (const std::filesystem::path& of : places) {
        const std::string own = "." + of.filename().string();
        const std::size_t before = removed.size();
        std::error_code ec;
        // A folder that cannot be opened gives an empty iteration, so nothing is removed from it.
        for (const auto& entry : std::filesystem::directory_iterator(of.parent_path(), ec)) {
            const std::string file = entry.path().filename().string();
            std::error_code kind;
            // For "save", `own` is ".save": ".save.tmp-Ab12Cd" and ".save.bak.tmp-Ab12Cd" match,
            // while ".save2.tmp-Ab12Cd" is passed over because a dot must follow the name.
            if (file.rfind(own, 0) != 0 || file.find(".tmp-", own.size()) == std::string::npos ||
                (file[own.size()] != '.') || !entry.is_regular_file(kind))
                continue;
            std::error_code gone;
            if (std::filesystem::remove(entry.path(), gone)) removed.push_back(file);
        }
        // One sync per folder is enough for all its removals, and none is needed when nothing
        // went.
        if (removed.size() != before) SyncFolder(of.parent_path());
    }
    return removed;
}

} // namespace ww::view
