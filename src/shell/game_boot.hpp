// Booting the game on an engine, and putting every piece of game state back for a fresh boot in
// the same process (tests, the scenario runner's restart).
#pragma once

#include "view/engine.hpp"
#include "view/registry.hpp"

#include <filesystem>

namespace ww {

// Every behaviour, operation and tag the game's scenes may name.
void RegisterGame(view::Registry& registry);

// Every controller's state back to before start-up and the catalogue lists emptied. Scenes are
// the engine's: the caller drops them. Clears the current engine's scene-loaded handlers, so the
// current engine (if any) must still exist.
void ResetGame();

// Registers the game, makes contentDir/scenes/<Name>.json the engine's scene source and adds the
// Main scene. Start-up itself runs when the main scene's MainController starts (the next frame, or
// Engine::StartPending). Throws view::ContentError for a main scene that cannot be loaded.
void BootGame(view::Engine& engine, const std::filesystem::path& contentDir);

// Refuses, with a ContentError naming the file, a catalogue destination whose scene file is
// missing from the content folder or is not a file: found at start-up, before anything is saved,
// rather than when the player first goes there. Only for scenes BootGame loads from files.
void RequireDestinationScenes();

// The content folder of the last boot (the game's own until a boot names another).
const std::filesystem::path& ContentFolder();
// Names the content folder without booting: for tests and tools that build their scenes themselves.
void UseContentFolder(const std::filesystem::path& contentDir);

} // namespace ww
