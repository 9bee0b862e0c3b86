#pragma once

// Who comes to eat: the visit check, the visitor draw and what the player knows of each animal.

#include "catalogue/animal.hpp"
#include "save/save_data.hpp"
#include "view/handle.hpp"

#include <memory>
#include <vector>

namespace ww {

namespace view {
class Object;
}
struct VisitRecorded;

// Everything AnimalController holds, with its value before start-up; its Reset() assigns a fresh one.
struct AnimalControllerState {
    // The last visitor, shown on screen until the next visit, an expired food or a save reset.
    const Animal* CurrentAnimal = nullptr;
    // Result of the last CheckIfNew.
    bool IsNew = false;
    // The animal pictures under "Level-Animals", each named after an animal identifier.
    std::vector<view::Handle<view::Object>> AnimalGOs;
    bool animalGOsBuilt_ = false;
};

class AnimalController {
public:
    using State = AnimalControllerState;
    static inline State state_;

    // SaveData.AnimalKnowledges itself.
    static List<std::shared_ptr<AnimalKnowledge>>& AnimalKnowledges();

    // Collects and lays out the animal pictures of the destination scene that has just loaded.
    static void InitAnimals();
    // The animal pictures, centred, scaled from the 750-wide screen they are authored for.
    static void LayOutAnimals();
    static void UpdateAnimalGOs();

    // The visit check: turns a food that has lain long enough into a visit, or expires it.
    static void CheckAnimalStatus();

    // The visitor for the current food here; nullptr when no animal can come for it.
    static const Animal* CalculateAnimal();
    // Who may come, with repeats for the weighting: the animals here that eat the food, less
    // the conditional ones while a decoration lies unplaced, narrowed by exotic incense (which
    // leaves the ordinary draw alone when it would narrow it to nobody).
    static std::vector<const Animal*> VisitorPool();
    // Whether a food lies here that some animal could come for.
    static bool CanAnimalCome();
    // Records the current visitor: a new animal gets its knowledge record and 200 coins, a
    // known one learns the current food. True for a new animal.
    static bool CheckIfNew();
    static void IncrementKnowledge(AnimalID animalID);
    // Pays a recorded visit into the wallet and tells a screen reader who came and what it paid.
    static void PayForVisit(const VisitRecorded& visit);

    static void Reset();

private:
    // What a visit pays into the wallet.
    static constexpr int kVisitPay = 200;

    static void CollectAnimalGOs();
};

} // namespace ww
