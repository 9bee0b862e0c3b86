// The whole game booted on the real content with test services, for the benchmarks that time it.
#pragma once

#include "shell/game_boot.hpp"
#include "view/engine.hpp"
#include "view/test_services.hpp"

#include <filesystem>

namespace ww::bench {

struct BootedGame {
    view::Engine engine;
    view::TestServices services;

    BootedGame() {
        view::SetCurrent(&engine);
        ResetGame();
        services.Install(engine);
        BootGame(engine, std::filesystem::path(WW_SOURCE_DIR) / "content");
        engine.StartPending();
        engine.Frame(1.0 / 60); // the destination scene loads at the end of this frame
    }
    ~BootedGame() {
        ResetGame();
        engine.RemoveAllScenes();
        view::SetCurrent(nullptr);
    }
    BootedGame(const BootedGame&) = delete;
    BootedGame& operator=(const BootedGame&) = delete;
};

} // namespace ww::bench
