#pragma once

// Every saved record's fields by name, in declaration order: the one list that the mappings to the
// save file and to JSON walk, so a field cannot be forgotten in one of them. For Incense and
// PromoTimer the names are the properties' (the file stores them in "<Name>k__BackingField").
//
//   ForEachField(record, [](std::string_view name, auto& field) { ... });
//
// works on const and non-const records alike.

#include "save/save_data.hpp"

#include <concepts>
#include <string_view>
#include <type_traits>

namespace ww {

template <class Self, class Record>
concept IsSavedRecord = std::same_as<std::remove_const_t<Self>, Record>;

template <IsSavedRecord<AnimalKnowledge> Self, class F> void ForEachField(Self& r, F&& f) {
    f(std::string_view("AnimalID"), r.AnimalID);
    f(std::string_view("KnownFoodIDs"), r.KnownFoodIDs);
    f(std::string_view("TimesEncountered"), r.TimesEncountered);
}

template <IsSavedRecord<FoodStatus> Self, class F> void ForEachField(Self& r, F&& f) {
    f(std::string_view("PlacementTime"), r.PlacementTime);
    f(std::string_view("FoodID"), r.FoodID);
    f(std::string_view("DestinationID"), r.DestinationID);
}

template <IsSavedRecord<DecorationStatus> Self, class F> void ForEachField(Self& r, F&& f) {
    f(std::string_view("DecorationID"), r.DecorationID);
    f(std::string_view("DestinationID"), r.DestinationID);
    f(std::string_view("IsBought"), r.IsBought);
    f(std::string_view("IsPlaced"), r.IsPlaced);
}

template <IsSavedRecord<Job> Self, class F> void ForEachField(Self& r, F&& f) {
    f(std::string_view("Reward"), r.Reward);
    f(std::string_view("TrophyAnimalIDs"), r.TrophyAnimalIDs);
    f(std::string_view("JobText"), r.JobText);
    f(std::string_view("DestinationID"), r.DestinationID);
}

template <IsSavedRecord<Setting> Self, class F> void ForEachField(Self& r, F&& f) {
    f(std::string_view("SettingID"), r.SettingID);
    f(std::string_view("IsActive"), r.IsActive);
}

template <IsSavedRecord<Incense> Self, class F> void ForEachField(Self& r, F&& f) {
    f(std::string_view("DestinationID"), r.DestinationID);
    f(std::string_view("PlacementTime"), r.PlacementTime);
    f(std::string_view("IncenseType"), r.IncenseType);
}

template <IsSavedRecord<PromoTimer> Self, class F> void ForEachField(Self& r, F&& f) {
    f(std::string_view("StartTime"), r.StartTime);
    f(std::string_view("PromoType"), r.PromoType);
}

template <IsSavedRecord<CollectionStatus> Self, class F> void ForEachField(Self& r, F&& f) {
    f(std::string_view("CollectionID"), r.CollectionID);
    f(std::string_view("IsCompleted"), r.IsCompleted);
}

template <IsSavedRecord<SaveData> Self, class F> void ForEachField(Self& r, F&& f) {
    f(std::string_view("UnlockedDestinationIDs"), r.UnlockedDestinationIDs);
    f(std::string_view("_wallet"), r._wallet);
    f(std::string_view("AnimalKnowledges"), r.AnimalKnowledges);
    f(std::string_view("LastDestinationID"), r.LastDestinationID);
    f(std::string_view("FoodsPlaced"), r.FoodsPlaced);
    f(std::string_view("DecorationsPlaced"), r.DecorationsPlaced);
    f(std::string_view("LastLogin"), r.LastLogin);
    f(std::string_view("Jobs"), r.Jobs);
    f(std::string_view("Settings"), r.Settings);
    f(std::string_view("IsNew"), r.IsNew);
    f(std::string_view("Incenses"), r.Incenses);
    f(std::string_view("PromoTimers"), r.PromoTimers);
    f(std::string_view("CollectionStatuses"), r.CollectionStatuses);
}

} // namespace ww
