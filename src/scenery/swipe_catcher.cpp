/*
 * Reads the first touch each frame and turns a finished sideways drag into one step of the menus.
 * Position and finger are stored when the touch begins, then compared when it ends.
 */
#include "scenery/swipe_catcher.hpp"

#include "scrapbook/scrapbook_controller.hpp"
#include "shop/food_store_controller.hpp"
#include "store/store_controller.hpp"
#include "travel/travel_controller.hpp"
#include "view/engine.hpp"

#include <cmath>

namespace ww {

void SwipeCatcher::Update() {
    const view::InputState& input = view::Current().input();
    if (input.touches.empty()) return;
    touch = input.touches.front();
    if (touch.phase == view::TouchPhase::Began) {
        startPos = touch.position;
        startFinger_ = touch.fingerId;
    }
    if (touch.phase != view::TouchPhase::Ended) return;
    const bool sameFinger = startFinger_ == touch.fingerId;
    // Cleared even when the fingers differ, so the next swipe has to start with its own Began.
    startFinger_.reset();
    if (!sameFinger) return;
    const float dx = touch.position.x - startPos.x;
    const float dy = touch.position.y - startPos.y;
    // A tie counts as no swipe: 40 across and 40 down returns here. Past this line dx is not zero,
    // so the else branch means a drag to the right.
    if (std::abs(dx) <= std::abs(dy)) return;
    // Each menu acts only while it is open; the travel menu is asked here.
    if (dx < 0) {
        if (TravelController::IsTravelMenuOpen()) TravelController::SwitchTravelToBonus();
        ScrapbookController::FlipScrapbookRight();
        StoreController::SwitchStoreTabRight();
        FoodStoreController::SwitchFoodStoreTabRight();
    } else {
        if (TravelController::IsTravelMenuOpen()) TravelController::SwitchTravelToNormal();
        ScrapbookController::FlipScrapbookLeft();
        StoreController::SwitchStoreTabLeft();
        FoodStoreController::SwitchFoodStoreTabLeft();
    }
}

} // namespace ww
