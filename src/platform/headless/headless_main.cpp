#include "platform/headless/scenario_runner.hpp"
#include "platform/headless/temporary_folder.hpp"
#include "view/content_loader.hpp"

#include <cstdlib>
#include <fstream>
#include <iostream>

namespace ww::platform {

int RunHeadless(const LaunchOptions& options) {
    if (options.screenshot) {
        std::cerr << "wildwend: --screenshot needs the window; a headless run draws nothing\n";
        return 2;
    }
    if (options.script.empty() && options.frames <= 0) {
        std::cerr << "wildwend: --headless needs --script FILE (or --frames N)\n";
        return 2;
    }
    std::vector<ScriptLine> lines;
    if (!options.script.empty()) {
        std::ifstream in(options.script);
        if (!in) {
            std::cerr << "wildwend: cannot read the script " << options.script.string() << "\n";
            return 2;
        }
        lines = ReadScript(in);
    }
    try {
        std::optional<TemporaryFolder> temporary;
        std::filesystem::path dataDir;
        if (options.dataDir) {
            dataDir = *options.dataDir;
            std::filesystem::create_directories(dataDir);
        } else {
            temporary.emplace();
            dataDir = temporary->path();
        }
        ScenarioRunner runner(options, dataDir, std::cout);
        runner.Boot();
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
