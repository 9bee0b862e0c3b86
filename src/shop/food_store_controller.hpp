#pragma once

// The destination shop: its three tabs and the Foods tab, where buying a food places it here.

#include "catalogue/food.hpp"
#include "save/save_data.hpp"
#include "view/handle.hpp"
#include "view/view_contract.hpp"

#include <functional>
#include <vector>

namespace ww {

namespace view {
class Button;
class Image;
class Layer;
class Object;
class Text;
} // namespace view

// Everything FoodStoreController holds, with its value before start-up; its Reset() assigns a fresh one.
struct FoodStoreControllerState {
    // The foods sold here, cheapest first.
    std::vector<const Food*> FoodsForDestination;
    // "Food-Store": the shop is open while it is itself marked shown.
    view::Handle<view::Object> FoodStore;
    // Rows tagged "Food-Store-Food", "Food-Store-Decoration" and "Food-Store-Incense".
    std::vector<view::Handle<view::Object>> FoodItems;
    std::vector<view::Handle<view::Object>> DecorationItems;
    std::vector<view::Handle<view::Object>> IncenseItems;
    view::Handle<view::Button> ExoticIncenseButton;
    view::Handle<view::Text> ExoticIncenseButtonText;
    view::Handle<view::Button> SweetIncenseButton;
    view::Handle<view::Text> SweetIncenseButtonText;
    // The drawing orders of "FoodStore-Foods", "FoodStore-Decorations" and "FoodStore-Incense".
    view::Handle<view::Layer> FoodStoreFoodsPanel;
    view::Handle<view::Layer> FoodStoreDecorationsPanel;
    view::Handle<view::Layer> FoodStoreIncensePanel;
    // The tab buttons' images: white for the tab in front, light grey for the others.
    view::Handle<view::Image> FoodStoreFoodsButtonColor;
    view::Handle<view::Image> FoodStoreDecorationsButtonColor;
    view::Handle<view::Image> FoodStoreIncenseButtonColor;
};

class FoodStoreController {
public:
    using State = FoodStoreControllerState;
    static inline State state_;
    // Drawing order of the tab in front, and of the two behind it.
    static constexpr int kFrontTabOrder = 503;
    static constexpr int kBackTabOrder = 502;

    // Start-up: finds the shop, wires its buttons, lays it out and closes it.
    static void InitFoodStore();
    // The shop's frame and rows from the safe area (start-up, and again for a new screen size).
    static void LayOutFoodStore();
    // The rows of the foods sold here, shown and stacked from the top (the shop must be shown).
    static void StackFoodRows();
    // After each destination load and after a save reset: the goods of this destination.
    static void UpdateFoodStore();
    // Charges the food, refunds and replaces the food lying here, and places the new one.
    // `pFood` is a record of Food::FoodList.
    static void BuyFood(const Food& pFood);
    static void CloseFoodStore();
    static bool IsFoodStoreOpen();

    static void SwitchFoodStoreToFoods();
    static void SwitchFoodStoreToDecorations();
    static void SwitchFoodStoreToIncenses();
    // Swipes: one tab to the left or right while the shop is open, without wrapping round.
    static void SwitchFoodStoreTabLeft();
    static void SwitchFoodStoreTabRight();
    static bool IsFoodStoreOnFoods();
    static bool IsFoodStoreOnDecorations();
    static bool IsFoodStoreOnIncenses();

    // Buys the current destination's decoration and places it at once.
    static void BuyDecoration(DecorationID pDecorationID);
    // The decoration's button for its state: its price and buying, or "Hide"/"Place" and switching.
    // Closes the shop.
    static void UpdateDecorationButton(const DecorationStatus& pDecorationStatus);
    // The same for the current destination's decoration record, if it has one.
    static void UpdateDecorationButton();
    // "In Use" and not pressable for a kind burning here, else the price.
    static void UpdateIncensesInStore();

    // Parts of set-up and refresh: the decoration rows and incense tab, and which decoration is sold.
    static void SetUpDecorationRows();
    static void PlaceDecorationRows();
    static void PlaceIncenseRows();
    static void SetUpIncenseTab();
    static void ShowDecorationRows();

    static void Reset();
    // The shop, its tabs with their panels, and the rows of each tab with their parts.
    static view::ViewContract Contract();

    // What the shop asks of the tutorial above it, which the shell connects
    // (ConnectSubsystemEvents). Wiring, not state: Reset keeps it.
    struct Events {
        // Whether the tutorial runs: its food has lain long enough for a visit at once.
        std::function<bool()> inTutorial;
        // A food was bought and placed: the tutorial waiting for it moves on.
        std::function<void()> foodPlaced;
    };
    static inline Events events;
};

} // namespace ww
