// A collection of the catalogue: a group of animals whose meeting pays one reward.
#pragma once

#include "catalogue/ids.hpp"
#include "catalogue/missing_record_error.hpp"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace ww {

class Collection {
public:
    // Only the reward field that matches the reward type is meaningful; the others stay at zero/Null.
    Collection(CollectionID pID, std::string pName, std::vector<AnimalID> pAnimalIDs,
               ww::CollectionRewardType pCollectionRewardType, int32_t pCoins, ww::IncenseType pIncenseType,
               ww::DestinationID pDestinationID);

    CollectionID ID() const { return _ID; }
    const std::string& Name() const { return _Name; }
    const std::vector<AnimalID>& AnimalIDs() const { return _AnimalIDs; }
    ww::CollectionRewardType CollectionRewardType() const { return _CollectionRewardType; }
    int32_t Coins() const { return _Coins; }
    ww::IncenseType IncenseType() const { return _IncenseType; }
    ww::DestinationID DestinationID() const { return _DestinationID; }

    // Published at start-up; catalogue order.
    static std::vector<Collection> CollectionsList;

    // First collection with that identifier, or nullptr.
    static const Collection* FindCollectionByID(CollectionID pID);
    // Required: throws MissingRecordError when the catalogue has no such collection. The name is the
    // game's historical one, kept so that every caller finds it under the same name.
    static const Collection& GetDecorationByID(CollectionID pID);
    static const Collection& GetDecorationByID(std::string_view pID);
    static std::vector<const Collection*> GetCollectionsByAnimal(AnimalID animalID);
    static CollectionID ConvertToID(std::optional<std::string_view> pID) {
        return ww::ConvertToID<CollectionID>(pID);
    }

    // The rewards: defined by the game (scrapbook/collection_update.cpp), because paying needs the
    // wallet and the saved game.
    // Pays every collection that has just become complete, in catalogue order, then saves (also
    // when nothing was paid).
    static void UpdateCollections();
    // Pays one collection's reward and marks it completed; does not check that it is complete.
    static void ClaimReward(const Collection& collection);

private:
    CollectionID _ID;
    std::string _Name;
    std::vector<AnimalID> _AnimalIDs;
    ww::CollectionRewardType _CollectionRewardType;
    int32_t _Coins;
    ww::IncenseType _IncenseType;
    ww::DestinationID _DestinationID;
};

} // namespace ww
