#pragma once

// The saved game: everything the player owns or has done, and the records it holds. Fields are in
// declaration order, which is the order of the save file's members. Identifiers are kept as their
// names; the ...Enum accessors convert. A save file can leave any text, list or record out, so those
// fields can be missing (nullopt / nullptr) and a reader must keep them so.

#include "catalogue/ids.hpp"
#include "save/dotnet_list.hpp"
#include "view/date_time.hpp"

#include <cstdint>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

namespace ww {

// A .NET string field: it may be missing, which is not the same as empty.
using NetString = std::optional<std::string>;
using view::DateTime;

template <class T> using ListPtr = std::shared_ptr<List<T>>;
using StringList = List<std::string>;

class AnimalKnowledge {
public:
    NetString AnimalID;
    ListPtr<std::string> KnownFoodIDs;
    int32_t TimesEncountered = 0;

    AnimalKnowledge() = default;
    AnimalKnowledge(ww::AnimalID pAnimalID, const std::vector<ww::FoodID>& pFoodIDs);
    AnimalKnowledge(ww::AnimalID pAnimalID, const std::vector<ww::FoodID>& pFoodIDs,
                    int32_t pTimesEncountered);
    AnimalKnowledge(std::string pAnimalID, const std::vector<ww::FoodID>& pFoodIDs);
    AnimalKnowledge(std::string pAnimalID, const std::vector<ww::FoodID>& pFoodIDs,
                    int32_t pTimesEncountered);

    ww::AnimalID AnimalIDEnum() const;
    void AnimalIDEnum(ww::AnimalID value);
    // A new list on every read: changing it does not change the record.
    std::vector<ww::FoodID> KnownFoodIDEnums() const;
    void KnownFoodIDEnums(const std::vector<ww::FoodID>& values);
};

class FoodStatus {
public:
    DateTime PlacementTime;
    NetString FoodID;
    NetString DestinationID;

    FoodStatus() = default;
    FoodStatus(DateTime pTime, ww::FoodID pFoodID, ww::DestinationID pDestinationID);
    FoodStatus(DateTime pTime, std::string pFoodID, std::string pDestinationID);

    ww::FoodID FoodIDEnum() const;
    void FoodIDEnum(ww::FoodID value);
    ww::DestinationID DestinationIDEnum() const;
    void DestinationIDEnum(ww::DestinationID value);
};

class DecorationStatus {
public:
    NetString DecorationID;
    NetString DestinationID;
    bool IsBought = false;
    bool IsPlaced = false;

    DecorationStatus() = default;
    DecorationStatus(ww::DecorationID pDecorationID, ww::DestinationID pDestinationID, bool pIsBought,
                     bool pIsPlaced);

    ww::DecorationID DecorationIDEnum() const;
    void DecorationIDEnum(ww::DecorationID value);
    ww::DestinationID DestinationIDEnum() const;
    void DestinationIDEnum(ww::DestinationID value);

    // One record per catalogue decoration, in catalogue order, neither bought nor placed.
    static ListPtr<std::shared_ptr<DecorationStatus>> GetDefaultStatuses();
};

class Job {
public:
    int32_t Reward = 0;
    ListPtr<std::string> TrophyAnimalIDs;
    NetString JobText;
    NetString DestinationID;

    Job() = default;
    Job(int32_t pReward, std::vector<std::string> pAnimalIDs, std::string pJobText,
        ww::DestinationID pDestinationID);
    // A job that can be done anywhere.
    Job(int32_t pReward, std::vector<std::string> pAnimalIDs, std::string pJobText);
    Job(int32_t pReward, const std::vector<ww::AnimalID>& pAnimalIDs, std::string pJobText,
        ww::DestinationID pDestinationID);
    Job(int32_t pReward, const std::vector<ww::AnimalID>& pAnimalIDs, std::string pJobText);

    std::vector<ww::AnimalID> TrophyAnimalIDEnums() const;
    void TrophyAnimalIDEnums(const std::vector<ww::AnimalID>& values);
    ww::DestinationID DestinationIDEnum() const;
    void DestinationIDEnum(ww::DestinationID value);
};

class Setting {
public:
    NetString SettingID;
    bool IsActive = false;

    Setting() = default;
    Setting(ww::SettingID pID, bool pActiveDefault);

    ww::SettingID SettingIDEnum() const;
    void SettingIDEnum(ww::SettingID value);

    static ww::SettingID ConvertToID(const NetString& pID);
};

// The duration an incense burns is the incense piece's; it is not part of the record.
class Incense {
public:
    NetString DestinationID;
    DateTime PlacementTime;
    ww::IncenseType IncenseType = ww::IncenseType::Null;

    Incense() = default;
    Incense(ww::DestinationID pDestID, DateTime pPlacementTime, ww::IncenseType pType);

    ww::DestinationID DestinationIDEnum() const;
    void DestinationIDEnum(ww::DestinationID value);
};

class PromoTimer {
public:
    DateTime StartTime;
    ww::PromoType PromoType = ww::PromoType::Null;

    PromoTimer() = default;
    PromoTimer(DateTime timePlaced, ww::PromoType promoType);
};

class CollectionStatus {
public:
    NetString CollectionID;
    bool IsCompleted = false;

    CollectionStatus() = default;
    explicit CollectionStatus(std::string collectionID, bool isCompleted = false);
    explicit CollectionStatus(ww::CollectionID collectionID, bool isCompleted = false);

    ww::CollectionID CollectionIDEnum() const;
    void CollectionIDEnum(ww::CollectionID value);

    // One record per catalogue collection, in catalogue order, not completed.
    static ListPtr<std::shared_ptr<CollectionStatus>> GetDefaultCollectionStatuses();

    // The current saved game's record of the collection: the first with that identifier, created
    // (not completed) and appended when there is none. Does not save. Defined by the game
    // (scrapbook/collection_update.cpp), which holds the saved game.
    static std::shared_ptr<CollectionStatus> GetCollectionStatus(ww::CollectionID collectionID);
    static void SetCollectionStatus(ww::CollectionID collectionID, bool isCompleted);
};

// .NET's Job[]: any length in a file (4 in the game); a null slot is an empty slot.
using JobArray = std::vector<std::shared_ptr<Job>>;
inline constexpr size_t kJobSlots = 4;

class SaveData {
public:
    ListPtr<std::string> UnlockedDestinationIDs;
    int32_t _wallet = 0;
    ListPtr<std::shared_ptr<AnimalKnowledge>> AnimalKnowledges;
    NetString LastDestinationID;
    ListPtr<std::shared_ptr<FoodStatus>> FoodsPlaced;
    ListPtr<std::shared_ptr<DecorationStatus>> DecorationsPlaced;
    DateTime LastLogin;
    std::shared_ptr<JobArray> Jobs;
    ListPtr<std::shared_ptr<Setting>> Settings;
    bool IsNew = false;
    ListPtr<std::shared_ptr<Incense>> Incenses;
    ListPtr<std::shared_ptr<PromoTimer>> PromoTimers;
    ListPtr<std::shared_ptr<CollectionStatus>> CollectionStatuses;

    // Not saved as a field: the texts that the file this game was read from wrote once and
    // referred to from several places (.NET writes one string object used twice so). Written so
    // again, a file read and written keeps its size and stays within what a reader takes.
    std::shared_ptr<const std::set<std::string, std::less<>>> SharedTexts;

    // Everything missing, as a reader finds a record before it fills the members the file has.
    SaveData() = default;
    // Incenses and PromoTimers start as new empty lists, CollectionStatuses as the defaults.
    SaveData(ListPtr<std::string> pDestinationIDs, int32_t pWallet,
             ListPtr<std::shared_ptr<AnimalKnowledge>> pAnimalKnowledges,
             ww::DestinationID pLastDestinationID, ListPtr<std::shared_ptr<FoodStatus>> pDestinationFoods,
             ListPtr<std::shared_ptr<DecorationStatus>> pDecorations, std::shared_ptr<JobArray> pJobs,
             ListPtr<std::shared_ptr<Setting>> pSettings, bool pisNew);

    // The wallet as a number only; SaveDataController::Wallet redraws it and saves.
    int32_t Wallet() const { return _wallet; }
    void Wallet(int32_t value) { _wallet = value; }

    ww::DestinationID LastDestinationIDEnum() const;
    void LastDestinationIDEnum(ww::DestinationID value);

    // Appends the destination's name unless it is unlocked already; does not save.
    bool AddDestination(ww::DestinationID destID);
};

} // namespace ww
