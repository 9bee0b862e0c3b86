#include "travel/travel_controller.hpp"

#include "shell/scene_lookup.hpp"

namespace ww {

void TravelController::InitTravel() {
    TravelMenu = FirstNamed("Travel");
    CloseTravelMenu();
}

void TravelController::CloseTravelMenu() {
    if (IsTravelMenuOpen()) TravelMenu->Hide();
}

bool TravelController::IsTravelMenuOpen() {
    return IsOpen(TravelMenu);
}

void TravelController::Reset() {
    TravelMenu = nullptr;
}

} // namespace ww
