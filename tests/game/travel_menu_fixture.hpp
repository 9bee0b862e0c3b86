// The travel menu as its controller finds it, built in code: the header, the close button, the
// normal list with the Japanese Forest, Namibian Safari and Antarctica cards and the bonus list with
// the Cretaceous Park card, each card with its blocker and buy button. Authored hidden, as the game's.
#pragma once

#include "view/scene.hpp"

namespace ww::test {

void AddTravelMenu(view::Scene& scene);

// Laid out for a screen of 750 by 1334 pixels.
constexpr float kTravelHeaderHeight = 120;
constexpr float kTravelTabHeight = 100;

} // namespace ww::test
