#pragma once

// The stand-ins tell the player what they get in the game's words ("Watch an advert for 200
// coins", "5,000 coins") rather than the services' identifiers: the window, the browser and the
// runner's --stand-ins alike.

#include "platform/desktop/stand_ins.hpp"

namespace ww::desktop {

void UseTheGamesWords(AdvertStandIn& adverts, PurchaseStandIn& purchases);

} // namespace ww::desktop
