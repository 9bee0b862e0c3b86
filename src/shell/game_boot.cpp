#include "shell/game_boot.hpp"

#include "catalogue/data_aggregator.hpp"
#include "catalogue/destination.hpp"
#include "jobs/job_controller.hpp"
#include "jobs/jobs_registration.hpp"
#include "notices/notices_registration.hpp"
#include "notices/notification_controller.hpp"
#include "save/save_data_controller.hpp"
#include "scenery/scenery_registration.hpp"
#include "scrapbook/scrapbook_controller.hpp"
#include "settings/settings_controller.hpp"
#include "shell/main_controller.hpp"
#include "shop/food_store_controller.hpp"
#include "shop/visits_registration.hpp"
#include "store/ad_manager.hpp"
#include "store/promo_controller.hpp"
#include "store/purchase_controller.hpp"
#include "store/store_controller.hpp"
#include "store/store_registration.hpp"
#include "travel/loading_location.hpp"
#include "travel/travel_controller.hpp"
#include "travel/travel_registration.hpp"
#include "tutorial/tutorial_controller.hpp"
#include "view/content_loader.hpp"
#include "visits/animal_controller.hpp"
#include "visits/destination_controller.hpp"
#include "visits/food_controller.hpp"
#include "visits/incense_controller.hpp"
#include "visits/visit_window_watch.hpp"

#include <initializer_list>
#include <optional>

namespace ww {

namespace {

std::filesystem::path& ContentFolderSlot() {
    static std::filesystem::path folder = WW_CONTENT_DIR;
    return folder;
}

// The folder the destination scenes are loaded from, when BootGame made it the scene source.
std::optional<std::filesystem::path>& SceneFolderSlot() {
    static std::optional<std::filesystem::path> folder;
    return folder;
}

// An operation that takes no argument.
view::Registry::Operation Plain(void (*op)()) {
    return [op](const std::string&) { op(); };
}

} // namespace

void RegisterGame(view::Registry& registry) {
    // Behaviours the scenes attach, by name.
    registry.RegisterBehaviour<MainController>("MainController");
    registry.RegisterBehaviour<LoadingLocation>("LoadingLocation");

    // Operations authored buttons call.
    registry.AddOperation("MainController.PlaySFX",
                          [](const std::string& name) { MainController::PlaySFX(name); });
    registry.AddOperation("DestinationController.SwitchDecoration",
                          Plain(&DestinationController::SwitchDecoration));
    registry.AddOperation("TravelController.CloseTravelMenu", Plain(&TravelController::CloseTravelMenu));
    registry.AddOperation("StoreController.CloseStore", Plain(&StoreController::CloseStore));
    registry.AddOperation("JobController.CloseJobBoard", Plain(&JobController::CloseJobBoard));
    registry.AddOperation("SettingsController.BackOutSettings", Plain(&SettingsController::BackOutSettings));
    registry.AddOperation("FoodStoreController.CloseFoodStore", Plain(&FoodStoreController::CloseFoodStore));
    registry.AddOperation("TutorialController.ContinueTutorial",
                          Plain(&TutorialController::ContinueTutorial));
    RegisterNotices(registry);
    RegisterVisits(registry);
    RegisterTravel(registry);
    RegisterStore(registry);
    RegisterSettings(registry);
    RegisterTutorial(registry);
    RegisterScrapbook(registry);
    RegisterJobs(registry);
    RegisterScenery(registry);

    // Tags the game looks objects up by.
    for (const char* tag :
         {"Safe-Space", "Close-Button", "UI-Button-TOP", "UI-Button-BOT", "Sound-Effect", "Food-Store-Food",
          "Food-Store-Decoration", "Food-Store-Incense", "Gallery-Section", "Job-Notice", "Scrapbook-Sticker",
          "Store-Coin", "Travel-Button", "travel-button"})
        registry.AddTag(tag);
}

void ResetGame() {
    MainController::Reset();
    SaveDataController::Reset();
    DestinationController::Reset();
    FoodController::Reset();
    AnimalController::Reset();
    VisitWindowWatch::Reset();
    IncenseController::Reset();
    FoodStoreController::Reset();
    TravelController::Reset();
    LoadingLocation::Reset();
    StoreController::Reset();
    PromoController::Reset();
    AdManager::Reset();
    PurchaseController::Reset();
    NotificationController::Reset();
    JobController::Reset();
    ScrapbookController::Reset();
    SettingsController::Reset();
    TutorialController::Reset();
    ww::Reset(); // the catalogue's lists
    // The destination-loaded handler is registered again by the next start-up.
    if (view::HasCurrent()) view::Current().ClearSceneLoadedHandlers();
}

void BootGame(view::Engine& engine, const std::filesystem::path& contentDir) {
    UseContentFolder(contentDir);
    view::SetCurrent(&engine);
    RegisterGame(engine.registry());
    const std::filesystem::path scenes = contentDir / "scenes";
    SceneFolderSlot() = scenes;
    engine.SetSceneSource([scenes, &engine](const std::string& name) {
        return view::LoadSceneFile(scenes / (name + ".json"), engine.registry());
    });
    engine.AddScene(view::LoadSceneFile(scenes / "Main.json", engine.registry()));
}

void RequireDestinationScenes() {
    if (!SceneFolderSlot()) return; // the scenes come from elsewhere (tests build their own)
    const std::filesystem::path scenes = *SceneFolderSlot();
    for (const Destination& destination : Destination::ListOfDestinations) {
        const std::filesystem::path file = scenes / (ToString(destination.DestinationID()) + ".json");
        std::error_code ec;
        if (std::filesystem::is_directory(file, ec))
            throw view::ContentError(file.string(), "", "is a folder, not a file");
        if (!std::filesystem::is_regular_file(file, ec))
            throw view::ContentError(file.string(), "",
                                     "the scene of destination " + ToString(destination.DestinationID()) +
                                         " is missing");
    }
}

const std::filesystem::path& ContentFolder() {
    return ContentFolderSlot();
}

void UseContentFolder(const std::filesystem::path& contentDir) {
    ContentFolderSlot() = contentDir;
    SceneFolderSlot().reset();
}

} // namespace ww
