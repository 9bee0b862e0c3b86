/*
 * Keeps the published collections in one static list and answers lookups by scanning it, so
 * results point into that list and must not be kept across a Publish or Reset.
 */
#include "catalogue/collection.hpp"

#include "catalogue/record_lookup.hpp"

#include <algorithm>

namespace ww {

std::vector<Collection> Collection::CollectionsList;

Collection::Collection(CollectionID pID, std::string pName, std::vector<AnimalID> pAnimalIDs,
                       ww::CollectionRewardType pCollectionRewardType, int32_t pCoins,
                       ww::IncenseType pIncenseType, ww::DestinationID pDestinationID)
    : _ID(pID), _Name(std::move(pName)), _AnimalIDs(std::move(pAnimalIDs)),
      _CollectionRewardType(pCollectionRewardType), _Coins(pCoins), _IncenseType(pIncenseType),
      _DestinationID(pDestinationID) {}

const Collection* Collection::FindCollectionByID(CollectionID pID) {
    return catalogue_detail::FirstWhere(CollectionsList, [&](const Collection& c) { return c.ID() == pID; });
}

// Turns the pointer of the optional lookup into a reference, with the kind and identifier passed
// along for the error.
const Collection& Collection::GetDecorationByID(CollectionID pID) {
    return catalogue_detail::Required(FindCollectionByID(pID), "collection", pID);
}

const Collection& Collection::GetDecorationByID(std::string_view pID) {
    return GetDecorationByID(ConvertToID(pID));
}

// An animal may belong to several collections, so all matches are returned; the result is empty
// when there are none.
std::vector<const Collection*> Collection::GetCollectionsByAnimal(AnimalID animalID) {
    return catalogue_detail::AllWhere(CollectionsList, [&](const Collection& c) {
        return std::find(c.AnimalIDs().begin(), c.AnimalIDs().end(), animalID) != c.AnimalIDs().end();
    });
}

} // namespace ww
