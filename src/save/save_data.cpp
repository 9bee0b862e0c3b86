/*
 * Converts between the identifiers the game works with and the names its saved records hold, and
 * builds the default records of a new game. Reading goes through FromName or FromNames, which turn
 * a missing field into Null or an empty vector; writing goes through ToString or ToNames and
 * always leaves the field present. Getters leave the record untouched, so a missing field stays
 * missing until a setter is called. Nothing here writes to disk: callers change the records and
 * then save through the controller.
 */
#include "save/save_data.hpp"

#include "catalogue/collection.hpp"
#include "catalogue/decoration.hpp"

#include <utility>

namespace ww {

namespace {

// A missing name gives Null without reaching ConvertToID, which takes a view and so needs a text
// to look at.
template <Identifier E> E FromName(const NetString& name) {
    if (!name) return E::Null;
    return ConvertToID<E>(std::string_view(*name));
}

// Gives one identifier per name, keeping order and duplicates, so positions match the saved list.
// A missing list and an empty one both come back empty; code that must tell them apart has to look
// at the field itself.
template <Identifier E> std::vector<E> FromNames(const ListPtr<std::string>& names) {
    std::vector<E> ids;
    if (!names) return ids;
    ids.reserve(names->Items().size());
    for (const std::string& name : *names)
        ids.push_back(ConvertToID<E>(std::string_view(name)));
    return ids;
}

// Always makes a new list, even for no identifiers, so an empty vector is stored as an empty list
// and not as a missing one.
template <Identifier E> ListPtr<std::string> ToNames(const std::vector<E>& ids) {
    std::vector<std::string> names;
    names.reserve(ids.size());
    for (E id : ids)
        names.push_back(ToString(id));
    return std::make_shared<StringList>(std::move(names));
}

} // namespace

// AnimalKnowledge

AnimalKnowledge::AnimalKnowledge(ww::AnimalID pAnimalID, const std::vector<ww::FoodID>& pFoodIDs)
    : AnimalKnowledge(ToString(pAnimalID), pFoodIDs, 1) {}

// Turns the identifier into its name and hands over to the string form, so every constructor with
// arguments ends in the same initialisation.
AnimalKnowledge::AnimalKnowledge(ww::AnimalID pAnimalID, const std::vector<ww::FoodID>& pFoodIDs,
                                 int32_t pTimesEncountered)
    : AnimalKnowledge(ToString(pAnimalID), pFoodIDs, pTimesEncountered) {}

// The encounter count starts at 1, because a record is made for an animal already met. Controller
// repair reads a 0 in the first record as a sign that the save lacks the count.
AnimalKnowledge::AnimalKnowledge(std::string pAnimalID, const std::vector<ww::FoodID>& pFoodIDs)
    : AnimalKnowledge(std::move(pAnimalID), pFoodIDs, 1) {}

// The animal's name is stored as given, without a check that it matches an identifier.
AnimalKnowledge::AnimalKnowledge(std::string pAnimalID, const std::vector<ww::FoodID>& pFoodIDs,
                                 int32_t pTimesEncountered)
    : AnimalID(std::move(pAnimalID)), KnownFoodIDs(ToNames(pFoodIDs)), TimesEncountered(pTimesEncountered) {}

// Inside the class, AnimalID means the text field, which hides the enum of the same name; the enum
// therefore has to be written ww::AnimalID. The other records here follow the same pattern.
ww::AnimalID AnimalKnowledge::AnimalIDEnum() const {
    return FromName<ww::AnimalID>(AnimalID);
}
// Even Null is stored as a text, its ToString name, so a setter cannot make the field missing
// again; only assigning the field directly can.
void AnimalKnowledge::AnimalIDEnum(ww::AnimalID value) {
    AnimalID = ToString(value);
}
std::vector<ww::FoodID> AnimalKnowledge::KnownFoodIDEnums() const {
    return FromNames<ww::FoodID>(KnownFoodIDs);
}
// Puts a new list in place of the old one. Anyone still holding the earlier list pointer keeps the
// old contents and does not see this change.
void AnimalKnowledge::KnownFoodIDEnums(const std::vector<ww::FoodID>& values) {
    KnownFoodIDs = ToNames(values);
}

// FoodStatus

FoodStatus::FoodStatus(DateTime pTime, ww::FoodID pFoodID, ww::DestinationID pDestinationID)
    : FoodStatus(pTime, ToString(pFoodID), ToString(pDestinationID)) {}

// Keeps both names exactly as passed in; the identifier form above delegates here after converting
// its arguments.
FoodStatus::FoodStatus(DateTime pTime, std::string pFoodID, std::string pDestinationID)
    : PlacementTime(pTime), FoodID(std::move(pFoodID)), DestinationID(std::move(pDestinationID)) {}

ww::FoodID FoodStatus::FoodIDEnum() const {
    return FromName<ww::FoodID>(FoodID);
}
void FoodStatus::FoodIDEnum(ww::FoodID value) {
    FoodID = ToString(value);
}
// FoodID and DestinationID can be missing independently, so one may read as Null while the other
// holds a value.
ww::DestinationID FoodStatus::DestinationIDEnum() const {
    return FromName<ww::DestinationID>(DestinationID);
}
void FoodStatus::DestinationIDEnum(ww::DestinationID value) {
    DestinationID = ToString(value);
}

// DecorationStatus

DecorationStatus::DecorationStatus(ww::DecorationID pDecorationID, ww::DestinationID pDestinationID,
                                   bool pIsBought, bool pIsPlaced)
    : DecorationID(ToString(pDecorationID)), DestinationID(ToString(pDestinationID)), IsBought(pIsBought),
      IsPlaced(pIsPlaced) {}

ww::DecorationID DecorationStatus::DecorationIDEnum() const {
    return FromName<ww::DecorationID>(DecorationID);
}
void DecorationStatus::DecorationIDEnum(ww::DecorationID value) {
    DecorationID = ToString(value);
}
ww::DestinationID DecorationStatus::DestinationIDEnum() const {
    return FromName<ww::DestinationID>(DestinationID);
}
void DecorationStatus::DestinationIDEnum(ww::DestinationID value) {
    DestinationID = ToString(value);
}

// Each call builds a new list with new records, so a caller may change them without touching the
// catalogue or another caller's defaults. The destination is copied from the catalogue entry, not
// left for the player to choose.
ListPtr<std::shared_ptr<DecorationStatus>> DecorationStatus::GetDefaultStatuses() {
    auto statuses = std::make_shared<List<std::shared_ptr<DecorationStatus>>>();
    for (const Decoration& d : Decoration::DecorationsList)
        statuses->Add(std::make_shared<DecorationStatus>(d.ID(), d.DestinationID(), false, false));
    return statuses;
}

// Job

Job::Job(int32_t pReward, std::vector<std::string> pAnimalIDs, std::string pJobText,
         ww::DestinationID pDestinationID)
    : Reward(pReward), TrophyAnimalIDs(std::make_shared<StringList>(std::move(pAnimalIDs))),
      JobText(std::move(pJobText)), DestinationID(ToString(pDestinationID)) {}

// No destination is stored as the name of Null, not as a missing text, so the field is present in
// the record.
Job::Job(int32_t pReward, std::vector<std::string> pAnimalIDs, std::string pJobText)
    : Job(pReward, std::move(pAnimalIDs), std::move(pJobText), ww::DestinationID::Null) {}

// Cannot delegate to the string form directly, since the animals arrive as identifiers; ToNames
// builds the list here instead.
Job::Job(int32_t pReward, const std::vector<ww::AnimalID>& pAnimalIDs, std::string pJobText,
         ww::DestinationID pDestinationID)
    : Reward(pReward), TrophyAnimalIDs(ToNames(pAnimalIDs)), JobText(std::move(pJobText)),
      DestinationID(ToString(pDestinationID)) {}

Job::Job(int32_t pReward, const std::vector<ww::AnimalID>& pAnimalIDs, std::string pJobText)
    : Job(pReward, pAnimalIDs, std::move(pJobText), ww::DestinationID::Null) {}

std::vector<ww::AnimalID> Job::TrophyAnimalIDEnums() const {
    return FromNames<ww::AnimalID>(TrophyAnimalIDs);
}
// Replaces the whole list; to add one animal, read the identifiers, append to that copy and pass
// it back.
void Job::TrophyAnimalIDEnums(const std::vector<ww::AnimalID>& values) {
    TrophyAnimalIDs = ToNames(values);
}
ww::DestinationID Job::DestinationIDEnum() const {
    return FromName<ww::DestinationID>(DestinationID);
}
void Job::DestinationIDEnum(ww::DestinationID value) {
    DestinationID = ToString(value);
}

// Setting

Setting::Setting(ww::SettingID pID, bool pActiveDefault)
    : SettingID(ToString(pID)), IsActive(pActiveDefault) {}

// Within this class the unqualified ConvertToID is the static member below, which accepts a
// missing text, and not the free function template that FromName calls.
ww::SettingID Setting::SettingIDEnum() const {
    return ConvertToID(SettingID);
}
void Setting::SettingIDEnum(ww::SettingID value) {
    SettingID = ToString(value);
}
// Static, so a setting's name can be converted without a Setting record; a missing name gives
// Null.
ww::SettingID Setting::ConvertToID(const NetString& pID) {
    return FromName<ww::SettingID>(pID);
}

// Incense

Incense::Incense(ww::DestinationID pDestID, DateTime pPlacementTime, ww::IncenseType pType)
    : DestinationID(ToString(pDestID)), PlacementTime(pPlacementTime), IncenseType(pType) {}

// Only the destination needs converting in this record: IncenseType is held as the enum itself.
ww::DestinationID Incense::DestinationIDEnum() const {
    return FromName<ww::DestinationID>(DestinationID);
}
void Incense::DestinationIDEnum(ww::DestinationID value) {
    DestinationID = ToString(value);
}

// PromoTimer

PromoTimer::PromoTimer(DateTime timePlaced, ww::PromoType promoType)
    : StartTime(timePlaced), PromoType(promoType) {}

// CollectionStatus

CollectionStatus::CollectionStatus(std::string collectionID, bool isCompleted)
    : CollectionID(std::move(collectionID)), IsCompleted(isCompleted) {}

// Both forms are explicit, so neither a bare name nor an identifier turns into a record by
// accident.
CollectionStatus::CollectionStatus(ww::CollectionID collectionID, bool isCompleted)
    : CollectionStatus(ToString(collectionID), isCompleted) {}

ww::CollectionID CollectionStatus::CollectionIDEnum() const {
    return FromName<ww::CollectionID>(CollectionID);
}
void CollectionStatus::CollectionIDEnum(ww::CollectionID value) {
    CollectionID = ToString(value);
}

// The completed flag is left to the constructor's default, false. The SaveData constructor calls
// this for a new game, and the controller's repair calls it for a save without the list, before
// checking which collections are already complete.
ListPtr<std::shared_ptr<CollectionStatus>> CollectionStatus::GetDefaultCollectionStatuses() {
    auto statuses = std::make_shared<List<std::shared_ptr<CollectionStatus>>>();
    for (const Collection& c : Collection::CollectionsList)
        statuses->Add(std::make_shared<CollectionStatus>(c.ID()));
    return statuses;
}

// SaveData

SaveData::SaveData(ListPtr<std::string> pDestinationIDs, int32_t pWallet,
                   ListPtr<std::shared_ptr<AnimalKnowledge>> pAnimalKnowledges,
                   ww::DestinationID pLastDestinationID,
                   ListPtr<std::shared_ptr<FoodStatus>> pDestinationFoods,
                   ListPtr<std::shared_ptr<DecorationStatus>> pDecorations, std::shared_ptr<JobArray> pJobs,
                   ListPtr<std::shared_ptr<Setting>> pSettings, bool pisNew)
    : UnlockedDestinationIDs(std::move(pDestinationIDs)), _wallet(pWallet),
      AnimalKnowledges(std::move(pAnimalKnowledges)), LastDestinationID(ToString(pLastDestinationID)),
      FoodsPlaced(std::move(pDestinationFoods)), DecorationsPlaced(std::move(pDecorations)),
      Jobs(std::move(pJobs)), Settings(std::move(pSettings)), IsNew(pisNew),
      Incenses(std::make_shared<List<std::shared_ptr<Incense>>>()),
      PromoTimers(std::make_shared<List<std::shared_ptr<PromoTimer>>>()),
      CollectionStatuses(CollectionStatus::GetDefaultCollectionStatuses()) {}

// The result can be an identifier with no destination behind it; the controller's repair looks it
// up after loading and falls back to JapaneseForest if nothing is found.
ww::DestinationID SaveData::LastDestinationIDEnum() const {
    return FromName<ww::DestinationID>(LastDestinationID);
}
void SaveData::LastDestinationIDEnum(ww::DestinationID value) {
    LastDestinationID = ToString(value);
}

// Duplicates are found by comparing names. With only "JapaneseForest" in the list, adding it again
// returns false and leaves one entry; another destination is appended and returns true.
bool SaveData::AddDestination(ww::DestinationID destID) {
    std::string name = ToString(destID);
    // The list may be missing from a save, and both calls below dereference it.
    if (!UnlockedDestinationIDs) UnlockedDestinationIDs = std::make_shared<StringList>();
    if (UnlockedDestinationIDs->Contains(name)) return false;
    // The name is moved away here, so the duplicate check has to come first.
    UnlockedDestinationIDs->Add(std::move(name));
    return true;
}

} // namespace ww
