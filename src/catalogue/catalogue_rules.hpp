// What the catalogue's values must hold for the game to be playable to the end.
#pragma once

#include "catalogue/data_aggregator.hpp"

#include <string>
#include <vector>

namespace ww {

// The most the cheapest food at the first destination may cost: a new player starts with 500 coins
// and must be able to buy a first food with some to spare.
inline constexpr int32_t kFirstFoodBudget = 300;
// What a visit by an animal already met pays; a destination whose foods all cost as much makes no
// progress however often the player comes back.
inline constexpr int32_t kRepeatVisitPay = 200;
inline constexpr std::size_t kAnimalsPerDestination = 8;
inline constexpr const char* kCollectionTileTemplate = "ScrapbookCollectionGeneric";
inline constexpr const char* kUnmetPhotographTemplate = "DEFAULT";

// One line per broken rule, each naming the rule and the records concerned; empty when all hold.
std::vector<std::string> CheckCatalogueRules(const DataAggregator& data);

} // namespace ww
