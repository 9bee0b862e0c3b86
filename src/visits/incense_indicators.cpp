/*
 * Runs an incense indicator frame by frame: the countdown text is looked up by path, then each
 * tick writes the time left or, once the incense has burnt out, has its record removed.
 */
#include "visits/incense_indicators.hpp"

#include "startup/start_up.hpp"
#include "view/engine.hpp"
#include "view/text.hpp"
#include "visits/incense_controller.hpp"

#include <string>

namespace ww {

view::Text* FindIncenseCountdown(const view::Object& indicator) {
    const std::string path = "Incenses-Display/Incense-SafeSpace/" + indicator.Name() + "/Text";
    view::Object* holder = view::Current().FindIncludingHidden(path);
    view::Text* text = holder != nullptr ? holder->Get<view::Text>() : nullptr;
    if (text == nullptr) view::DebugLog("IncenseUpdater: no countdown text at \"" + path + "\"");
    return text;
}

void TickIncenseIndicator(IncenseType type, view::Object& indicator, view::Text* countdown) {
    // GetIncense reads through the saved game, so nothing may be asked before it is loaded.
    if (!StartUp::state_.IsSaveDataLoaded) return;
    const auto incense = IncenseController::GetIncense(type);
    if (incense == nullptr) return;
    if (IncenseController::IsExpired(*incense)) {
        // The local shared pointer keeps the record alive while it leaves the list.
        IncenseController::CheckIncenses();
        indicator.Hide();
        return;
    }
    if (countdown != nullptr) countdown->text = IncenseController::GetRemainingTimeFormatted(*incense);
}

} // namespace ww
