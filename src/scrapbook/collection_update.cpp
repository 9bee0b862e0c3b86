/*
 * Compares the animals already met with each collection not yet completed, and pays the reward of
 * those with none missing. The completed flag in the saved record is what stops a second payment,
 * so ClaimReward sets it in the same call that pays. The saved game must be loaded first, because
 * its pointer is followed unchecked.
 */
#include "scrapbook/collection_update.hpp"

#include "save/save_data_controller.hpp"
#include "scrapbook/scrapbook_controller.hpp"
#include "sound/sound_effects.hpp"
#include "travel/travel_controller.hpp"
#include "visits/incense_controller.hpp"

#include <algorithm>
#include <vector>

namespace ww {

std::vector<AnimalID> KnownAnimals() {
    std::vector<AnimalID> known;
    if (const auto& knowledges = SaveDataController::state_.SaveData->AnimalKnowledges)
        for (const auto& k : *knowledges)
            if (k) known.push_back(k->AnimalIDEnum());
    return known;
}

void Collection::UpdateCollections() {
    // Paying coins asks for a save of its own before the completed flag is set. Holding saves back
    // until this goes out of scope puts reward and flag on disk together.
    const SaveDataController::OneSave once;
    const std::vector<AnimalID> known = KnownAnimals();
    for (const Collection& collection : Collection::CollectionsList) {
        if (CollectionStatus::GetCollectionStatus(collection.ID())->IsCompleted) continue;
        const auto& animals = collection.AnimalIDs();
        // A collection with no animals counts as complete, since all_of is true for an empty
        // range.
        bool complete = std::all_of(animals.begin(), animals.end(), [&](AnimalID id) {
            return std::find(known.begin(), known.end(), id) != known.end();
        });
        if (complete) ClaimReward(collection);
    }
    SaveDataController::Save();
}

void Collection::ClaimReward(const Collection& collection) {
    switch (collection.CollectionRewardType()) {
    case CollectionRewardType::Area:
        // The new destination's gallery section shows at once, not at the next journey.
        if (SaveDataController::state_.SaveData->AddDestination(collection.DestinationID()))
            ScrapbookController::UpdateGalleryPhotos();
        TravelController::UpdateButtons();
        break;
    case CollectionRewardType::Incense:
        // Its result is not looked at: the collection counts as paid either way.
        IncenseController::AddGlobalIncense(collection.IncenseType());
        break;
    case CollectionRewardType::Coins:
        SaveDataController::AddToWallet(collection.Coins());
        break;
    default:
        break;
    }
    CollectionStatus::SetCollectionStatus(collection.ID(), true);
    SoundEffects::PlayArrivalSFX("Reward");
}

// A missing record is created and added to the saved list, so the result is never null and even a
// caller that only reads can lengthen the list. Null entries are skipped.
std::shared_ptr<CollectionStatus> CollectionStatus::GetCollectionStatus(ww::CollectionID collectionID) {
    auto& statuses = SaveDataController::state_.SaveData->CollectionStatuses;
    if (!statuses) statuses = std::make_shared<List<std::shared_ptr<CollectionStatus>>>();
    for (const auto& status : *statuses)
        if (status && status->CollectionIDEnum() == collectionID) return status;
    auto created = std::make_shared<CollectionStatus>(collectionID);
    statuses->Add(created);
    return created;
}

void CollectionStatus::SetCollectionStatus(ww::CollectionID collectionID, bool isCompleted) {
    GetCollectionStatus(collectionID)->IsCompleted = isCompleted;
}

} // namespace ww
