// A screen as the back key and the main-screen test see it: its back levels as a stack, from the
// screen itself up to the popups over it, and for a screen added by one registration row, what
// it needs from the scene and what starts and resets it.
#pragma once

#include "view/view_contract.hpp"

#include <functional>
#include <string>
#include <vector>

namespace ww::view {

// One level the back key closes, open while `isOpen` says so. `open` opens it as a player would
// reach it (over the levels below it): the layout check's tour visits an added screen's levels so.
struct BackLevel {
    std::string name;
    std::function<bool()> isOpen;
    std::function<void()> close;
    std::function<void()> open = {};
};

// Closes the topmost open level of `levels` (listed from the bottom up), and only that one;
// false when none is open.
bool BackOutTopLevel(const std::vector<BackLevel>& levels);
bool AnyLevelOpen(const std::vector<BackLevel>& levels);

// A screen added with one registration row. `over` names the game's screen it is a popup over
// ("settings", "scrapbook", ...; see MainController::BackKeyOrder), whose back-key row then closes
// its levels first; empty, it is a screen of its own, closed after the game's own and covering
// the main screen while any of its levels is open. `init` runs once start-up has run every step;
// `layOut`, when given, again on every new screen size (the authored rectangles back first).
struct ScreenRow {
    std::string name;
    std::string over;
    std::function<ViewContract()> contract;
    std::function<void()> init;
    std::function<void()> reset;
    std::vector<BackLevel> levels;
    std::function<void()> layOut = {};
};

} // namespace ww::view
