#include "travel/loading_hints.hpp"

#include "view/engine.hpp"

namespace ww {

void LoadingHints::Awake() {
    text = object()->Get<view::Text>();
    if (const view::Clock* clock = view::Current().services().clock)
        random_.seed(static_cast<std::mt19937::result_type>(clock->Now().ticks));
}

void LoadingHints::OnEnable() {
    if (text == nullptr) return;
    // Every hint, the last included, with the same chance.
    std::uniform_int_distribution<size_t> pick(0, kHints.size() - 1);
    text->text = std::string(kHints[pick(random_)]);
}

} // namespace ww
