// Where the tutorial's pointers and panels go, from the safe area and the wallet icon.
#pragma once

#include "view/object.hpp"
#include "view/screen.hpp"

#include <map>

namespace ww {

// What the panels keep clear of, in screen pixels: the wallet's lower edge and the top button
// column's left edge (0: nothing to keep clear of).
struct TutorialRoom {
    float walletBottom = 0;
    float columnLeft = 0;
    float columnLowestMiddle = 0; // the middle height of the column's lowest button
};

// `objects` as TutorialController::TutorialGOs; `walletIconHeight` the height of
// "Money/Canvas/icon" at this moment.
void LayOutTutorial(const std::map<int, view::Object*>& objects, const view::Screen& screen,
                    float walletIconHeight, const TutorialRoom& room = {});

} // namespace ww
