/*
 * Gathers the services of a run in one object, with the log appended to a file in the data folder;
 * Install gives the engine pointers to these members, so the object must outlive the engine's use
 * of them.
 */
#include "platform/headless/headless_services.hpp"

#include <iostream>

namespace ww::platform {

HeadlessLog::HeadlessLog(const std::filesystem::path& file) : file_(file, std::ios::app) {}

void HeadlessLog::Write(const std::string& line) {
    if (echo) std::cerr << "log: " << line << '\n';
    if (file_) file_ << line << std::endl;
}

HeadlessServices::HeadlessServices(const std::filesystem::path& dataDir, view::DateTime start, uint64_t seed)
    : clock(start), random(seed), files(dataDir), log(dataDir / "wildwend.log") {}

void HeadlessServices::Install(view::Engine& engine) {
    // No audio service: a headless run is silent.
    engine.services() = {&clock, &random, &files, &log, &adverts, &purchases, &notifications, &web, nullptr};
}

} // namespace ww::platform
