#pragma once

// What the engine needs from the machine it runs on. Each back end gives real ones; tests get
// the controllable ones of view/test_services.hpp.

#include "view/date_time.hpp"

#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace ww::view {

class Clock {
public:
    virtual ~Clock() = default;
    virtual DateTime Now() const = 0; // local time, kind Local
};

class Random {
public:
    virtual ~Random() = default;
    virtual int Range(int n) = 0; // uniform integer in [0, n); 0 when n <= 0
    virtual float Value() = 0;    // uniform float in [0, 1)
    virtual void Seed(uint64_t seed) = 0;
};

// Whole files in the application's persistent data folder, named relative to it.
class FileStore {
public:
    virtual ~FileStore() = default;
    virtual std::string DataFolder() const = 0; // shown to the player in messages
    virtual bool Exists(const std::string& name) const = 0;
    // Nothing when the file does not exist or cannot be read; `error` then says why.
    virtual std::optional<std::vector<uint8_t>> Read(const std::string& name,
                                                     std::string* error = nullptr) const = 0;
    // Atomic: a temporary file is written and flushed, then renamed over the old one, so an
    // interrupted write leaves the old file as it was. False with `error` on failure.
    virtual bool Write(const std::string& name, const std::vector<uint8_t>& bytes,
                       std::string* error = nullptr) = 0;
    virtual bool Rename(const std::string& from, const std::string& to, std::string* error = nullptr) = 0;
    virtual bool Copy(const std::string& from, const std::string& to, std::string* error = nullptr) = 0;
    virtual bool Remove(const std::string& name) = 0;
    // A file's size in bytes without reading it; nothing when it is not known.
    virtual std::optional<std::uint64_t> SizeOf(const std::string& name) const {
        (void)name;
        return std::nullopt;
    }
    // Removes the temporary files that writes of `name` cut short by a crash left behind, and
    // returns their names.
    virtual std::vector<std::string> RemoveLeftovers(const std::string& name) {
        (void)name;
        return {};
    }
};

class Log {
public:
    virtual ~Log() = default;
    virtual void Write(const std::string& line) = 0;
};

enum class AdResult { Finished, Skipped, Failed };

class Adverts {
public:
    virtual ~Adverts() = default;
    virtual bool IsReady(const std::string& placement) const = 0;
    // `done` runs later, on the main thread, from the frame loop or a back-end callback.
    virtual void Show(const std::string& placement, std::function<void(AdResult)> done) = 0;
};

enum class PurchaseFailure { None, UserCancelled, PaymentDeclined, ProductUnavailable, Unknown };

class Purchases {
public:
    virtual ~Purchases() = default;
    virtual void Initialize(const std::vector<std::string>& productIds) = 0;
    virtual bool IsInitialized() const = 0;
    // Where the service reports a set-up that failed, with the reason's name; later on the main thread.
    virtual void SetSetupFailedHandler(std::function<void(const std::string& reason)> failed) {
        (void)failed;
    }
    // Exactly one of the callbacks runs later on the main thread.
    virtual void Buy(const std::string& productId,
                     std::function<void(const std::string& productId)> delivered,
                     std::function<void(const std::string& productId, PurchaseFailure)> failed) = 0;
};

struct SystemNotification {
    std::string channel;
    std::string title;
    std::string text;
    DateTime fireTime;
};

class Notifications {
public:
    virtual ~Notifications() = default;
    virtual void RegisterChannel(const std::string& id, const std::string& name,
                                 const std::string& description) = 0;
    virtual void Schedule(const SystemNotification& notification) = 0;
    virtual void CancelAll() = 0;
};

class WebOpener {
public:
    virtual ~WebOpener() = default;
    virtual void Open(const std::string& url) = 0;
};

class Audio {
public:
    virtual ~Audio() = default;
    virtual void Play(const class AudioSource& source) = 0;
    virtual void Stop(const class AudioSource& source) = 0;
};

} // namespace ww::view
