// What the desktop's advert and purchase stand-ins tell the player they get, in the game's words
// rather than the services' identifiers.
#pragma once

#include "catalogue/ids.hpp"

#include <string>
#include <string_view>

namespace ww {

// "Watch an advert for 200 coins" and the like, for the promotion an advert pays.
std::string AdvertOfferText(PromoType promo);

// "5,000 coins" for a coin pack's product identifier; an unknown one is shown as it is.
std::string CoinPackText(std::string_view productID);

} // namespace ww
