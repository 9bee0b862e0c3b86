// The main store: the least the shell needs (set-up closes it, the back key closes it, the
// main-screen test asks whether it is open; the promotions' refresh is a later piece).
#pragma once

#include "view/object.hpp"

namespace ww {

class StoreController {
public:
    static void InitStore();
    static void UpdatePromos();
    static void CloseStore();
    static bool IsStoreOpen();
    static void Reset();

    static inline view::Object* StoreMenu = nullptr; // "Store"
};

} // namespace ww
