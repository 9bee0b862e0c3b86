#include "travel/initialize_travel_button.hpp"

#include "view/engine.hpp"

namespace ww {

void initialize_travel_button::Start() {
    view::Engine& engine = view::Current();
    if (view::Object* list = engine.Find("main-list")) {
        const float x = list->offsetMax().x;
        list->SetOffsetMax({x, engine.screen().safeArea.height / 1334 * -190});
    } else {
        view::DebugLog("initialize_travel_button: the screen has no \"main-list\"");
    }
    // Each card down by its own height times its place, and 10 more, from where it was authored.
    const auto cards = engine.FindAllWithTag("travel-button");
    for (size_t i = 0; i < cards.size(); ++i) {
        view::Object& card = *cards[i];
        const float down = card.rect().height * static_cast<float>(i) + 10;
        card.SetOffsetMin(card.offsetMin() - view::Vector2{0, down});
        card.SetOffsetMax(card.offsetMax() - view::Vector2{0, down});
    }
}

} // namespace ww
