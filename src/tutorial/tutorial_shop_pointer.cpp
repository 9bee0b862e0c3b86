// The food button's pointer steps aside while the shop it points to is open.
#include "shop/food_store_controller.hpp"
#include "tutorial/tutorial_controller.hpp"
#include "view/image.hpp"

namespace ww {

namespace {

// See-through and wordless, or as authored again.
void Veil(view::Object& pointer, bool veiled, float& opacity) {
    view::Image* picture = pointer.Get<view::Image>();
    if (veiled) {
        opacity = picture ? picture->color.a : 1.0f;
        if (picture) picture->color.a = 0;
    } else {
        if (picture) picture->color.a = opacity;
        opacity = -1;
    }
    if (view::Object* words = pointer.Child("Text")) veiled ? words->Hide() : words->Show();
}

} // namespace

void TutorialController::KeepPointerClearOfShop() {
    auto found = state_.TutorialGOs.find(0);
    view::Object* pointer = found == state_.TutorialGOs.end() ? nullptr : found->second.Get();
    if (pointer == nullptr) return;
    // Over the open shop it would cover its title and tabs; closed without a purchase, the player
    // still needs it. A purchase moves the tutorial on, which hides it for good.
    const bool veil = state_.IsActive && state_.TutorialStage == 2 && FoodStoreController::IsFoodStoreOpen();
    const bool veiled = state_.PointerOpacity >= 0;
    if (veil != veiled) Veil(*pointer, veil, state_.PointerOpacity);
}

} // namespace ww
