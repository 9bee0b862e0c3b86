/*
 * Ties the food records of the saved game to the pictures of the loaded scene. InitFoods collects
 * the pictures, UpdateFoods picks the record for the current destination, and UpdateFoodGOs draws
 * from what those two left in state_, so the pictures must be collected before a redraw can show
 * anything. The status in state_ is shared with the saved list, so changing it changes the saved
 * game in memory.
 */
#include "visits/food_controller.hpp"

#include "save/save_data_controller.hpp"
#include "view/engine.hpp"
#include "visits/animal_controller.hpp"
#include "visits/destination_controller.hpp"

namespace ww {

namespace {

view::DateTime Now() {
    return view::Current().services().clock->Now();
}

// Needs a loaded saved game. The result refers to the saved list itself, so a removal through it
// is a removal from the save data.
List<std::shared_ptr<FoodStatus>>& FoodsPlaced() {
    return SavedList(SaveDataController::state_.SaveData->FoodsPlaced);
}

} // namespace

std::vector<view::Handle<view::Object>> PicturesUnder(std::string_view levelName) {
    std::vector<view::Handle<view::Object>> found;
    view::Object* level = view::Current().FindIncludingHidden(levelName);
    if (level == nullptr) return found;
    // Depth-first pre-order, which is scene order.
    std::vector<view::Object*> stack{level};
    while (!stack.empty()) {
        view::Object* o = stack.back();
        stack.pop_back();
        // Only the object itself is left out here; its children are still visited below.
        if (o->Name() != levelName) found.emplace_back(*o);
        // Pushed last to first because the stack pops the newest: with children A and B, A and
        // everything below it come out before B.
        for (size_t i = o->ChildCount(); i-- > 0;)
            stack.push_back(o->ChildAt(i));
    }
    return found;
}

void FoodController::InitFoods() {
    state_.FoodGOs = PicturesUnder("Level-Foods");
    LayOutFoods();
}

void FoodController::LayOutFoods() {
    // The food fills the middle third of the safe area's width.
    const view::Rect safe = view::Current().screen().safeArea;
    const float W = safe.width, H = safe.height;
    for (view::Object* food : state_.FoodGOs) {
        if (food == nullptr) continue;
        food->SetOffsetMin({W / 3, H - 25});
        food->SetOffsetMax({2 * W / 3, W / 3 - H + 25});
    }
}

void FoodController::UpdateFoods() {
    // Cleared first, so a destination without a usable record ends up with no food and all
    // pictures hidden.
    state_.CurrentFoodStatus = nullptr;
    state_.CurrentFood = nullptr;
    state_.SinceFoodPlacement = {};
    const DestinationID here = DestinationController::CurrentDestinationID();
    for (const auto& status : FoodsPlaced()) {
        if (status == nullptr || status->DestinationIDEnum() != here) continue;
        const Food* food = Food::FindFoodByID(status->FoodIDEnum());
        if (food == nullptr) {
            // A damaged record: keep it (a purchase here replaces it) but place nothing.
            view::DebugLog("FoodController: the food \"" + status->FoodID.value_or("") + "\" placed at " +
                           ToString(here) + " is not in the catalogue");
            // Stops at the damaged record, so a later record for the same destination is not used
            // in its place.
            break;
        }
        state_.CurrentFoodStatus = status;
        state_.CurrentFood = food;
        state_.SinceFoodPlacement = Now() - status->PlacementTime;
        break;
    }
    UpdateFoodGOs();
}

void FoodController::UpdateFoodGOs() {
    // A picture of a scene since unloaded is gone.
    for (view::Object* picture : state_.FoodGOs) {
        if (picture == nullptr) continue;
        picture->SetShown(state_.CurrentFood != nullptr &&
                          picture->Name() == state_.CurrentFood->DisplayName());
    }
}

void FoodController::RemoveFood() {
    auto& placed = FoodsPlaced();
    const DestinationID here = DestinationController::CurrentDestinationID();
    for (int32_t i = 0; i < placed.Count(); ++i) {
        if (placed[i] != nullptr && placed[i]->DestinationIDEnum() == here) {
            placed.RemoveAt(i);
            break;
        }
    }
    // Cleared even when no record matched, and the event below fires then too.
    state_.CurrentFood = nullptr;
    state_.CurrentFoodStatus = nullptr;
    // With the food gone no animal can come: the instant animal is no longer offered.
    if (events.foodRemoved) events.foodRemoved();
}

void FoodController::MakeAppearanceInstant() {
    if (state_.CurrentFood == nullptr && state_.CurrentFoodStatus == nullptr) return;
    // One hour lies inside the visit window of PhaseOf: more than 15 minutes and less than 3
    // hours.
    if (state_.CurrentFoodStatus != nullptr)
        state_.CurrentFoodStatus->PlacementTime = Now() - view::TimeSpan::FromHours(1);
    AnimalController::CheckAnimalStatus();
}

void FoodController::Reset() {
    state_ = {};
}

} // namespace ww
