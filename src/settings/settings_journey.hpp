// The journey back to the first destination after a save reset.
#pragma once

#include "catalogue/ids.hpp"

namespace ww {

// Unloads `from`'s scene and loads `to`'s; the destination-loaded sequence runs when it is in.
void TravelAfterReset(DestinationID to, DestinationID from);
// Redraws the travel menu's cards for the new saved game.
void TravelButtonsAfterReset();

} // namespace ww
