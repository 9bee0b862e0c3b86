/*
 * Makes the shop reachable through the registry: its view contract, the tags of its three kinds of
 * rows, and operations that turn a text argument into a purchase or call a tab or closing method.
 * Resetting passes straight to FoodStoreController.
 */
#include "shop/shop_registration.hpp"

#include "catalogue/decoration.hpp"
#include "shop/food_store_controller.hpp"
#include "view/engine.hpp"

#include <string>

namespace ww {

void RegisterShop(view::Registry& registry) {
    registry.AddContract(&FoodStoreController::Contract);
    for (const char* tag : {"Food-Store-Food", "Food-Store-Decoration", "Food-Store-Incense"})
        registry.AddTag(tag);
    // The argument names the food, e.g. "Berries".
    registry.AddOperation("FoodStoreController.BuyFood", [](const std::string& food) {
        // BuyFood takes a record by reference, so an unknown name has to be caught here.
        if (const Food* record = Food::FindFoodByID(Food::ConvertToID(food)))
            FoodStoreController::BuyFood(*record);
        else
            view::DebugLog("FoodStoreController.BuyFood: \"" + food + "\" names no food of the catalogue");
    });
    // The argument names the decoration, e.g. "ShintoShrine".
    registry.AddOperation("FoodStoreController.BuyDecoration", [](const std::string& decoration) {
        // Needs no check of its own, since BuyDecoration logs and charges nothing for an ID not on
        // sale here.
        FoodStoreController::BuyDecoration(Decoration::ConvertToID(decoration));
    });
    // The stored operation copies op, because it outlives this call; registry is captured by
    // reference and used only while RegisterShop runs.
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
    noArgument("FoodStoreController.CloseFoodStore", FoodStoreController::CloseFoodStore);
}

void ResetShop() {
    FoodStoreController::Reset();
}

} // namespace ww
