// Promotions paid by watching an advert: the least start-up needs, the advert overlay.
#pragma once

#include "view/object.hpp"

namespace ww {

class PromoController {
public:
    // "Advertisement-Canvas": shown while an advert is wanted or running.
    static inline view::Object* AdvertisementOverlay = nullptr;
    static void Reset() { AdvertisementOverlay = nullptr; }
};

} // namespace ww
