/*
 * Ties the names written in scene data to the travel code: behaviours, tags and operations go into
 * the registry under fixed strings, with the controller's contract beside them. Operations on a
 * destination pass through a wrapper that turns their text into an ID first; the others ignore
 * their argument. ResetTravel puts the controller's and the loading location's state back.
 */
#include "travel/travel_registration.hpp"

#include "catalogue/destination.hpp"
#include "travel/initialize_travel_button.hpp"
#include "travel/loading_cloud.hpp"
#include "travel/loading_hints.hpp"
#include "travel/loading_location.hpp"
#include "travel/loading_plane.hpp"
#include "travel/loading_title.hpp"
#include "travel/travel_controller.hpp"
#include "view/engine.hpp"

#include <string>

namespace ww {

namespace {

// An operation whose argument names a destination, e.g. "NamibianSafari".
view::Registry::Operation WithDestination(const char* name, void (*op)(DestinationID)) {
    // The closure keeps the `name` pointer, not a copy of its text, so the caller must pass a
    // string that outlives the registration, as the literals below do.
    return [name, op](const std::string& argument) {
        const DestinationID id = Destination::ConvertToID(argument);
        // Unknown text ends here with a log line, so `op` is not called with Null.
        if (id == DestinationID::Null) {
            view::DebugLog(std::string(name) + ": \"" + argument + "\" names no destination");
            return;
        }
        op(id);
    };
}

} // namespace

void RegisterTravel(view::Registry& registry) {
    registry.RegisterBehaviour<LoadingTitle>("LoadingTitle");
    registry.RegisterBehaviour<LoadingHints>("LoadingHints");
    registry.RegisterBehaviour<LoadingPlane>("LoadingPlane");
    registry.RegisterBehaviour<LoadingCloud>("LoadingCloud");
    registry.RegisterBehaviour<initialize_travel_button>("initialize_travel_button");
    registry.RegisterBehaviour<LoadingLocation>("LoadingLocation");
    registry.AddContract(&TravelController::Contract);
    // AllTagged compares tags by exact text, so the two spellings count as different tags.
    registry.AddTag("Travel-Button");
    registry.AddTag("travel-button");

    registry.AddOperation("TravelController.BuyLocation",
                          WithDestination("TravelController.BuyLocation", &TravelController::BuyLocation));
    registry.AddOperation("TravelController.Travel",
                          WithDestination("TravelController.Travel",
                                          static_cast<void (*)(DestinationID)>(&TravelController::Travel)));
    registry.AddOperation("TravelController.SwitchTravelToNormal",
                          [](const std::string&) { TravelController::SwitchTravelToNormal(); });
    registry.AddOperation("TravelController.SwitchTravelToBonus",
                          [](const std::string&) { TravelController::SwitchTravelToBonus(); });
    registry.AddOperation("TravelController.CloseTravelMenu",
                          [](const std::string&) { TravelController::CloseTravelMenu(); });
}

void ResetTravel() {
    TravelController::Reset();
    LoadingLocation::Reset();
}

} // namespace ww
