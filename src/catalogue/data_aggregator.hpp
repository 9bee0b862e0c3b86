// The one authored catalogue asset, and its publication as the records' class-level lists.
#pragma once

#include "catalogue/animal.hpp"
#include "catalogue/collection.hpp"
#include "catalogue/decoration.hpp"
#include "catalogue/destination.hpp"
#include "catalogue/food.hpp"

#include <nlohmann/json.hpp>
#include <vector>

namespace ww {

struct DataAggregator {
    std::vector<Animal> Animals;
    std::vector<Food> Foods;
    std::vector<Destination> Destinations;
    std::vector<Decoration> Decorations;
    std::vector<Collection> Collections;
    // UI object trees in the scene object format, each with its "name"; turned into objects by the
    // engine's object-tree loader where they are used.
    std::vector<nlohmann::json> PhotographTemplates;
    std::vector<nlohmann::json> StructureTemplates;
};

// Sets Animal::ListOfAnimals, Food::FoodList, Destination::ListOfDestinations,
// Decoration::DecorationsList and Collection::CollectionsList from the asset, in its order. The
// templates stay with the asset for the controllers that use them.
void Publish(const DataAggregator& data);

// Empties the class-level lists again, as before start-up.
void Reset();

} // namespace ww
