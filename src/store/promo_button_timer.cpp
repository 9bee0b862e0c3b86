#include "store/promo_button_timer.hpp"

#include "startup/start_up.hpp"
#include "store/promo_timer_rules.hpp"
#include "store/store_controller.hpp"
#include "view/engine.hpp"
#include "view/text.hpp"

namespace ww {

view::Text* PromoButtonTimer::Label() const {
    view::Object* holder = text.empty() ? object() : object()->Child(text);
    return holder != nullptr ? holder->Get<view::Text>() : nullptr;
}

void PromoButtonTimer::Start() {
    // A misspelt promotion would leave the label silently unchanged: say which one.
    if (ConvertToID<PromoType>(std::string_view(promoType)) == PromoType::Null)
        view::DebugLog("PromoButtonTimer on \"" + object()->Name() + "\": \"" + promoType +
                       "\" names no promotion");
    if (Label() == nullptr)
        view::DebugLog("PromoButtonTimer on \"" + object()->Name() + "\": no label at \"" + text + "\"");
}

void PromoButtonTimer::Update() {
    if (!StartUp::state_.IsSaveDataLoaded) return;
    const PromoType type = ConvertToID<PromoType>(std::string_view(promoType));
    const auto timer = PromoTimerRules::GetPromo(type);
    view::Text* label = Label();
    if (timer == nullptr) {
        // Dropped by another check (an incense burning out refreshes the promotions): the button
        // is free, and its label must not go on counting.
        if (counting_ && label != nullptr) label->text = "Watch Ad";
        counting_ = false;
        return;
    }
    // The whole rule, not the 4 hours alone: a cool-down over at midnight frees its button then.
    if (!PromoTimerRules::IsFinished(*timer, view::Current().services().clock->Now())) {
        if (label != nullptr) label->text = PromoTimerRules::GetRemainingTimeFormatted(type);
        counting_ = true;
        return;
    }
    if (label != nullptr) label->text = "Watch Ad";
    counting_ = false;
    StoreController::UpdatePromos();
}

} // namespace ww
