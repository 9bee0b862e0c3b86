#pragma once

// An authored button action: what a scene file says a click does, without code.

#include <string>

namespace ww::view {

struct Action {
    enum class Kind { Show, Hide, ToggleShown, Call };
    Kind kind = Kind::Call;
    std::string target;    // Show/Hide/ToggleShown: path of the object, found as by Find()
                           // (hidden objects included) from the scene's roots
    std::string operation; // Call: a registered operation, e.g. "PurchaseController.BuyCoins"
    std::string argument;  // Call: passed as text; "" when none
};

} // namespace ww::view
