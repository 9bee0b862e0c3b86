// The one place that lays the whole screen out again for a new size (a window resized, a phone
// turned): every object back to the rectangle its scene brought, then every layout step that
// start-up and the destination's arrival run, in their order, then the behaviours that laid
// themselves out when they started. The result is the screen a fresh start at that size shows.
#include "jobs/job_controller.hpp"
#include "notices/notification_controller.hpp"
#include "scrapbook/scrapbook_controller.hpp"
#include "settings/settings_controller.hpp"
#include "shell/main_controller.hpp"
#include "shop/food_store_controller.hpp"
#include "startup/start_up.hpp"
#include "store/store_controller.hpp"
#include "travel/travel_controller.hpp"
#include "tutorial/tutorial_controller.hpp"
#include "view/engine.hpp"
#include "visits/animal_controller.hpp"
#include "visits/destination_controller.hpp"
#include "visits/food_controller.hpp"
#include "visits/incense_controller.hpp"

namespace ww {

void MainController::LayOutScreenAgain() {
    if (!StartUp::state_.IsSaveDataLoaded) return; // start-up lays everything out for the first time
    view::Engine& engine = view::Current();
    engine.RestoreAuthoredRects();

    // Start-up's steps.
    SetupSafeSpaces();
    SetupCloseButtons();
    TravelController::LayOutTravel();
    StoreController::LayOutStore();
    NotificationController::LayOutNotices();
    FoodStoreController::LayOutFoodStore();
    JobController::LayOutBoard();
    ScrapbookController::LayOutScrapbookAgain();
    SettingsController::LayOutSettings();
    SetupButtonColumns();
    SetupWallet();
    IncenseController::LayOutIncenses();
    TutorialController::LayOutTutorialObjects();
    for (const view::ScreenRow& screen : engine.registry().Screens())
        if (screen.layOut) screen.layOut();

    // The destination's arrival.
    if (DestinationController::CurrentDestination() && engine.Find("Background/Background-Music")) {
        FoodController::LayOutFoods();
        AnimalController::LayOutAnimals();
        if (view::Object* shop = FoodStoreController::state_.FoodStore) {
            const bool open = shop->IsShownSelf();
            shop->Show();
            FoodStoreController::StackFoodRows();
            shop->SetShown(open);
        }
    }

    engine.NotifyScreenChanged();
}

} // namespace ww
