// Small catalogues built in code, published for the duration of one test.
#pragma once

#include "catalogue/data_aggregator.hpp"

#include <gtest/gtest.h>

namespace ww::testing {

inline Animal MakeAnimal(AnimalID id, DestinationID at, std::vector<FoodID> foods = {FoodID::Berries},
                         Rarity rarity = Rarity::Common, bool requiresCondition = false) {
    return Animal(id, ToString(id), "", at, std::move(foods), rarity, requiresCondition);
}

inline Food MakeFood(FoodID id, int32_t price, std::vector<DestinationID> at) {
    return Food(id, ToString(id), price, std::move(at));
}

// Publishes the given catalogue and empties the lists again afterwards.
class PublishedCatalogue : public ::testing::Test {
protected:
    void Use(const DataAggregator& data) { Publish(data); }
    void TearDown() override { Reset(); }
};

} // namespace ww::testing
