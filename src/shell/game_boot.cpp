/*
 * Ties the subsystems together and starts or resets them as a whole. RegisterGame and ResetGame
 * both connect the hooks first, then walk one table of subsystems, so a new subsystem needs a row
 * there to take part in either. BootGame records the content folder, makes the engine current,
 * registers the game and loads the main scene, in that order. The two folder slots outlive
 * ResetGame: they change when a folder is named or a game is booted.
 */
#include "shell/game_boot.hpp"

#include "catalogue/data_aggregator.hpp"
#include "catalogue/destination.hpp"
#include "jobs/job_controller.hpp"
#include "jobs/jobs_registration.hpp"
#include "notices/notices_registration.hpp"
#include "notices/notification_controller.hpp"
#include "save/save_data_controller.hpp"
#include "scenery/scenery_registration.hpp"
#include "scrapbook/collection_update.hpp"
#include "scrapbook/scrapbook_controller.hpp"
#include "scrapbook/scrapbook_registration.hpp"
#include "settings/settings_controller.hpp"
#include "settings/settings_registration.hpp"
#include "shell/shell_registration.hpp"
#include "shop/food_store_controller.hpp"
#include "shop/shop_registration.hpp"
#include "store/store_controller.hpp"
#include "store/store_registration.hpp"
#include "travel/travel_registration.hpp"
#include "tutorial/tutorial_controller.hpp"
#include "tutorial/tutorial_registration.hpp"
#include "view/content_loader.hpp"
#include "visits/animal_controller.hpp"
#include "visits/destination_controller.hpp"
#include "visits/food_controller.hpp"
#include "visits/incense_controller.hpp"
#include "visits/visit_recorded.hpp"
#include "visits/visits_registration.hpp"

#include <optional>
#include <string>

namespace ww {

namespace {

std::filesystem::path& ContentFolderSlot() {
    static std::filesystem::path folder = WW_CONTENT_DIR;
    return folder;
}

// The folder the destination scenes are loaded from, when BootGame made it the scene source.
std::optional<std::filesystem::path>& SceneFolderSlot() {
    // Empty means that BootGame has not set a scene folder since the content folder was last
    // named, and RequireDestinationScenes then checks nothing.
    static std::optional<std::filesystem::path> folder;
    return folder;
}

// Every subsystem of the game: what its scenes may name, and its controllers' reset.
struct Subsystem {
    // Either pointer may be null, and the loops skip it: the save controller has nothing to
    // register and the scenery nothing to reset.
    void (*registerIn)(view::Registry&);
    void (*reset)();
};

constexpr Subsystem kSubsystems[] = {
    {&RegisterShell, &ResetShell},         {nullptr, &SaveDataController::Reset},
    {&RegisterVisits, &ResetVisits},       {&RegisterShop, &ResetShop},
    {&RegisterTravel, &ResetTravel},       {&RegisterStore, &ResetStore},
    {&RegisterNotices, &ResetNotices},     {&RegisterJobs, &ResetJobs},
    {&RegisterScrapbook, &ResetScrapbook}, {&RegisterSettings, &ResetSettings},
    {&RegisterTutorial, &ResetTutorial},   {&RegisterScenery, nullptr},
};

// The saved game's questions, answered by the subsystems above it.
void ConnectSaveEvents() {
    SaveDataController::Events& events = SaveDataController::events;
    events.defaultSettings = &SettingsController::GetDefaultSettings;
    events.gameReset = &JobController::PopulateJobs;
    events.collectionsAdded = &Collection::UpdateCollections;
    // Looked up at the moment of asking, so the answer turns true once the notice panel is bound.
    events.canTell = [] { return static_cast<bool>(NotificationController::state_.notiWrapperPanel); };
    events.tell = [](const SaveDataController::Notice& notice) {
        NotificationController::SendNotification(notice.header, notice.body, notice.button);
    };
}

// A recorded visit's listeners, in the order its outcome is shown.
void ConnectVisitListeners() {
    using L = VisitListener;
    VisitAnnouncer::Listen(L::NewAnimalNotice, [](const VisitRecorded& visit) {
        // A new animal met during the tutorial gets no notice of its own.
        if (visit.isNew && !TutorialController::state_.IsActive)
            NotificationController::SendNewAnimalNoti(visit.visitor.ID());
    });
    VisitAnnouncer::Listen(L::Pay, &AnimalController::PayForVisit);
    VisitAnnouncer::Listen(L::GalleryPhotos,
                           [](const VisitRecorded&) { ScrapbookController::UpdateGalleryPhotos(); });
    VisitAnnouncer::Listen(L::FoodEaten, [](const VisitRecorded&) { FoodController::RemoveFood(); });
    VisitAnnouncer::Listen(L::Jobs, [](const VisitRecorded&) {
        // Finished jobs are checked before the list is filled again, and the board is redrawn last
        // so that it shows the result of both.
        JobController::CheckJobs();
        JobController::PopulateJobs();
        JobController::UpdateJobBoard();
    });
    VisitAnnouncer::Listen(L::Collections, [](const VisitRecorded&) {
        Collection::UpdateCollections();
        ScrapbookController::UpdateCollections();
    });
    VisitAnnouncer::Listen(
        L::SystemNotice, [](const VisitRecorded&) { NotificationController::ScheduleSystemNotification(); });
}

// What the lower subsystems ask of those above them.
void ConnectSubsystemEvents() {
    NotificationController::Events& notices = NotificationController::events;
    notices.noticeTapped = [] {
        // The tutorial's two stages that show a notice wait for it.
        const int stage = TutorialController::state_.TutorialStage;
        // For example, a notice tapped at stage 2 leaves the tutorial where it is, while one
        // tapped at stage 3 moves it on.
        if (TutorialController::state_.IsActive && (stage == 1 || stage == 3))
            TutorialController::ContinueTutorial();
    };
    notices.alertClosed = &JobController::ShowFinishedJobs;
    // IsOn is false for a setting that is not bound yet, so alerts stay on until the settings are
    // set up. The same holds for the music below.
    notices.alertsOff = [] { return SettingsController::IsOn(SettingsController::state_.HideAnimalFX); };
    // The written return type matters: without it the lambda would return a copy of the templates
    // instead of a reference to the scrapbook's own.
    notices.photographs = []() -> const UITemplates& {
        return ScrapbookController::state_.PhotographTemplates;
    };

    // The button is updated for the new status before the store is closed.
    DestinationController::events.decorationSwitched = [](const DecorationStatus& status) {
        FoodStoreController::UpdateDecorationButton(status);
        FoodStoreController::CloseFoodStore();
    };
    DestinationController::events.musicMuted = [] {
        return SettingsController::IsOn(SettingsController::state_.MuteMusic);
    };
    FoodController::events.foodRemoved = &StoreController::UpdatePromos;
    // Both screens that depend on incenses are refreshed from this one event, so the incense
    // controller need not know of either.
    IncenseController::events.incensesChanged = [] {
        FoodStoreController::UpdateIncensesInStore();
        StoreController::UpdatePromos();
    };

    JobController::events.inTutorial = &TutorialController::IsTutorialActive;
    FoodStoreController::events.inTutorial = &TutorialController::IsTutorialActive;
    FoodStoreController::events.foodPlaced = &TutorialController::ContinueTutorial; // once it runs
}

void ConnectGame() {
    ConnectSaveEvents();
    ConnectVisitListeners();
    ConnectSubsystemEvents();
}

} // namespace

void RegisterGame(view::Registry& registry) {
    ConnectGame();
    for (const Subsystem& subsystem : kSubsystems)
        if (subsystem.registerIn) subsystem.registerIn(registry);
}

void ResetGame() {
    // Connecting here as well means a reset leaves the hooks in place even when nothing has been
    // registered yet.
    ConnectGame();
    for (const Subsystem& subsystem : kSubsystems)
        if (subsystem.reset) subsystem.reset();
    ww::Reset(); // the catalogue's lists
    // The destination-loaded and press-sound handlers are registered again by the next start-up.
    if (view::HasCurrent()) {
        // Screens belong to an engine's registry, so this part needs a current engine; without
        // one, just the controllers and the catalogue are reset.
        for (const view::ScreenRow& screen : view::Current().registry().Screens())
            if (screen.reset) screen.reset();
        // Left in place, the old handlers would run beside those the next start-up adds, and a
        // scene load would be handled twice.
        view::Current().ClearSceneLoadedHandlers();
        view::Current().SetPlayerClickHandler(nullptr);
    }
}

void BootGame(view::Engine& engine, const std::filesystem::path& contentDir) {
    // Has to come before the scene folder is set below, because naming a content folder clears
    // that slot.
    UseContentFolder(contentDir);
    view::SetCurrent(&engine);
    RegisterGame(engine.registry());
    const std::filesystem::path scenes = contentDir / "scenes";
    SceneFolderSlot() = scenes;
    // The path is copied into the source because it is a local here, while the engine is held by
    // reference and calls the source later. A scene called "Main" would be read from
    // scenes/Main.json.
    engine.SetSceneSource([scenes, &engine](const std::string& name) {
        return view::LoadSceneFile(scenes / (name + ".json"), engine.registry());
    });
    // If this throws, the engine stays current with its scene source set, and the folder slots
    // keep the new paths.
    engine.AddScene(view::LoadSceneFile(scenes / "Main.json", engine.registry()));
}

void RequireDestinationScenes() {
    if (!SceneFolderSlot()) return; // the scenes come from elsewhere (tests build their own)
    const std::filesystem::path scenes = *SceneFolderSlot();
    // Needs the catalogue to be published first, as an empty list passes without a check. The
    // first bad destination throws, so later ones go unreported.
    for (const Destination& destination : Destination::ListOfDestinations) {
        const std::filesystem::path file = scenes / (ToString(destination.DestinationID()) + ".json");
        // With an error code the file queries return false instead of throwing, so a path that
        // cannot be examined is reported as missing.
        std::error_code ec;
        // Asked first to give a folder its own message; the test below would reject it too, but
        // call it missing.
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
    // Forgets the folder of an earlier boot, so that scenes built by hand are not checked against
    // its files.
    SceneFolderSlot().reset();
}

} // namespace ww
