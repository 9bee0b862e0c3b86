#include "shell/main_controller.hpp"

#include "catalogue/catalogue_loader.hpp"
#include "catalogue/destination.hpp"
#include "jobs/job_controller.hpp"
#include "notices/notification_controller.hpp"
#include "save/save_data_controller.hpp"
#include "scrapbook/scrapbook_controller.hpp"
#include "settings/settings_controller.hpp"
#include "shell/call_log.hpp"
#include "shell/game_boot.hpp"
#include "shell/loading_hold.hpp"
#include "shell/scene_lookup.hpp"
#include "shop/food_store_controller.hpp"
#include "store/ad_manager.hpp"
#include "store/promo_controller.hpp"
#include "store/store_controller.hpp"
#include "travel/loading_location.hpp"
#include "travel/travel_controller.hpp"
#include "tutorial/tutorial_controller.hpp"
#include "view/engine.hpp"
#include "visits/animal_controller.hpp"
#include "visits/destination_controller.hpp"
#include "visits/food_controller.hpp"
#include "visits/incense_controller.hpp"
#include "visits/visit_window_watch.hpp"

namespace ww {

namespace {

constexpr const char* kWho = "MainController";

// A saved game whose destination names nothing the catalogue holds starts at the first one.
const Destination& StartingDestination() {
    if (const Destination* here = DestinationController::CurrentDestination()) return *here;
    const Destination* fallback = Destination::FindDestinationByID(DestinationID::JapaneseForest);
    if (!fallback && !Destination::ListOfDestinations.empty())
        fallback = &Destination::ListOfDestinations.front();
    if (!fallback) throw MissingObjectError("MainController: the catalogue holds no destination");
    view::DebugLog("saved destination " + SaveDataController::SaveData->LastDestinationID.value_or("(none)") +
                   " is not in the catalogue; starting at " + ToString(fallback->DestinationID()));
    DestinationController::CurrentDestination(*fallback);
    return *fallback;
}

} // namespace

void MainController::StartUp() {
    view::Engine& engine = view::Current();
    // A new or repaired game is saved once start-up has finished; content refused part-way
    // leaves the files as they were.
    const SaveDataController::OneSave once;
    Instance = this;

    engine.backgroundLoadingPriority = 0;
    engine.targetFrameRate = 60;
    CallLog::Record("SetFrameRate");

    IsWaiting = false;
    IsSaveDataLoaded = false;

    const std::filesystem::path catalogueFile = ContentFolder() / DataCollection;
    Catalogue = LoadCatalogue(catalogueFile);
    Publish(Catalogue);
    ScrapbookController::PhotographTemplates =
        BuildTemplates(Catalogue.PhotographTemplates, catalogueFile.string(), "photographTemplates");
    StructureTemplates =
        BuildTemplates(Catalogue.StructureTemplates, catalogueFile.string(), "structureTemplates");
    CallLog::Record("PublishCatalogue");
    RequireDestinationScenes();

    SaveDataController::Load();
    CallLog::Record("SaveDataController.Load");
    IsSaveDataLoaded = true;

    Loading = &RequireObject("Loading", kWho);
    const Destination& here = StartingDestination();
    LoadingLocation::UpdateLoadingLocation(here.DisplayName());
    CallLog::Record("LoadingLocation.UpdateLoadingLocation");

    SetupSafeSpaces();
    CallLog::Record("SetupSafeSpaces");

    PromoController::AdvertisementOverlay = &RequireObject("Advertisement-Canvas", kWho);
    PromoController::AdvertisementOverlay->Hide();
    AdManager::IsReady = true;
    CallLog::Record("PromoController.AdvertisementOverlay");

    SetupCloseButtons();
    CallLog::Record("CloseButtons");

    TravelController::InitTravel();
    CallLog::Record("TravelController.InitTravel");
    StoreController::InitStore();
    CallLog::Record("StoreController.InitStore");
    NotificationController::InitNotifications();
    CallLog::Record("NotificationController.InitNotifications");
    // A save that could not be read was told about before the notice existed.
    SaveDataController::SendPendingNotice();
    // The phone kept what an earlier run scheduled; it must match this save (reset, edited, lost).
    NotificationController::ScheduleSystemNotification();
    FoodStoreController::InitFoodStore();
    CallLog::Record("FoodStoreController.InitFoodStore");
    JobController::InitJobs();
    CallLog::Record("JobController.InitJobs");
    ScrapbookController::InitScrapbook();
    CallLog::Record("ScrapbookController.InitScrapbook");

    SoundEffects = engine.FindAllWithTag("Sound-Effect");
    CallLog::Record("SoundEffects");
    SettingsController::InitSettings();
    CallLog::Record("SettingsController.InitSettings");

    engine.AddSceneLoadedHandler([](view::Scene& scene) { InitializeNewDestination(scene); });
    CallLog::Record("RegisterDestinationHandler");
    engine.LoadSceneAdditive(ToString(here.DestinationID()));
    CallLog::Record("LoadScene " + ToString(here.DestinationID()));

    SetupButtonColumns();
    SetupWallet();
    CallLog::Record("ButtonColumnsAndWallet");
    IncenseController::InitIncenses();
    CallLog::Record("IncenseController.InitIncenses");
    TutorialController::InitTutorialData();
    CallLog::Record("TutorialController.InitTutorialData");
    if (SaveDataController::SaveData->IsNew) {
        TutorialController::BeginTutorial();
        CallLog::Record("TutorialController.BeginTutorial");
    }
}

void MainController::InitializeNewDestination(const view::Scene& scene) {
    const SaveDataController::OneSave once;
    const Destination* destination = Destination::GetDestinationByID(scene.Name());
    if (!destination) {
        view::DebugLog("scene " + scene.Name() + " names no destination; left as it is");
        return;
    }
    LoadingHold::Reset();
    if (Loading) Loading->Show();
    CallLog::Record("ShowLoading");
    DestinationController::CurrentDestination(*destination);
    CallLog::Record("DestinationController.CurrentDestination");
    DestinationController::InitDestination();
    CallLog::Record("DestinationController.InitDestination");
    FoodController::InitFoods();
    CallLog::Record("FoodController.InitFoods");
    AnimalController::InitAnimals();
    CallLog::Record("AnimalController.InitAnimals");
    FoodStoreController::UpdateFoodStore();
    CallLog::Record("FoodStoreController.UpdateFoodStore");
    FoodController::UpdateFoods();
    CallLog::Record("FoodController.UpdateFoods");
    AnimalController::CheckAnimalStatus();
    CallLog::Record("AnimalController.CheckAnimalStatus");
    ScrapbookController::UpdateGalleryPhotos();
    CallLog::Record("ScrapbookController.UpdateGalleryPhotos");
    if (Instance) Instance->ResetScrapbookStickers();
    CallLog::Record("ResetScrapbookStickers");
    IncenseController::ShowIncenses();
    CallLog::Record("IncenseController.ShowIncenses");
    StoreController::UpdatePromos();
    CallLog::Record("StoreController.UpdatePromos");
    if (const auto& settings = SaveDataController::SaveData->Settings)
        SettingsController::ApplySettings(*settings);
    CallLog::Record("SettingsController.ApplySettings");
    TravelController::CloseTravelMenu();
    CallLog::Record("TravelController.CloseTravelMenu");
    SaveDataController::Save();
    CallLog::Record("SaveDataController.Save");
    LoadingHold::Begin();
    CallLog::Record("HoldLoading");
}

void MainController::FrameStep() {
    view::Engine& engine = view::Current();
    LoadingHold::Step(Loading);
    if (IsUnpaused && engine.Find("Background/Background-Music")) {
        AnimalController::CheckAnimalStatus();
        CallLog::Record("AnimalController.CheckAnimalStatus");
        IsUnpaused = false;
    }
    if (!engine.paused() && engine.Find("Background/Background-Music")) VisitWindowWatch::Step();
    if (engine.input().backKey) {
        // Every menu, front to back; each does nothing while closed.
        StoreController::CloseStore();
        CallLog::Record("StoreController.CloseStore");
        TravelController::CloseTravelMenu();
        CallLog::Record("TravelController.CloseTravelMenu");
        JobController::CloseJobBoard();
        CallLog::Record("JobController.CloseJobBoard");
        ScrapbookController::BackOutScrapbook();
        CallLog::Record("ScrapbookController.BackOutScrapbook");
        SettingsController::BackOutSettings();
        CallLog::Record("SettingsController.BackOutSettings");
        FoodStoreController::CloseFoodStore();
        CallLog::Record("FoodStoreController.CloseFoodStore");
        NotificationController::CloseNotification();
        CallLog::Record("NotificationController.CloseNotification");
    }
}

bool MainController::IsOnMainScreen() {
    // Asked in this order, stopping at the first screen that covers the main one.
    struct Ask {
        const char* name;
        bool (*covers)();
    };
    static constexpr Ask kAsks[] = {
        {"TutorialController.IsTutorialActive", &TutorialController::IsTutorialActive},
        {"NotificationController.IsNotificationUp", &NotificationController::IsNotificationUp},
        {"TravelController.IsTravelMenuOpen", &TravelController::IsTravelMenuOpen},
        {"JobController.IsJobBoardOpen", &JobController::IsJobBoardOpen},
        {"ScrapbookController.IsScrapbookOpen", &ScrapbookController::IsScrapbookOpen},
        {"SettingsController.IsSettingsOpen", &SettingsController::IsSettingsOpen},
        {"StoreController.IsStoreOpen", &StoreController::IsStoreOpen},
        {"FoodStoreController.IsFoodStoreOpen", &FoodStoreController::IsFoodStoreOpen},
    };
    for (const Ask& ask : kAsks) {
        CallLog::Record(ask.name);
        if (ask.covers()) return false;
    }
    return true;
}

void MainController::OnDestroy() {
    if (Instance == this) Instance = nullptr;
}

void MainController::Reset() {
    StructureTemplates.clear();
    SoundEffects.clear();
    Loading = nullptr;
    LoadingHold::Reset();
    IsSaveDataLoaded = false;
    IsWaiting = false;
    IsUnpaused = false;
    MusicBPM = 60.0f;
    IsFirstFrame = false;
    Instance = nullptr;
    Catalogue = {};
}

} // namespace ww
