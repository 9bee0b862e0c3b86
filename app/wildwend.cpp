// wildwend: the game in a window, or with --headless the scenario runner.

#include "platform/headless/scenario_runner.hpp"
#include "platform/launch_options.hpp"
#include "shell/content_check.hpp"

#include <CLI/CLI.hpp>
#include <charconv>
#include <iostream>

#ifdef WW_HAVE_DESKTOP
#include "platform/desktop/desktop.hpp"
#include "platform/desktop/measuring_fonts.hpp"
#include "platform/desktop/stand_in_words.hpp"
#include "platform/desktop/stand_ins.hpp"
#endif
#include "platform/headless/layout_tour.hpp"

#ifndef WW_VERSION
// Used when the build defines no version of its own, so --version still has something to print.
#define WW_VERSION "unknown"
#endif

// scripts/play reads this to know whether the build can open a window.
#ifdef WW_HAVE_DESKTOP
constexpr const char* kBuildKind = "";
#else
// Appended straight after the version in main's --version line, hence the leading space. The
// desktop build's empty text leaves that line ending at the version.
constexpr const char* kBuildKind = " (headless only, no window)";
#endif

namespace {

// Usage problems print what went wrong and the usage, and end with exit code 2.
struct UsageError {
    // main puts "wildwend: " before this text and a line break and the usage after it, so it holds
    // neither.
    std::string message;
};

// Works in two stages: CLI11 fills the options and applies the rules of single options, then the
// code after app.parse checks combinations and converts the values that were taken as plain text.
// Problems leave as exceptions, CLI11's own or UsageError, and main turns both into exit codes.
ww::LaunchOptions Parse(CLI::App& app, int argc, char** argv) {
    ww::LaunchOptions o;
    // CLI11 keeps references to these locals and writes to them during app.parse, so the parse has
    // to happen inside this function. Each is converted afterwards, which lets the error message
    // quote what was typed.
    std::string now, size, safeArea, seed;
    app.add_flag("--headless", o.headless, "Run without a window, driven by --script");
    app.add_flag("--check-layout", o.checkLayout,
                 "With --headless: tour every screen at --size/--safe-area and report layout faults");
    auto* script =
        app.add_option("--script", o.script, "Scenario script to run (headless, or before --screenshot)");
    app.add_option("--scene", o.scene,
                   "Run one scene file with engine-level registrations only (with --script)")
        ->needs(script);
    app.add_option("--data-dir", o.dataDir,
                   "Folder of the save file (headless default: a fresh temporary one)");
    // capture_default_str copies the value contentDir holds at this moment into the help text, so
    // a default has to be in place before this call.
    app.add_option("--content", o.contentDir, "Content folder")->capture_default_str();
    app.add_option("--check-content", o.checkContent,
                   "Check a content folder against what every screen needs, without starting the game");
    app.add_option("--now", now,
                   "Start of the headless clock, e.g. 2026-01-01T10:00:00 (default: local time)");
    app.add_option("--size", size, "Window or screen size WxH (window 450x900, headless 750x1334)");
    app.add_option("--safe-area", safeArea, "Safe area x,y,w,h in screen pixels, origin lower-left");
    app.add_flag("--reduced-motion", o.reducedMotion,
                 "Less motion: a new game starts with \"Disable animations\" on");
    app.add_flag("--stand-ins", o.standIns,
                 "With --script: adverts and purchases are the window's on-screen stand-ins, answered "
                 "by keys and clicks on their buttons");
    app.add_option("--time-scale", o.timeScale, "The local clock runs N times faster")
        ->check(CLI::PositiveNumber);
    auto* screenshot =
        app.add_option("--screenshot", o.screenshot, "Save a picture of the window after --frames");
    app.add_option("--frames", o.frames, "Frames to run (before the screenshot)")->check(CLI::PositiveNumber);
    app.add_option("--seed", seed, "Seed of the random numbers, a whole number from 0 (headless default: 1)");
    app.set_version_flag("--version", WW_VERSION);
    // The name is looked up among the options already added, so this has to come after --frames is
    // registered; CLI11 throws if it finds none.
    screenshot->needs("--frames");

    // Also throws for --help and --version, so those are answered even when the combination of the
    // other options would be refused below.
    app.parse(argc, argv);

    if (o.checkLayout && (!o.headless || !o.script.empty() || o.screenshot))
        throw UsageError{"--check-layout runs with --headless, without --script or --screenshot"};
    if (!o.script.empty() && !o.headless && !o.screenshot)
        throw UsageError{"--script runs with --headless, or before a --screenshot"};
    if (o.standIns && o.script.empty()) throw UsageError{"--stand-ins goes with --script"};

    if (!now.empty()) {
        o.now = ww::view::DateTime::Parse(now, ww::view::DateTimeKind::Local);
        if (!o.now) throw UsageError{"--now: " + now + " is not a date-time like 2026-01-01T10:00:00"};
    }
    if (!seed.empty()) {
        // Read by hand: a number type would take "-1" as a huge seed.
        uint64_t value = 0;
        // from_chars stops at the first character that is not a digit: "12x" gives 12 without an
        // error, and only the comparison of end with the end of the text refuses it. "-1" and
        // numbers beyond 64 bits come back as an error in ec.
        const auto [end, ec] = std::from_chars(seed.data(), seed.data() + seed.size(), value);
        if (ec != std::errc() || end != seed.data() + seed.size())
            throw UsageError{"--seed: " + seed + " is not a whole number from 0"};
        o.seed = value;
    }
    if (!size.empty()) {
        const auto parsed = ww::ParseScreenSize(size);
        if (!parsed) throw UsageError{"--size: " + size + " is not WIDTHxHEIGHT like 450x900"};
        o.size = *parsed;
        // The usual size differs between window and headless runs, so the flag tells a size that
        // was asked for from the one the options start with.
        o.sizeGiven = true;
    }
    if (!safeArea.empty()) {
        o.safeArea = ww::ParseSafeArea(safeArea);
        if (!o.safeArea) throw UsageError{"--safe-area: " + safeArea + " is not x,y,w,h like 0,60,750,1200"};
    }
    return o;
}

// Text is measured with the fonts the window draws with, where this build has them.
int CheckLayout(const ww::LaunchOptions& options) {
    try {
#ifdef WW_HAVE_DESKTOP
        // Must outlive RunLayoutCheck, which receives a pointer to its metrics.
        ww::desktop::MeasuringFonts fonts;
        // The window's own stand-ins for the advert and the store, as a player sees them.
        const auto standIns = [](const ww::view::Screen& screen) {
            std::vector<std::pair<std::string, ww::view::DrawList>> drawn;
            ww::desktop::AdvertStandIn advert;
            ww::desktop::PurchaseStandIn store;
            ww::desktop::UseTheGamesWords(advert, store);
            advert.Show("rewardedVideo", [](ww::view::AdResult) {});
            // The empty list goes in first and is then drawn into through back(). Take back()
            // afresh after each emplace_back, as growing the vector can move its elements.
            drawn.emplace_back("advert stand-in", ww::view::DrawList{});
            advert.Draw(drawn.back().second, screen);
            store.Initialize({"com.quillmere.wildwend.150000_crittercoins"});
            // Only the picture of the open purchase is wanted, so both callbacks do nothing.
            store.Buy(
                "com.quillmere.wildwend.150000_crittercoins", [](const std::string&) {},
                [](const std::string&, ww::view::PurchaseFailure) {});
            drawn.emplace_back("purchase stand-in", ww::view::DrawList{});
            store.Draw(drawn.back().second, screen);
            return drawn;
        };
        return ww::platform::RunLayoutCheck(options, &fonts.metrics(), std::cout, standIns);
#else
        return ww::platform::RunLayoutCheck(options, nullptr, std::cout);
#endif
    } catch (const std::exception& e) {
        // Anything thrown during the check ends with 1, which keeps it apart from the 2 of usage
        // problems.
        std::cerr << "wildwend: " << e.what() << "\n";
        return 1;
    }
}

} // namespace

int main(int argc, char** argv) {
    CLI::App app{"Wildwend: find animals and keep their photographs in a scrapbook"};
    ww::LaunchOptions options;
    try {
        // CallForHelp and CallForVersion derive from ParseError in CLI11, so their handlers have
        // to stand before the ParseError one; otherwise --help would end as an error with code 2.
        options = Parse(app, argc, argv);
    } catch (const CLI::CallForHelp&) {
        std::cout << app.help();
        return 0;
    } catch (const CLI::CallForVersion&) {
        std::cout << "wildwend " << WW_VERSION << kBuildKind << "\n";
        return 0;
    } catch (const CLI::ParseError& e) {
        std::cerr << "wildwend: " << e.what() << "\n" << app.help();
        return 2;
    } catch (const UsageError& e) {
        std::cerr << "wildwend: " << e.message << "\n" << app.help();
        return 2;
    }

    // Comes first, so --check-content wins over every other mode given with it.
    if (options.checkContent) return ww::CheckContent(*options.checkContent, std::cerr) ? 0 : 1;
    // Has to be tested before headless: Parse accepts --check-layout only together with
    // --headless, so the next line would otherwise take every layout check.
    if (options.checkLayout) return CheckLayout(options);
    if (options.headless) return ww::platform::RunHeadless(options);
#ifdef WW_HAVE_DESKTOP
    return ww::desktop::Run(options);
#else
    std::cerr << "wildwend: this build has no window; run with --headless --script FILE\n";
    return 2;
#endif
}
