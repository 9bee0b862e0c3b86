/*
 * Searches the static published list of foods, by identifier or by place of sale; the pointers and
 * references it returns hold until the list is replaced or cleared.
 */
#include "catalogue/food.hpp"

#include "catalogue/record_lookup.hpp"

#include <algorithm>

namespace ww {

std::vector<Food> Food::FoodList;

Food::Food(ww::FoodID pFoodID, std::string pDisplayName, int32_t pPrice,
           std::vector<DestinationID> pAvailableDestinations, std::string pEmoji)
    : _FoodID(pFoodID), _DisplayName(std::move(pDisplayName)), _Price(pPrice),
      _AvailableDestinations(std::move(pAvailableDestinations)), _Emoji(std::move(pEmoji)) {}

// False for every destination when the food's list is empty.
bool Food::IsSoldAt(DestinationID pDestinationID) const {
    return std::find(_AvailableDestinations.begin(), _AvailableDestinations.end(), pDestinationID) !=
           _AvailableDestinations.end();
}

const Food* Food::FindFoodByID(ww::FoodID pID) {
    return catalogue_detail::FirstWhere(FoodList, [&](const Food& f) { return f.FoodID() == pID; });
}

const Food& Food::GetFoodByID(ww::FoodID pID) {
    return catalogue_detail::Required(FindFoodByID(pID), "food", pID);
}

const Food& Food::GetFoodByID(std::string_view pID) {
    return GetFoodByID(ConvertToID(pID));
}

// Sorts pointers, so FoodList itself keeps catalogue order. Foods priced 50, 20 and 50 come back
// as the 20, then the two 50s in catalogue order. Empty when nothing is sold there.
std::vector<const Food*> Food::GetFoodsByDestinationID(DestinationID pDestinationID) {
    auto foods =
        catalogue_detail::AllWhere(FoodList, [&](const Food& f) { return f.IsSoldAt(pDestinationID); });
    // Stable, so that a shop with equal prices always lists them the same way.
    std::stable_sort(foods.begin(), foods.end(),
                     [](const Food* a, const Food* b) { return a->Price() < b->Price(); });
    return foods;
}

} // namespace ww
