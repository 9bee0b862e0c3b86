// An animal of the catalogue: where it lives, what attracts it and how rare it is.
#pragma once

#include "catalogue/ids.hpp"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace ww {

class Animal {
public:
    Animal(AnimalID pID, std::string pName, std::string pDescription, ww::DestinationID pDestinationID,
           std::vector<FoodID> pFoodIDs, ww::Rarity pRarity, bool pRequiresCondition, std::string pEmoji = {},
           std::string pPicture = {});

    AnimalID ID() const { return _ID; }
    const std::string& Name() const { return _Name; }
    const std::string& Description() const { return _Description; }
    ww::DestinationID DestinationID() const { return _DestinationID; }
    const std::vector<FoodID>& Foods() const { return _FoodIDs; }
    ww::Rarity Rarity() const { return _Rarity; }
    bool RequiresCondition() const { return _RequiresCondition; }
    // One emoji character that pictures the animal in scenes.
    const std::string& Emoji() const { return _Emoji; }
    // What scenes and photographs draw: the authored composed picture (an Image sprite), else the
    // emoji alone.
    std::string Picture() const { return _Picture.empty() ? "emoji:" + _Emoji : _Picture; }

    // Published at start-up; catalogue order.
    static std::vector<Animal> ListOfAnimals;

    // First animal with that identifier, or nullptr.
    static const Animal* GetAnimalByID(AnimalID pAnimalID);
    // First animal whose identifier's name is exactly the text (no trimming), or nullptr.
    static const Animal* GetAnimalByID(std::string_view pAnimalID);
    static std::vector<const Animal*> GetAnimalsByDestinationID(ww::DestinationID pDestinationID);
    // The text is converted leniently first; a text that names no destination gives an empty list.
    static std::vector<const Animal*> GetAnimalsByDestinationID(std::string_view pDestinationID);
    static std::vector<const Animal*> GetAnimals(ww::Rarity pRarity);
    static bool IsAnimal(std::string_view pString);
    static AnimalID ConvertToID(std::optional<std::string_view> pID) {
        return ww::ConvertToID<AnimalID>(pID);
    }

private:
    AnimalID _ID;
    std::string _Name;
    std::string _Description;
    ww::DestinationID _DestinationID;
    std::vector<FoodID> _FoodIDs;
    ww::Rarity _Rarity;
    bool _RequiresCondition;
    std::string _Emoji;
    std::string _Picture;
};

} // namespace ww
