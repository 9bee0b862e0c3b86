// The food button's pointer steps aside while the shop it points to is open.
#include "shop/food_store_controller.hpp"
#include "tutorial/tutorial_controller.hpp"

namespace ww {

void TutorialController::KeepPointerClearOfShop() {
    if (!IsActive || TutorialStage != 2) return;
    auto found = TutorialGOs.find(0);
    view::Object* pointer = found == TutorialGOs.end() ? nullptr : found->second.Get();
    if (pointer == nullptr) return;
    // Over the open shop it would cover its title and tabs; closed without a purchase, the
    // player still needs it. A purchase moves the tutorial on, which hides it for good.
    const bool wanted = !FoodStoreController::IsFoodStoreOpen();
    if (pointer->IsShownSelf() == wanted) return;
    if (wanted)
        pointer->Show();
    else
        pointer->Hide();
}

} // namespace ww
