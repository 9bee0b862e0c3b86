/*
 * Keeps the one static list of animals and answers queries on it by identifier, home destination
 * and rarity. Each query reads ListOfAnimals at the moment of the call, so before the list is
 * filled lookups give nullptr or an empty vector.
 */
#include "catalogue/animal.hpp"

#include "catalogue/record_lookup.hpp"

namespace ww {

std::vector<Animal> Animal::ListOfAnimals;

using catalogue_detail::AllWhere;
using catalogue_detail::FirstWhere;

Animal::Animal(AnimalID pID, std::string pName, std::string pDescription, ww::DestinationID pDestinationID,
               std::vector<FoodID> pFoodIDs, ww::Rarity pRarity, bool pRequiresCondition, std::string pEmoji,
               std::string pPicture)
    : _ID(pID), _Name(std::move(pName)), _Description(std::move(pDescription)),
      _DestinationID(pDestinationID), _FoodIDs(std::move(pFoodIDs)), _Rarity(pRarity),
      _RequiresCondition(pRequiresCondition), _Emoji(std::move(pEmoji)), _Picture(std::move(pPicture)) {}

const Animal* Animal::GetAnimalByID(AnimalID pAnimalID) {
    return FirstWhere(ListOfAnimals, [&](const Animal& a) { return a.ID() == pAnimalID; });
}

const Animal* Animal::GetAnimalByID(std::string_view pAnimalID) {
    return FirstWhere(ListOfAnimals, [&](const Animal& a) { return ToString(a.ID()) == pAnimalID; });
}

std::vector<const Animal*> Animal::GetAnimalsByDestinationID(ww::DestinationID pDestinationID) {
    return AllWhere(ListOfAnimals, [&](const Animal& a) { return a.DestinationID() == pDestinationID; });
}

std::vector<const Animal*> Animal::GetAnimalsByDestinationID(std::string_view pDestinationID) {
    const auto id = ww::ConvertToID<ww::DestinationID>(pDestinationID);
    // Stops here because the other overload would take Null as a real key and return the animals
    // whose home is Null, if the list held such a one.
    if (id == ww::DestinationID::Null) return {};
    return GetAnimalsByDestinationID(id);
}

std::vector<const Animal*> Animal::GetAnimals(ww::Rarity pRarity) {
    return AllWhere(ListOfAnimals, [&](const Animal& a) { return a.Rarity() == pRarity; });
}

// Goes through the exact-name lookup, so it asks whether the list holds the animal, not merely
// whether the text converts to an AnimalID.
bool Animal::IsAnimal(std::string_view pString) {
    return GetAnimalByID(pString) != nullptr;
}

} // namespace ww
