/*
 * Makes the tutorial reachable by name, registering its contract, its per-frame behaviour and the
 * operation that moves it on, and offers a reset of the controller's state.
 */
#include "tutorial/tutorial_registration.hpp"

#include "tutorial/tutorial_controller.hpp"
#include "tutorial/tutorial_hours_later.hpp"

namespace ww {

void RegisterTutorial(view::Registry& registry) {
    registry.AddContract(&TutorialController::Contract);
    registry.RegisterBehaviour<TutorialHoursLater>("TutorialHoursLater");
    registry.AddOperation("TutorialController.ContinueTutorial",
                          [](const std::string&) { TutorialController::ContinueTutorial(); });
}

void ResetTutorial() {
    TutorialController::Reset();
}

} // namespace ww
