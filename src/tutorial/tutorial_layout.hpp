// Where the tutorial's pointers and panels go, from the safe area and the wallet icon.
#pragma once

#include "view/object.hpp"
#include "view/screen.hpp"

#include <map>

namespace ww {

// `objects` as TutorialController::TutorialGOs; `walletIconHeight` the height of
// "Money/Canvas/icon" at this moment.
void LayOutTutorial(const std::map<int, view::Object*>& objects, const view::Screen& screen,
                    float walletIconHeight);

} // namespace ww
