/*
 * Loads a content folder into an engine of its own and writes a line for what is wrong with it.
 * CheckContent registers the game, loads the main scene, takes the catalogue's name from it,
 * publishes the catalogue and then loads the scene of each destination listed. A load that throws
 * ends the check with that one message, while missing objects are gathered over all the scenes.
 * MainSceneFaults asks about the open scenes, so the main scene has to be added before it is
 * called.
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
    // Read before the constructor body runs, so it still holds the caller's engine, or null if
    // there was none.
    view::Engine* before = view::HasCurrent() ? &view::Current() : nullptr;
    CheckEngine() { view::SetCurrent(&engine); }
    ~CheckEngine() {
        // Must come before the switch back: ResetGame clears the handlers of the current engine,
        // which has to be this one and not the caller's. The controllers end at their values
        // before start-up, even if a game was running.
        ResetGame();
        view::SetCurrent(before);
    }
};

// The catalogue file the main scene's MainController names.
std::string CatalogueName(const view::Engine& engine) {
    // A scene without a MainController falls back to the name a new one starts with; with several,
    // the last one visited wins.
    std::string name = MainController().DataCollection;
    engine.ForEachObject([&](view::Object& o) {
        if (const auto* main = o.Get<MainController>()) name = main->DataCollection;
    });
    return name;
}

} // namespace

ScreenFaults MainSceneFaults(const view::Registry& registry) {
    ScreenFaults faults;
    for (const auto& make : registry.Contracts()) {
        // Built at the time of asking, because what a screen declares can depend on the contents
        // it has by then.
        const view::ViewContract contract = make();
        if (const auto missing = contract.Missing(); !missing.empty())
            faults.required.push_back(view::detail::MissingMessage(contract.Who(), missing));
        for (const std::string& path : contract.OptionalMissing())
            faults.optional.push_back(view::detail::OptionalMissingMessage(contract.Who(), path));
    }
    return faults;
}

bool CheckContent(const std::filesystem::path& contentDir, std::ostream& err) {
    CheckEngine check;
    view::Registry& registry = check.engine.registry();
    RegisterGame(registry);
    const std::filesystem::path scenes = contentDir / "scenes";
    const std::filesystem::path mainScene = scenes / "Main.json";
    std::vector<std::unique_ptr<view::Scene>> destinationScenes;
    try {
        // The registry must be filled by now, since the scene's names are looked up in it.
        check.engine.AddScene(view::LoadSceneFile(mainScene, registry));
        const std::filesystem::path catalogueFile = contentDir / CatalogueName(check.engine);
        const DataAggregator catalogue = LoadCatalogue(catalogueFile);
        Publish(catalogue);
        BuildTemplates(catalogue.PhotographTemplates, catalogueFile.string(), "photographTemplates");
        BuildTemplates(catalogue.StructureTemplates, catalogueFile.string(), "structureTemplates");
        for (const Destination& destination : Destination::ListOfDestinations)
            destinationScenes.push_back(
                view::LoadSceneFile(scenes / (ToString(destination.DestinationID()) + ".json"), registry));
    } catch (const std::exception& e) {
        err << e.what() << "\n";
        return false;
    }
    const ScreenFaults faults = MainSceneFaults(registry);
    bool sound = faults.required.empty();
    for (const std::string& fault : faults.required)
        err << mainScene.string() << ": " << fault << "\n";
    for (const std::string& note : faults.optional)
        err << mainScene.string() << ": note: " << note << "\n";
    // These scenes are never added to the engine, so each contract is handed the one scene it is
    // to be checked against.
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
