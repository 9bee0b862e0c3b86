#include "shop/visits_registration.hpp"

#include "shop/food_store_controller.hpp"
#include "view/engine.hpp"

#include <string>

namespace ww {

void RegisterVisits(view::Registry& registry) {
    // The argument names the food, e.g. "Berries".
    registry.AddOperation("FoodStoreController.BuyFood", [](const std::string& food) {
        if (const Food* record = Food::FindFoodByID(Food::ConvertToID(food)))
            FoodStoreController::BuyFood(*record);
        else
            view::DebugLog("FoodStoreController.BuyFood: \"" + food + "\" names no food of the catalogue");
    });
    const auto noArgument = [&registry](const std::string& name, void (*op)()) {
        registry.AddOperation(name, [op](const std::string&) { op(); });
    };
    noArgument("FoodStoreController.SwitchFoodStoreToFoods", FoodStoreController::SwitchFoodStoreToFoods);
    noArgument("FoodStoreController.SwitchFoodStoreToDecorations",
               FoodStoreController::SwitchFoodStoreToDecorations);
    noArgument("FoodStoreController.SwitchFoodStoreToIncenses",
               FoodStoreController::SwitchFoodStoreToIncenses);
    noArgument("FoodStoreController.SwitchFoodStoreTabLeft", FoodStoreController::SwitchFoodStoreTabLeft);
    noArgument("FoodStoreController.SwitchFoodStoreTabRight", FoodStoreController::SwitchFoodStoreTabRight);
}

} // namespace ww
