// The travel menu: the least the shell needs (set-up closes it, the back key and a destination load
// close it again, the main-screen test asks whether it is open).
#pragma once

#include "view/object.hpp"

namespace ww {

class TravelController {
public:
    static void InitTravel();
    static void CloseTravelMenu();
    static bool IsTravelMenuOpen();
    static void Reset();

    static inline view::Object* TravelMenu = nullptr; // "Travel"
};

} // namespace ww
