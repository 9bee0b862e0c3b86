#include "view/test_services.hpp"

#include "view/engine.hpp"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <fstream>
#include <iostream>
#include <iterator>
#include <unistd.h>

namespace ww::view {

// --- SeededRandom: splitmix64, small and the same everywhere.

void SeededRandom::Seed(uint64_t seed) {
    state_ = seed;
}

namespace {
uint64_t Next(uint64_t& state) {
    uint64_t z = (state += 0x9E3779B97F4A7C15ull);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
}
} // namespace

int SeededRandom::Range(int n) {
    if (n <= 0) return 0;
    // The top 32 bits scaled into [0, n): no modulo bias worth the name for game-sized n.
    return int(((Next(state_) >> 32) * uint64_t(n)) >> 32);
}

float SeededRandom::Value() {
    return float(Next(state_) >> 40) / float(1 << 24);
}

// --- MemoryFileStore

std::optional<std::vector<uint8_t>> MemoryFileStore::Read(const std::string& name, std::string* error) const {
    const auto it = files.find(name);
    if (it == files.end()) {
        if (error) *error = "no file " + name + " in " + DataFolder();
        return std::nullopt;
    }
    return it->second;
}

bool MemoryFileStore::Write(const std::string& name, const std::vector<uint8_t>& bytes, std::string* error) {
    ++writeCount;
    if (failWrites) {
        if (error) *error = "cannot write " + name + ": writes are failing";
        return false;
    }
    files[name] = bytes;
    return true;
}

bool MemoryFileStore::Rename(const std::string& from, const std::string& to, std::string* error) {
    auto node = files.extract(from);
    if (node.empty()) {
        if (error) *error = "cannot rename " + from + ": no such file";
        return false;
    }
    files[to] = std::move(node.mapped());
    return true;
}

bool MemoryFileStore::Copy(const std::string& from, const std::string& to, std::string* error) {
    const auto it = files.find(from);
    if (it == files.end()) {
        if (error) *error = "cannot copy " + from + ": no such file";
        return false;
    }
    return Write(to, std::vector<uint8_t>(it->second), error);
}

// --- FolderFileStore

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

// --- Log and fake services

void RecordingLog::Write(const std::string& line) {
    lines.push_back(line);
    if (echoToStderr) std::cerr << line << '\n';
}

void FakeAdverts::Show(const std::string& placement, std::function<void(AdResult)> done) {
    shown.push_back(placement);
    pending_ = std::move(done);
}

bool FakeAdverts::Answer(AdResult result) {
    if (!pending_) return false;
    auto done = std::move(pending_);
    pending_ = nullptr;
    done(result);
    return true;
}

void FakePurchases::Initialize(const std::vector<std::string>& productIds) {
    products = productIds;
    initialized = !setupFailure;
    if (setupFailure && setupFailed_) setupFailed_(*setupFailure);
}

void FakePurchases::FailSetup(const std::string& reason) {
    setupFailure = reason;
    initialized = false;
    if (setupFailed_) setupFailed_(reason);
}

void FakePurchases::Buy(const std::string& productId, std::function<void(const std::string&)> delivered,
                        std::function<void(const std::string&, PurchaseFailure)> failed) {
    bought.push_back(productId);
    pendingProduct_ = productId;
    delivered_ = std::move(delivered);
    failed_ = std::move(failed);
}

bool FakePurchases::Deliver() {
    return Deliver(pendingProduct_);
}

bool FakePurchases::Deliver(const std::string& productId) {
    if (!delivered_) return false;
    auto delivered = std::move(delivered_);
    delivered_ = nullptr;
    failed_ = nullptr;
    const std::string product = productId; // the handler may start the next purchase
    delivered(product);
    return true;
}

bool FakePurchases::Fail(PurchaseFailure failure) {
    if (!failed_) return false;
    auto failed = std::move(failed_);
    delivered_ = nullptr;
    failed_ = nullptr;
    const std::string product = pendingProduct_;
    failed(product, failure);
    return true;
}

void TestServices::Install(Engine& engine) {
    engine.services() = {&clock, &random, &files, &log, &adverts, &purchases, &notifications, &web, nullptr};
}

} // namespace ww::view
