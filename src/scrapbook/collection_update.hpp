#pragma once

// Completing collections: once every animal of a collection has been met its reward is paid, once.
// These are the catalogue Collection's reward operations; they live with the game because paying
// needs the wallet and the saved game.

#include "catalogue/collection.hpp"
#include "save/save_data.hpp"

#include <memory>
#include <vector>

namespace ww {

class CollectionRewards {
public:
    // The animal of every knowledge record, in saved order: the animals the player has met.
    static std::vector<AnimalID> KnownAnimals();

    // Pays every collection that has just become complete, in catalogue order, then saves (also when
    // nothing was paid).
    static void UpdateCollections();
    // Pays one collection's reward and marks it completed; does not check that it is complete.
    static void ClaimReward(const Collection& collection);

    // The saved record of the collection: the first with that identifier, created (not completed)
    // and appended when there is none. Does not save.
    static std::shared_ptr<CollectionStatus> GetCollectionStatus(CollectionID collectionID);
    static void SetCollectionStatus(CollectionID collectionID, bool isCompleted);
};

} // namespace ww
