#pragma once

// What the wildwend command line asks for; shared by the desktop window and the headless runner.

#include "view/date_time.hpp"
#include "view/geometry.hpp"

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace ww {

struct ScreenSize {
    int width = 0;
    int height = 0;
    friend bool operator==(const ScreenSize&, const ScreenSize&) = default;
};

// The installed game's content, share/wildwend beside the program's bin/, where it is there;
// else the source tree's, where the game was built.
std::filesystem::path DefaultContentFolder();

struct LaunchOptions {
    static constexpr ScreenSize kWindowSize{450, 900};      // the desktop window
    static constexpr ScreenSize kHeadlessScreen{750, 1334}; // the reference phone screen

    bool headless = false;
    std::filesystem::path script;                 // headless: the scenario to run
    std::optional<std::filesystem::path> dataDir; // none: desktop XDG folder, headless a fresh temp folder
    std::filesystem::path contentDir = DefaultContentFolder();
    std::optional<std::filesystem::path> scene; // headless: one scene file, engine-level only
    ScreenSize size = kWindowSize;
    bool sizeGiven = false;             // headless uses kHeadlessScreen unless --size
    std::optional<view::Rect> safeArea; // pixels, origin lower-left; none: the whole screen
    double timeScale = 1;               // the local clock runs this many times faster
    std::optional<std::filesystem::path> screenshot;
    int frames = 0;                    // with --screenshot: frames to run first
    std::optional<view::DateTime> now; // start of the headless clock; none: real local time
    std::optional<uint64_t> seed;
    bool reducedMotion = false; // a new game starts with "Disable animations" on
    // A script's adverts and purchases are the window's on-screen stand-ins, answered through
    // their buttons as a player answers them, instead of fakes the script answers.
    bool standIns = false;
    bool checkLayout = false; // headless: tour every screen and report layout faults
    // Checks this content folder against what the game needs from it, and starts nothing.
    std::optional<std::filesystem::path> checkContent;
    bool showHelp = false;
    bool showVersion = false;
};

// "750x1334"; nothing for anything else (both sides above 0).
std::optional<ScreenSize> ParseScreenSize(std::string_view text);
// "x,y,w,h" in pixels; nothing for anything else (w and h not negative).
std::optional<view::Rect> ParseSafeArea(std::string_view text);

} // namespace ww
