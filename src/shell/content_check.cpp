/*
 * Loads a content folder into a private engine and reports what is wrong with it. CheckContent
 * registers the game, loads the main scene, publishes the catalogue that scene names, then loads a
 * scene for each listed destination. A load error ends the check at once, while missing objects
 * are collected across the main scene and then the destination scenes.
 */
#include "shell/content_check.hpp"

#include "catalogue/catalogue_loader.hpp"
#include "catalogue/data_aggregator.hpp"
#include "catalogue/destination.hpp"
#include "shell/game_boot.hpp"
#include "shell/main_controller.hpp"
#include "ui/ui_templates.hpp"
#include "view/content_loader.hpp"
#include "view/engine.hpp"

#include <exception>
#include <string>
#include <vector>

namespace ww {

namespace {

// Puts the process back as it was, whatever the check met: the game's state and the engine.
struct CheckEngine {
    view::Engine engine;
    // Initialised before the constructor body runs, so it still sees the engine that was current
    // before this one.
    view::Engine* before = view::HasCurrent() ? &view::Current() : nullptr;
    CheckEngine() { view::SetCurrent(&engine); }
    ~CheckEngine() {
        // Must run while the private engine is still current: ResetGame clears the current
        // engine's scene-loaded handlers, which would otherwise be those of the engine being
        // restored.
        ResetGame();
        view::SetCurrent(before);
    }
};

// The catalogue file the main scene's MainController names.
std::string CatalogueName(const view::Engine& engine) {
    // A default-constructed controller supplies the file name used when the scene has no
    // MainController; with several, the last one visited wins.
    std::string name = MainController().DataCollection;
    engine.ForEachObject([&](view::Object& o) {
        if (const auto* main = o.Get<MainController>()) name = main->DataCollection;
    });
    return name;
}

} // namespace

bool CheckContent(const std::filesystem::path& contentDir, std::ostream& err) {
    CheckEngine check;
    view::Registry& registry = check.engine.registry();
    RegisterGame(registry);
    const std::filesystem::path scenes = contentDir / "scenes";
    const std::filesystem::path mainScene = scenes / "Main.json";
    std::vector<std::unique_ptr<view::Scene>> destinationScenes;
    try {
        check.engine.AddScene(view::LoadSceneFile(mainScene, registry));
        const std::filesystem::path catalogueFile = contentDir / CatalogueName(check.engine);
        const DataAggregator catalogue = LoadCatalogue(catalogueFile);
        Publish(catalogue);
        // The built templates are dropped; what counts here is that an exception from building
        // them reaches the catch below.
        BuildTemplates(catalogue.PhotographTemplates, catalogueFile.string(), "photographTemplates");
        BuildTemplates(catalogue.StructureTemplates, catalogueFile.string(), "structureTemplates");
        // Publish has to come first, as this list comes from the catalogue. The scenes are kept
        // out of the engine, so each can be checked by itself below.
        for (const Destination& destination : Destination::ListOfDestinations)
            destinationScenes.push_back(
                view::LoadSceneFile(scenes / (ToString(destination.DestinationID()) + ".json"), registry));
    } catch (const std::exception& e) {
        err << e.what() << "\n";
        return false;
    }
    bool sound = true;
    for (const auto& make : registry.Contracts()) {
        const view::ViewContract contract = make();
        const std::vector<std::string> missing = contract.Missing();
        if (missing.empty()) continue;
        sound = false;
        err << mainScene.string() << ": " << view::detail::MissingMessage(contract.Who(), missing) << "\n";
    }
    for (const auto& scene : destinationScenes)
        for (const auto& make : registry.DestinationContracts()) {
            const view::ViewContract contract = make();
            const std::vector<std::string> missing = contract.Missing(*scene);
            if (missing.empty()) continue;
            sound = false;
            err << (scenes / (scene->Name() + ".json")).string() << ": "
                << view::detail::MissingMessage(contract.Who(), missing) << "\n";
        }
    return sound;
}

} // namespace ww
