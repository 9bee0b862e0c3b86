// The two indicators near the wallet: each counts down the incense of its kind burning here, and
// hides itself in the frame that incense burns out.
#pragma once

#include "catalogue/ids.hpp"
#include "view/behaviour.hpp"

namespace ww {

namespace view {
class Text;
}

// The indicator's countdown text, found by the indicator's own name; nullptr (logged) if missing.
view::Text* FindIncenseCountdown(const view::Object& indicator);
// One frame of the indicator of `type`.
void TickIncenseIndicator(IncenseType type, view::Object& indicator, view::Text* countdown);

template <IncenseType Type> class IncenseUpdater : public view::BehaviourT<IncenseUpdater<Type>> {
public:
    void Start() override { countdown_ = FindIncenseCountdown(*this->object()); }
    void Update() override { TickIncenseIndicator(Type, *this->object(), countdown_); }

private:
    view::Text* countdown_ = nullptr;
};

using ExoticIncenseUpdater = IncenseUpdater<IncenseType::Exotic>;
using SweetIncenseUpdater = IncenseUpdater<IncenseType::Sweet>;

} // namespace ww
