/*
 * Ties the visits subsystem to the view registry, which knows its behaviours and operations by the
 * strings given here, so those strings must match the ones the scenes use. The controllers are
 * used through static members, so their state outlives a scene until ResetVisits clears it.
 */
#include "visits/visits_registration.hpp"

#include "view/engine.hpp"
#include "visits/animal_controller.hpp"
#include "visits/destination_controller.hpp"
#include "visits/food_controller.hpp"
#include "visits/incense_controller.hpp"
#include "visits/incense_indicators.hpp"
#include "visits/visit_window_watch.hpp"

#include <string>

namespace ww {

void RegisterVisits(view::Registry& registry) {
    registry.AddContract(&IncenseController::Contract);
    registry.AddDestinationContract(&DestinationController::SceneContract);
    registry.RegisterBehaviour<ExoticIncenseUpdater>("ExoticIncenseUpdater");
    registry.RegisterBehaviour<SweetIncenseUpdater>("SweetIncenseUpdater");
    // The argument names the kind, "Exotic" or "Sweet".
    registry.AddOperation("IncenseController.BuyIncense", [](const std::string& kind) {
        // The conversion ignores surrounding blanks but not case: " Sweet " buys a Sweet incense,
        // while "sweet" gives Null and is only logged.
        const IncenseType type = ConvertToID<IncenseType>(std::string_view(kind));
        if (type == IncenseType::Null)
            view::DebugLog("IncenseController.BuyIncense: \"" + kind + "\" names no kind of incense");
        else
            IncenseController::BuyIncense(type);
    });
    registry.AddOperation("DestinationController.SwitchDecoration",
                          [](const std::string&) { DestinationController::SwitchDecoration(); });
}

void ResetVisits() {
    DestinationController::Reset();
    FoodController::Reset();
    AnimalController::Reset();
    VisitWindowWatch::Reset();
    IncenseController::Reset();
}

} // namespace ww
