#pragma once

// Controllable services for tests and the scenario runner.

#include "view/services.hpp"

#include <deque>
#include <map>
#include <string>
#include <vector>

namespace ww::view {

class ManualClock : public Clock {
public:
    explicit ManualClock(DateTime start = DateTime::FromCivil(2026, 1, 1, 10, 0, 0)) : now_(start) {}
    DateTime Now() const override { return now_; }
    void Set(DateTime t) { now_ = t; }
    void Advance(TimeSpan d) { now_ = now_ + d; }

private:
    DateTime now_;
};

// A seeded generator (the same seed gives the same draws on every machine).
class SeededRandom : public Random {
public:
    explicit SeededRandom(uint64_t seed = 1) { Seed(seed); }
    int Range(int n) override;
    float Value() override;
    void Seed(uint64_t seed) override;

private:
    uint64_t state_ = 0;
};

// Files kept in memory; `failWrites` makes every write fail, for the failure paths.
class MemoryFileStore : public FileStore {
public:
    std::map<std::string, std::vector<uint8_t>> files;
    bool failWrites = false;
    int writeCount = 0; // every Write call, failed ones included
    std::string DataFolder() const override { return "/memory"; }
    bool Exists(const std::string& name) const override { return files.count(name) != 0; }
    std::optional<std::vector<uint8_t>> Read(const std::string& name,
                                             std::string* error = nullptr) const override;
    bool Write(const std::string& name, const std::vector<uint8_t>& bytes,
               std::string* error = nullptr) override;
    bool Rename(const std::string& from, const std::string& to, std::string* error = nullptr) override;
    bool Copy(const std::string& from, const std::string& to, std::string* error = nullptr) override;
    bool Remove(const std::string& name) override { return files.erase(name) != 0; }
    std::optional<std::uint64_t> SizeOf(const std::string& name) const override {
        const auto it = files.find(name);
        return it == files.end() ? std::nullopt : std::optional<std::uint64_t>(it->second.size());
    }
};

class RecordingLog : public Log {
public:
    std::vector<std::string> lines;
    bool echoToStderr = false;
    void Write(const std::string& line) override;
};

// Adverts answered by the test: Show() waits until Answer() is called.
class FakeAdverts : public Adverts {
public:
    bool ready = true;
    std::vector<std::string> shown;
    bool IsReady(const std::string&) const override { return ready; }
    void Show(const std::string& placement, std::function<void(AdResult)> done) override;
    bool Pending() const { return static_cast<bool>(pending_); }
    bool Answer(AdResult result); // false if no advert is showing

private:
    std::function<void(AdResult)> pending_;
};

class FakePurchases : public Purchases {
public:
    std::vector<std::string> products;
    bool initialized = false;
    std::vector<std::string> bought;
    // While set, every set-up fails with this reason instead of succeeding.
    std::optional<std::string> setupFailure;
    void Initialize(const std::vector<std::string>& productIds) override;
    bool IsInitialized() const override { return initialized; }
    void SetSetupFailedHandler(std::function<void(const std::string&)> failed) override {
        setupFailed_ = std::move(failed);
    }
    // The set-up fails now, and every later one too, with `reason`.
    void FailSetup(const std::string& reason);
    void Buy(const std::string& productId, std::function<void(const std::string&)> delivered,
             std::function<void(const std::string&, PurchaseFailure)> failed) override;
    bool Pending() const { return static_cast<bool>(delivered_); }
    const std::string& PendingProduct() const { return pendingProduct_; }
    bool Deliver(); // false if nothing is pending
    // The store delivers `productId` to the waiting purchase, whatever was asked for.
    bool Deliver(const std::string& productId);
    bool Fail(PurchaseFailure failure); // false if nothing is pending

private:
    std::string pendingProduct_;
    std::function<void(const std::string&)> setupFailed_;
    std::function<void(const std::string&)> delivered_;
    std::function<void(const std::string&, PurchaseFailure)> failed_;
};

class FakeNotifications : public Notifications {
public:
    std::vector<std::string> channels;
    std::vector<SystemNotification> scheduled;
    int cancelCount = 0;
    void RegisterChannel(const std::string& id, const std::string&, const std::string&) override {
        channels.push_back(id);
    }
    void Schedule(const SystemNotification& n) override { scheduled.push_back(n); }
    void CancelAll() override {
        scheduled.clear();
        ++cancelCount;
    }
};

class FakeWebOpener : public WebOpener {
public:
    std::vector<std::string> opened;
    void Open(const std::string& url) override { opened.push_back(url); }
};

// A whole set of controllable services, installed into an engine by Install().
struct TestServices {
    ManualClock clock;
    SeededRandom random;
    MemoryFileStore files;
    RecordingLog log;
    FakeAdverts adverts;
    FakePurchases purchases;
    FakeNotifications notifications;
    FakeWebOpener web;
    void Install(class Engine& engine);
};

} // namespace ww::view
