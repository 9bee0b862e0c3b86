/*
 * Implements the test doubles that stand in for the machine's services. Random draws come from one
 * seeded 64-bit state, and files live in a map. Adverts and purchases keep the callbacks they are
 * given until the test answers, so an outcome arrives exactly when the test calls for it. Install
 * hands the whole set to an engine.
 */
#include "view/test_services.hpp"

#include "view/engine.hpp"

#include <iostream>

namespace ww::view {

// --- SeededRandom: splitmix64, small and the same everywhere.

void SeededRandom::Seed(uint64_t seed) {
    state_ = seed;
}

namespace {
// The state only steps by a constant; the mixing works on a copy, so a seed of 0 serves as well as
// another.
uint64_t Next(uint64_t& state) {
    uint64_t z = (state += 0x9E3779B97F4A7C15ull);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
}
} // namespace

// With n = 6, upper bits of 0x80000000 give 3. For n <= 0 no draw is used up, so later draws stay
// the same.
int SeededRandom::Range(int n) {
    if (n <= 0) return 0;
    // The top 32 bits scaled into [0, n): no modulo bias worth the name for game-sized n.
    return int(((Next(state_) >> 32) * uint64_t(n)) >> 32);
}

float SeededRandom::Value() {
    // A float holds 24 bits exactly, so the largest result is (2^24 - 1) / 2^24; more bits could
    // round up to 1.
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
        if (error) *error = "cannot write " + DataFolder() + "/" + name + ": writes are failing";
        return false;
    }
    files[name] = bytes;
    return true;
}

bool MemoryFileStore::Rename(const std::string& from, const std::string& to, std::string* error) {
    // Taking the entry out first lets a file be renamed to its own name without being lost.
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
    // Going through Write makes a copy count in writeCount and fail under failWrites.
    return Write(to, std::vector<uint8_t>(it->second), error);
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
    // The slot is emptied before the call, so an advert shown from inside the handler stays
    // pending.
    auto done = std::move(pending_);
    pending_ = nullptr;
    done(result);
    return true;
}

void FakePurchases::Initialize(const std::vector<std::string>& productIds) {
    products = productIds;
    initialized = !setupFailure;
    // The handler runs inside this call, so it must be set beforehand to hear of the failure.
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

// Deliver() passes pendingProduct_ itself by reference, and a Buy in the handler overwrites it.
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
    // Clearing both callbacks first means a purchase gets one outcome, and a Buy from the handler
    // is kept.
    failed_ = nullptr;
    const std::string product = pendingProduct_;
    failed(product, failure);
    return true;
}

void TestServices::Install(Engine& engine) {
    // The engine gets addresses of this object's members, so it must outlive their use.
    engine.services() = {&clock, &random, &files, &log, &adverts, &purchases, &notifications, &web, nullptr};
}

} // namespace ww::view
