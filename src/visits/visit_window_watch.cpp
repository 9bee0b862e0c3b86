#include "visits/visit_window_watch.hpp"

#include "startup/main_screen.hpp"
#include "view/engine.hpp"
#include "visits/animal_controller.hpp"
#include "visits/food_controller.hpp"

namespace ww {

namespace {

constexpr double kWindowOpensMinutes = 15;
constexpr double kWindowClosesHours = 3;

std::optional<VisitPhase> CurrentPhase() {
    const auto& status = FoodController::state_.CurrentFoodStatus;
    if (!status || !FoodController::state_.CurrentFood) return std::nullopt;
    return PhaseOf(view::Current().services().clock->Now() - status->PlacementTime);
}

} // namespace

VisitPhase PhaseOf(view::TimeSpan sincePlacement) {
    if (sincePlacement.TotalHours() >= kWindowClosesHours) return VisitPhase::Expired;
    if (sincePlacement.TotalMinutes() > kWindowOpensMinutes) return VisitPhase::Window;
    return VisitPhase::Waiting;
}

void VisitWindowWatch::Step() {
    const std::optional<VisitPhase> phase = CurrentPhase();
    if (!phase) return;
    if (FoodController::state_.CurrentFoodStatus != state_.judged) {
        // A food just bought, placed now: whatever phase it is in by the time it is first seen
        // here has been reached since.
        state_.judged = FoodController::state_.CurrentFoodStatus;
        state_.phase = VisitPhase::Waiting;
    }
    if (*phase == state_.phase) return;
    if (*phase == VisitPhase::Waiting) {
        state_.phase = *phase; // the clock was turned back: nothing to judge
        return;
    }
    if (!MainScreen::IsShown()) return;
    AnimalController::CheckAnimalStatus();
}

void VisitWindowWatch::Judged() {
    state_.judged = FoodController::state_.CurrentFoodStatus;
    if (const std::optional<VisitPhase> phase = CurrentPhase()) state_.phase = *phase;
}

} // namespace ww
