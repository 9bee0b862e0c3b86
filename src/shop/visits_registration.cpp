/*
 * Fills the view registry with what the destination shop's authored buttons call by name, plus the
 * shop's contract and two incense updaters. The purchase operations turn their string argument
 * into a catalogue record or id before calling a controller; the tab switches ignore theirs. A
 * food or incense name that matches nothing is logged and buys nothing.
 */
#include "shop/visits_registration.hpp"

#include "catalogue/decoration.hpp"
#include "shop/food_store_controller.hpp"
#include "view/engine.hpp"
#include "visits/incense_controller.hpp"
#include "visits/incense_indicators.hpp"

#include <string>

namespace ww {

void RegisterVisits(view::Registry& registry) {
    registry.AddContract(&FoodStoreController::Contract);
    // The argument names the food, e.g. "Berries".
    registry.AddOperation("FoodStoreController.BuyFood", [](const std::string& food) {
        // The name becomes an id and the id a record; a null record means the catalogue has no
        // such food, so BuyFood gets only a real one.
        if (const Food* record = Food::FindFoodByID(Food::ConvertToID(food)))
            FoodStoreController::BuyFood(*record);
        else
            view::DebugLog("FoodStoreController.BuyFood: \"" + food + "\" names no food of the catalogue");
    });
    registry.RegisterBehaviour<ExoticIncenseUpdater>("ExoticIncenseUpdater");
    registry.RegisterBehaviour<SweetIncenseUpdater>("SweetIncenseUpdater");
    // The argument names the decoration, e.g. "ShintoShrine".
    registry.AddOperation("FoodStoreController.BuyDecoration", [](const std::string& decoration) {
        FoodStoreController::BuyDecoration(Decoration::ConvertToID(decoration));
    });
    // The argument names the kind, "Exotic" or "Sweet".
    registry.AddOperation("IncenseController.BuyIncense", [](const std::string& kind) {
        const IncenseType type = ConvertToID<IncenseType>(std::string_view(kind));
        // A name that matches no kind comes back as Null and must stop here.
        if (type == IncenseType::Null)
            view::DebugLog("IncenseController.BuyIncense: \"" + kind + "\" names no kind of incense");
        else
            IncenseController::BuyIncense(type);
    });
    // Adapts a plain function to the one-string signature. The inner lambda copies `op` because
    // the registry keeps it after this call; `registry` is used only during it.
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
