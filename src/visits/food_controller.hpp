#pragma once

// The food lying at the current destination: which one, since when, and its picture.

#include "catalogue/food.hpp"
#include "save/save_data.hpp"
#include "view/date_time.hpp"
#include "view/handle.hpp"
#include "view/object.hpp"

#include <functional>
#include <memory>
#include <string_view>
#include <vector>

namespace ww {

namespace view {
class Object;
}

// Everything FoodController holds, with its value before start-up; its Reset() assigns a fresh one.
struct FoodControllerState {
    // Set and cleared together. The status is the very record in SaveData.FoodsPlaced.
    const Food* CurrentFood = nullptr;
    std::shared_ptr<FoodStatus> CurrentFoodStatus;
    // Age of the placed food as of the last UpdateFoods or visit check; zero without food.
    view::TimeSpan SinceFoodPlacement{};
    // The food pictures under "Level-Foods", in scene order, each named after a food's DisplayName.
    std::vector<view::Handle<view::Object>> FoodGOs;
};

class FoodController {
public:
    using State = FoodControllerState;
    static inline State state_;

    // Collects and lays out the food pictures of the destination scene that has just loaded.
    static void InitFoods();
    // The food pictures in the middle third of the safe area.
    static void LayOutFoods();
    // Picks up the food saved for the current destination, then redraws.
    static void UpdateFoods();
    // Shows the current food's picture and hides every other.
    static void UpdateFoodGOs();
    // Drops the current destination's record; neither saves nor redraws.
    static void RemoveFood();
    // The instant-animal promotion: the food counts as placed an hour ago and is judged at once.
    static void MakeAppearanceInstant();

    static void Reset();

    // What the food tells the screens above it, which the shell connects (ConnectSubsystemEvents).
    // Wiring, not state: Reset keeps it.
    struct Events {
        // The food here is gone: the store stops offering the instant animal.
        std::function<void()> foodRemoved;
    };
    static inline Events events;
};

// A list of the saved game that a damaged save may lack starts empty rather than failing.
template <class T> List<T>& SavedList(ListPtr<T>& list) {
    if (!list) list = std::make_shared<List<T>>();
    return *list;
}

// The objects at any depth below the first object named `levelName` (hidden ones included), in
// scene order, leaving out every object of that name; empty when there is no such object.
std::vector<view::Handle<view::Object>> PicturesUnder(std::string_view levelName);

} // namespace ww
