#include "tutorial/tutorial_hours_later.hpp"

#include "startup/start_up.hpp"
#include "tutorial/tutorial_controller.hpp"
#include "ui/scene_lookup.hpp"
#include "visits/animal_controller.hpp"

namespace ww {

view::Object* TutorialHoursLater::HourLater() const {
    return FirstNamed(hourLater);
}

void TutorialHoursLater::Update() {
    // The tutorial's one behaviour that runs every frame also keeps its first pointer off the shop.
    TutorialController::KeepPointerClearOfShop();
    if (!StartUp::state_.IsWaiting) return;
    if (view::Object* display = HourLater()) display->Show();
    // The food was placed an hour in the past, so this check brings the tutorial's first visit.
    Invoke("CheckAnimalStatus", kVisitDelay, [] { AnimalController::CheckAnimalStatus(); });
    StartUp::state_.IsWaiting = false;
    Invoke("HideHourLater", kShownFor, [this] {
        if (view::Object* display = HourLater()) display->Hide();
        TutorialController::ContinueTutorial();
    });
}

} // namespace ww
