/*
 * Drives the game from start-up to shutdown: it runs a fixed table of start-up steps, brings each
 * loaded destination scene on screen, and then does a little work every frame. StartUp registers
 * InitializeNewDestination as a scene handler before it asks for the first scene, so the first
 * destination arrives by the same path as later ones. That path ends by starting the loading hold,
 * which FrameStep watches until the loading screen lifts and the held arrivals can be shown.
 * BackKey and IsOnMainScreen work from tables of the game's screens, followed by the screens in
 * the engine's registry. Steps are written to the call log by name, so their order can be read
 * back.
 */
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
#include "shop/food_store_controller.hpp"
#include "sound/music_beat.hpp"
#include "sound/sound_effects.hpp"
#include "startup/start_up.hpp"
#include "store/ad_manager.hpp"
#include "store/promo_controller.hpp"
#include "store/store_controller.hpp"
#include "travel/loading_location.hpp"
#include "travel/travel_controller.hpp"
#include "tutorial/tutorial_controller.hpp"
#include "ui/scene_lookup.hpp"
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
    // Needs the catalogue published and the save loaded: the lookups go through the destination
    // list, and the message below reads SaveData.
    if (const Destination* here = DestinationController::CurrentDestination()) return *here;
    const Destination* fallback = Destination::FindDestinationByID(DestinationID::JapaneseForest);
    // A catalogue without JapaneseForest starts at its first entry; only an empty one throws.
    if (!fallback && !Destination::ListOfDestinations.empty())
        fallback = &Destination::ListOfDestinations.front();
    if (!fallback) throw MissingObjectError("MainController: the catalogue holds no destination");
    view::DebugLog("saved destination " +
                   SaveDataController::state_.SaveData->LastDestinationID.value_or("(none)") +
                   " is not in the catalogue; starting at " + ToString(fallback->DestinationID()));
    // Makes the fallback current, because the LoadScene step asks for the current destination's id
    // again and would otherwise not load the destination chosen here.
    DestinationController::CurrentDestination(*fallback);
    return *fallback;
}

} // namespace

// Add ties a pointer to an object's path, and Bind fills it; Expect only declares that the object
// must exist. The wallet's parts are therefore looked up again by SetupWallet.
view::ViewContract MainController::Contract() {
    view::ViewContract contract(kWho);
    // Before `::` C++ looks only for types, namespaces and templates, so StartUp here is the one
    // from startup/start_up.hpp, although this class has a method of the same name.
    contract.Add(&StartUp::state_.Loading, "Loading")
        .Add(&PromoController::state_.AdvertisementOverlay, "Advertisement-Canvas");
    // The wallet: laid out here, its number written by the saved game's controller.
    contract.Expect("Money/Canvas").Expect("Money/Canvas/wallet").Expect("Money/Canvas/icon");
    return contract;
}

// Start-up, once, when the main scene starts: each step in this order, each named as the call log
// records it.
const std::vector<MainController::Step>& MainController::StartUpOrder() {
    // Built on the first call and kept. The lambdas capture nothing, which lets them convert to
    // the plain function pointer in Step, so a step that needs the controller takes it as its
    // argument. LayOutScreenAgain repeats the layout work from a list of its own: a layout step
    // added here has to be added there too.
    static const std::vector<Step> kOrder = {
        {"SetFrameRate",
         [](MainController&) {
             view::Engine& engine = view::Current();
             engine.backgroundLoadingPriority = 0;
             engine.targetFrameRate = 60;
             StartUp::state_.IsWaiting = false;
             // LayOutScreenAgain returns at once while this is false, so a resize before the save
             // is loaded lays nothing out.
             StartUp::state_.IsSaveDataLoaded = false;
         }},
        {"PublishCatalogue",
         [](MainController& self) {
             const std::filesystem::path catalogueFile = ContentFolder() / self.DataCollection;
             state_.Catalogue = LoadCatalogue(catalogueFile);
             // Must come before the save and the starting destination are handled, since
             // StartingDestination searches the published list.
             Publish(state_.Catalogue);
             ScrapbookController::state_.PhotographTemplates = BuildTemplates(
                 state_.Catalogue.PhotographTemplates, catalogueFile.string(), "photographTemplates");
             StartUp::state_.StructureTemplates = BuildTemplates(
                 state_.Catalogue.StructureTemplates, catalogueFile.string(), "structureTemplates");
             RequireDestinationScenes();
         }},
        {"SaveDataController.Load",
         [](MainController&) {
             SaveDataController::Load();
             StartUp::state_.IsSaveDataLoaded = true;
         }},
        {"LoadingLocation.UpdateLoadingLocation",
         [](MainController&) {
             // Fills the loading screen and advert overlay pointers. The overlay is dereferenced
             // without a null check two steps later, so this bind cannot move below that step.
             Contract().Bind();
             LoadingLocation::UpdateLoadingLocation(StartingDestination().DisplayName());
         }},
        {"SetupSafeSpaces", [](MainController&) { SetupSafeSpaces(); }},
        {"PromoController.AdvertisementOverlay",
         [](MainController&) {
             PromoController::state_.AdvertisementOverlay->Hide();
             AdManager::state_.IsReady = true;
         }},
        {"CloseButtons", [](MainController&) { SetupCloseButtons(); }},
        {"TravelController.InitTravel", [](MainController&) { TravelController::InitTravel(); }},
        {"StoreController.InitStore", [](MainController&) { StoreController::InitStore(); }},
        {"NotificationController.InitNotifications",
         [](MainController&) {
             NotificationController::InitNotifications();
             // A save that could not be read was told about before the notice existed.
             SaveDataController::SendPendingNotice();
             // The phone kept what an earlier run scheduled; it must match this save (reset, edited, lost).
             NotificationController::ScheduleSystemNotification();
         }},
        {"FoodStoreController.InitFoodStore", [](MainController&) { FoodStoreController::InitFoodStore(); }},
        {"JobController.InitJobs", [](MainController&) { JobController::InitJobs(); }},
        {"ScrapbookController.InitScrapbook", [](MainController&) { ScrapbookController::InitScrapbook(); }},
        {"SoundEffects",
         [](MainController&) {
             SoundEffects::FindEffects();
             // Every press the player makes is heard (and muted with the other effects).
             view::Current().SetPlayerClickHandler([](view::Object&) { SoundEffects::PlaySFX("Click"); });
         }},
        {"SettingsController.InitSettings", [](MainController&) { SettingsController::InitSettings(); }},
        {"RegisterDestinationHandler",
         [](MainController&) {
             // Registered ahead of the LoadScene step, so that the first destination's load
             // reaches it.
             view::Current().AddSceneLoadedHandler(
                 [](view::Scene& scene) { InitializeNewDestination(scene); });
         }},
        {"LoadScene",
         [](MainController&) {
             // The scene is named by the destination's id; InitializeNewDestination turns the
             // scene's name back into the destination.
             view::Current().LoadSceneAdditive(ToString(DestinationController::CurrentDestinationID()));
         }},
        {"ButtonColumnsAndWallet",
         [](MainController&) {
             SetupButtonColumns();
             SetupWallet();
         }},
        {"IncenseController.InitIncenses", [](MainController&) { IncenseController::InitIncenses(); }},
        {"TutorialController.InitTutorialData",
         [](MainController&) { TutorialController::InitTutorialData(); }},
    };
    return kOrder;
}

void MainController::StartUp() {
    // Set before any step runs, because InitializeNewDestination is static and reaches the
    // controller through it to restart the beat.
    state_.Instance = this;
    // A new or repaired game is saved once start-up has finished; content refused part-way
    // leaves the files as they were.
    const SaveDataController::OneSave once;
    for (const Step& step : StartUpOrder()) {
        step.run(*this);
        // Recorded after the step returns: if a step throws, the log ends with the one before it.
        CallLog::Record(step.name);
    }
    // The screens added by a registration row, once the game's own are up.
    for (const view::ScreenRow& screen : view::Current().registry().Screens())
        if (screen.init) screen.init();
    // Comes after the added screens' init, so the tutorial begins with every screen set up.
    if (SaveDataController::state_.SaveData->IsNew) {
        TutorialController::BeginTutorial();
        CallLog::Record("TutorialController.BeginTutorial");
    }
}

// Handles every scene load, and the order matters: the destination is made current first, because
// later calls such as UpdateFoodStore ask for its id, and the hold begins last, so its time counts
// from when everything is in place.
void MainController::InitializeNewDestination(const view::Scene& scene) {
    const SaveDataController::OneSave once;
    const Destination* destination = Destination::GetDestinationByID(scene.Name());
    if (!destination) {
        view::DebugLog("scene " + scene.Name() + " names no destination; left as it is");
        return;
    }
    // Drops a hold left from the previous destination; its old start time could otherwise end the
    // new loading screen early.
    LoadingHold::Reset();
    if (StartUp::state_.Loading) StartUp::state_.Loading->Show();
    CallLog::Record("ShowLoading");
    DestinationController::CurrentDestination(*destination);
    CallLog::Record("DestinationController.CurrentDestination");
    DestinationController::InitDestination();
    CallLog::Record("DestinationController.InitDestination");
    FoodController::InitFoods();
    CallLog::Record("FoodController.InitFoods");
    AnimalController::InitAnimals();
    CallLog::Record("AnimalController.InitAnimals");
    // Throws MissingObjectError when a food sold here has no row in the shop; the steps below, the
    // start of the hold among them, are then not reached.
    FoodStoreController::UpdateFoodStore();
    CallLog::Record("FoodStoreController.UpdateFoodStore");
    FoodController::UpdateFoods();
    CallLog::Record("FoodController.UpdateFoods");
    // With the loading screen up, arrivals found here are not heard or shown yet; ShowArrivals
    // brings them out when it lifts.
    AnimalController::CheckAnimalStatus();
    CallLog::Record("AnimalController.CheckAnimalStatus");
    ScrapbookController::UpdateGalleryPhotos();
    CallLog::Record("ScrapbookController.UpdateGalleryPhotos");
    if (state_.Instance) MusicBeat::Restart(*state_.Instance, DestinationController::CurrentDestinationID());
    // Recorded even when there is no Instance and no beat was restarted. The settings entry below
    // is likewise recorded when the save has no settings.
    CallLog::Record("ResetScrapbookStickers");
    IncenseController::ShowIncenses();
    CallLog::Record("IncenseController.ShowIncenses");
    StoreController::UpdatePromos();
    CallLog::Record("StoreController.UpdatePromos");
    if (const auto& settings = SaveDataController::state_.SaveData->Settings)
        SettingsController::ApplySettings(*settings);
    CallLog::Record("SettingsController.ApplySettings");
    TravelController::CloseTravelMenu();
    CallLog::Record("TravelController.CloseTravelMenu");
    // Made while `once` is alive, so it joins the single save of this arrival.
    SaveDataController::Save();
    CallLog::Record("SaveDataController.Save");
    // Loaded at 20.0 s, the screen ignores taps until 20.5 s and goes by itself at 21.5 s.
    LoadingHold::Begin();
    CallLog::Record("HoldLoading");
}

void MainController::FrameStep() {
    view::Engine& engine = view::Current();
    // Runs before the loading screen is looked at, so a hold that ends in this frame is noticed in
    // this frame.
    LoadingHold::Step(StartUp::state_.Loading);
    // However the loading screen went (its hold, a tap, a tool), what came under it is shown now.
    const bool loadingUp = StartUp::IsLoadingUp();
    // Acts only on the change from up to gone: over four frames up, up, gone, gone it fires once,
    // on the third.
    if (state_.WasLoadingUp && !loadingUp) ShowArrivals();
    state_.WasLoadingUp = loadingUp;
    // The flag stays set until the background music object is found, so a return to the game in
    // the middle of a load is acted on later instead of being lost.
    if (state_.IsUnpaused && engine.Find("Background/Background-Music")) {
        AnimalController::CheckAnimalStatus();
        CallLog::Record("AnimalController.CheckAnimalStatus");
        state_.IsUnpaused = false;
    }
    if (!engine.paused() && engine.Find("Background/Background-Music")) VisitWindowWatch::Step();
    if (engine.input().backKey) BackKey();
}

// Each screen closes its topmost open level: a popup added over one of the game's screens before
// the screen itself, then the screens added on their own, after the game's.
void MainController::BackKey() {
    const auto& added = view::Current().registry().Screens();
    // Every row runs on one press. With a popup open over "store", the popup closes and CloseStore
    // is skipped, but the travel row and those after it still run.
    for (const Step& close : BackKeyOrder()) {
        bool popupClosed = false;
        // Goes backwards, so of several popups over one screen the last registered is tried first,
        // and the search stops at the first that closes something.
        for (auto popup = added.rbegin(); popup != added.rend() && !popupClosed; ++popup)
            if (popup->over == close.screen) popupClosed = view::BackOutTopLevel(popup->levels);
        if (!popupClosed) close.run(*this);
        // Recorded under the screen's name whether its popup closed, the screen closed or nothing
        // was open.
        CallLog::Record(close.name);
    }
    for (const view::ScreenRow& screen : added)
        if (screen.over.empty() && view::BackOutTopLevel(screen.levels))
            CallLog::Record(screen.name + ".BackOut");
}

// The back key closes every menu, front to back; each does nothing while closed.
const std::vector<MainController::Step>& MainController::BackKeyOrder() {
    // The last value of each row is matched against the `over` of added popups. A popup whose
    // `over` equals none of these is closed by neither loop of BackKey, as the second takes only
    // screens with an empty `over`.
    static const std::vector<Step> kOrder = {
        {"StoreController.CloseStore", [](MainController&) { StoreController::CloseStore(); }, "store"},
        {"TravelController.CloseTravelMenu", [](MainController&) { TravelController::CloseTravelMenu(); },
         "travel"},
        {"JobController.CloseJobBoard", [](MainController&) { JobController::CloseJobBoard(); }, "jobs"},
        {"ScrapbookController.BackOutScrapbook",
         [](MainController&) { ScrapbookController::BackOutScrapbook(); }, "scrapbook"},
        {"SettingsController.BackOutSettings", [](MainController&) { SettingsController::BackOutSettings(); },
         "settings"},
        {"FoodStoreController.CloseFoodStore", [](MainController&) { FoodStoreController::CloseFoodStore(); },
         "shop"},
        {"NotificationController.CloseNotification",
         [](MainController&) { NotificationController::CloseNotification(); }, "notice"},
    };
    return kOrder;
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
        // Recorded before the question is asked, so the covering screen is the last name logged:
        // with only the travel menu open the log gains the tutorial, notification and travel
        // entries, and the answer is false.
        CallLog::Record(ask.name);
        if (ask.covers()) return false;
    }
    // A popup over one of the game's screens is open only while that screen is.
    for (const view::ScreenRow& screen : view::Current().registry().Screens())
        if (screen.over.empty() && view::AnyLevelOpen(screen.levels)) return false;
    return true;
}

void MainController::ShowArrivals() {
    SoundEffects::PlayHeldSounds();
    JobController::ShowFinishedJobs();
}

void MainController::OnDestroy() {
    // A controller destroyed after another has taken its place leaves the newer one's entry alone.
    if (state_.Instance == this) state_.Instance = nullptr;
}

// Also resets the state that start-up and the frame step drive in other classes. The published
// catalogue lists are copies, so clearing state_ does not empty them.
void MainController::Reset() {
    state_ = {};
    StartUp::Reset();
    SoundEffects::Reset();
    MusicBeat::Reset();
    LoadingHold::Reset();
}

} // namespace ww
