// A food of the catalogue: its price and the destinations whose shop sells it.
#pragma once

#include "catalogue/ids.hpp"
#include "catalogue/missing_record_error.hpp"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace ww {

class Food {
public:
    Food(ww::FoodID pFoodID, std::string pDisplayName, int32_t pPrice,
         std::vector<DestinationID> pAvailableDestinations, std::string pEmoji = {});

    ww::FoodID FoodID() const { return _FoodID; }
    // Also the object name of the food's picture in the destination scenes.
    const std::string& DisplayName() const { return _DisplayName; }
    int32_t Price() const { return _Price; }
    const std::vector<DestinationID>& AvailableDestinations() const { return _AvailableDestinations; }
    bool IsSoldAt(DestinationID pDestinationID) const;
    // One emoji character that pictures the food in scenes.
    const std::string& Emoji() const { return _Emoji; }

    // Published at start-up; catalogue order.
    static std::vector<Food> FoodList;

    // First food with that identifier, or nullptr.
    static const Food* FindFoodByID(ww::FoodID pID);
    // Required: throws MissingRecordError when the catalogue has no such food.
    static const Food& GetFoodByID(ww::FoodID pID);
    // Required, after the lenient conversion: a text that names no food has no record and throws.
    static const Food& GetFoodByID(std::string_view pID);
    // The foods sold at the destination, cheapest first; equal prices keep catalogue order.
    static std::vector<const Food*> GetFoodsByDestinationID(DestinationID pDestinationID);
    static ww::FoodID ConvertToID(std::optional<std::string_view> pID) {
        return ww::ConvertToID<ww::FoodID>(pID);
    }

private:
    ww::FoodID _FoodID;
    std::string _DisplayName;
    int32_t _Price;
    std::vector<DestinationID> _AvailableDestinations;
    std::string _Emoji;
};

} // namespace ww
