#include "visits/incense_indicators.hpp"

#include "shell/main_controller.hpp"
#include "view/engine.hpp"
#include "view/text.hpp"
#include "visits/incense_controller.hpp"

#include <string>

namespace ww {

void IncenseIndicator::FindText(const view::Object& indicator) {
    const std::string path = "Incenses-Display/Incense-SafeSpace/" + indicator.Name() + "/Text";
    view::Object* holder = view::Current().FindIncludingHidden(path);
    text_ = holder != nullptr ? holder->Get<view::Text>() : nullptr;
    if (text_ == nullptr) view::DebugLog("IncenseIndicator: no countdown text at \"" + path + "\"");
}

void IncenseIndicator::Tick(view::Object& indicator) {
    if (!MainController::IsSaveDataLoaded) return;
    const auto incense = IncenseController::GetIncense(type_);
    if (incense == nullptr) return;
    if (IncenseController::IsExpired(*incense)) {
        IncenseController::CheckIncenses();
        indicator.Hide();
        return;
    }
    if (text_ != nullptr) text_->text = IncenseController::GetRemainingTimeFormatted(*incense);
}

} // namespace ww
