#pragma once

// Completing collections: once every animal of a collection has been met its reward is paid, once.
// The operations are the catalogue Collection's and the saved CollectionStatus's; they are defined
// with the game because paying needs the wallet and the saved game.

#include "catalogue/collection.hpp"
#include "save/save_data.hpp"

#include <vector>

namespace ww {

// The animal of every knowledge record, in saved order: the animals the player has met.
std::vector<AnimalID> KnownAnimals();

} // namespace ww
