#pragma once

// The services of a headless run: a clock the script moves, seeded random numbers, the save in
// a folder, fake adverts, purchases and notifications the script answers, and a log.

#include "view/engine.hpp"
#include "view/folder_file_store.hpp"
#include "view/test_services.hpp"

#include <filesystem>
#include <fstream>

namespace ww::platform {

// Every line to stderr and, when the file could be opened, to a log file.
class HeadlessLog : public view::Log {
public:
    explicit HeadlessLog(const std::filesystem::path& file);
    void Write(const std::string& line) override;
    bool echo = true;

private:
    std::ofstream file_;
};

struct HeadlessServices {
    HeadlessServices(const std::filesystem::path& dataDir, view::DateTime start, uint64_t seed);
    view::ManualClock clock;
    view::SeededRandom random;
    view::FolderFileStore files;
    HeadlessLog log;
    view::FakeAdverts adverts;
    view::FakePurchases purchases;
    view::FakeNotifications notifications;
    view::FakeWebOpener web;
    void Install(view::Engine& engine);
};

} // namespace ww::platform
