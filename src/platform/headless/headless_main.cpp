#include "platform/headless/folder_lock.hpp"
#include "platform/headless/scenario_runner.hpp"
#include "platform/headless/temporary_folder.hpp"
#include "view/content_loader.hpp"

#include <cstdlib>
#include <fstream>
#include <iostream>

namespace ww::platform {

namespace {

// Each command as it arrives, answered by "ok" on a line of its own once it has run, so that a
// driver at the other end knows when to look and send the next; the first that fails ends the run.
int RunInteractive(ScenarioRunner& runner, std::istream& in, std::ostream& out, std::ostream& err) {
    std::string raw;
    for (int number = 1; std::getline(in, raw); ++number) {
        const auto line = ParseScriptLine(raw, number);
        if (!line) continue;
        if (runner.Run({*line}, "-", err) != 0) return 1;
        out << "ok" << std::endl;
    }
    return 0;
}

} // namespace

int RunHeadless(const LaunchOptions& options) {
    if (options.screenshot) {
        std::cerr << "wildwend: --screenshot needs the window; a headless run draws nothing\n";
        return 2;
    }
    if (options.script.empty() && options.frames <= 0) {
        std::cerr << "wildwend: --headless needs --script FILE (or --frames N)\n";
        return 2;
    }
    // "-": commands from standard input, each run as it comes.
    const bool interactive = options.script == "-";
    std::vector<ScriptLine> lines;
    if (!options.script.empty() && !interactive) {
        std::ifstream in(options.script);
        if (!in) {
            std::cerr << "wildwend: cannot read the script " << options.script.string() << "\n";
            return 2;
        }
        lines = ReadScript(in);
    }
    try {
        std::optional<TemporaryFolder> temporary;
        std::optional<FolderLock> lock; // a folder of its own needs none
        std::filesystem::path dataDir;
        if (options.dataDir) {
            dataDir = *options.dataDir;
            std::filesystem::create_directories(dataDir);
            lock.emplace(dataDir);
        } else {
            temporary.emplace();
            dataDir = temporary->path();
        }
        ScenarioRunner runner(options, dataDir, std::cout);
        runner.Boot();
        if (interactive) return RunInteractive(runner, std::cin, std::cout, std::cerr);
        const int result = runner.Run(lines, options.script.string(), std::cerr);
        if (result == 0 && options.frames > 0) runner.RunFrames(options.frames);
        return result;
    } catch (const view::ContentError& e) {
        std::cerr << e.what() << "\n";
        return 1;
    } catch (const std::exception& e) {
        std::cerr << "wildwend: " << e.what() << "\n";
        return 1;
    }
}

} // namespace ww::platform
