#include "catalogue/data_aggregator.hpp"

namespace ww {

// Copies: the records are small and read-only, so a copy behaves exactly like a shared list, and the
// published lists do not depend on the asset's lifetime.
void Publish(const DataAggregator& data) {
    Animal::ListOfAnimals = data.Animals;
    Food::FoodList = data.Foods;
    Destination::ListOfDestinations = data.Destinations;
    Decoration::DecorationsList = data.Decorations;
    Collection::CollectionsList = data.Collections;
}

void Reset() {
    Animal::ListOfAnimals.clear();
    Food::FoodList.clear();
    Destination::ListOfDestinations.clear();
    Decoration::DecorationsList.clear();
    Collection::CollectionsList.clear();
}

} // namespace ww
