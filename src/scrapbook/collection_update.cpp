#include "scrapbook/collection_update.hpp"

#include "save/save_data_controller.hpp"
#include "view/engine.hpp"
#include "visits/incense_controller.hpp"

#include <algorithm>
#include <vector>

namespace ww {

namespace {

std::vector<AnimalID> MetAnimals() {
    std::vector<AnimalID> known;
    if (const auto& knowledges = SaveDataController::SaveData->AnimalKnowledges)
        for (const auto& k : *knowledges)
            if (k) known.push_back(k->AnimalIDEnum());
    return known;
}

// One incense of that kind, lit now, at every unlocked destination that has none of that kind.
void LightEverywhere(IncenseType type) {
    auto& save = *SaveDataController::SaveData;
    if (!save.UnlockedDestinationIDs || !save.Incenses) return;
    const DateTime now = view::Current().services().clock->Now();
    for (const std::string& name : *save.UnlockedDestinationIDs) {
        DestinationID destination = ConvertToID<DestinationID>(std::string_view(name));
        if (!IncenseController::HasIncense(type, destination))
            save.Incenses->Add(std::make_shared<Incense>(destination, now, type));
    }
}

} // namespace

void CollectionRewards::UpdateCollections() {
    const std::vector<AnimalID> known = MetAnimals();
    for (const Collection& collection : Collection::CollectionsList) {
        if (GetCollectionStatus(collection.ID())->IsCompleted) continue;
        const auto& animals = collection.AnimalIDs();
        bool complete = std::all_of(animals.begin(), animals.end(), [&](AnimalID id) {
            return std::find(known.begin(), known.end(), id) != known.end();
        });
        if (complete) ClaimReward(collection);
    }
    SaveDataController::Save();
}

void CollectionRewards::ClaimReward(const Collection& collection) {
    switch (collection.CollectionRewardType()) {
    case CollectionRewardType::Area:
        SaveDataController::SaveData->AddDestination(collection.DestinationID());
        break;
    case CollectionRewardType::Incense:
        LightEverywhere(collection.IncenseType());
        break;
    case CollectionRewardType::Coins:
        SaveDataController::AddToWallet(collection.Coins());
        break;
    default:
        break;
    }
    SetCollectionStatus(collection.ID(), true);
}

std::shared_ptr<CollectionStatus> CollectionRewards::GetCollectionStatus(CollectionID collectionID) {
    auto& statuses = SaveDataController::SaveData->CollectionStatuses;
    if (!statuses) statuses = std::make_shared<List<std::shared_ptr<CollectionStatus>>>();
    for (const auto& status : *statuses)
        if (status && status->CollectionIDEnum() == collectionID) return status;
    auto created = std::make_shared<CollectionStatus>(collectionID);
    statuses->Add(created);
    return created;
}

void CollectionRewards::SetCollectionStatus(CollectionID collectionID, bool isCompleted) {
    GetCollectionStatus(collectionID)->IsCompleted = isCompleted;
}

} // namespace ww
