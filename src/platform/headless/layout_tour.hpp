#pragma once

// The layout check: boots a fresh game at one screen size and tours every screen a player can
// reach (each tutorial stage, the main screen at each destination, every menu, tab, page, popup
// and notice, and every screen a registration row added), checking each as drawn.

#include "platform/launch_options.hpp"
#include "view/layout_audit.hpp"
#include "view/registry.hpp"
#include "view/screen.hpp"

#include <functional>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

namespace ww::platform {

struct ScreenFinding {
    std::string screen; // the tour's name of the screen, e.g. "shop incense at FijiBeaches"
    view::LayoutFinding finding;
};

struct TourResult {
    std::vector<std::string> screens; // every screen checked, in tour order
    std::vector<ScreenFinding> findings;
    std::vector<view::MeasuredRects> measured; // each screen's objects, in tour order
    std::string stuck;                         // why the tour could not go on, when a player could not either
};

// Screens added to the game's registry before it boots (a test's own, as their rows would).
using AddScreens = std::function<void(view::Registry&)>;

// Tours the game of `options` (content, --size, --safe-area) in a fresh temporary data folder:
// the game's own screens, then every screen a registration row added (`Registry::AddScreen`),
// each level of it opened in turn. Without metrics, text fit is not checked.
TourResult TourLayout(const LaunchOptions& options, view::FontMetrics* metrics,
                      const AddScreens& addScreens = {});

// What a back end draws over the game by itself (its advert and purchase stand-ins), by name, for
// a game screen; checked with the tour.
using OwnDrawing = std::function<std::vector<std::pair<std::string, view::DrawList>>(const view::Screen&)>;

// `wildwend --headless --check-layout`: the tour's findings, one a line as "SIZE SCREEN: PATH:
// PROBLEM", and a summary. 0 when nothing was found, 1 otherwise.
int RunLayoutCheck(const LaunchOptions& options, view::FontMetrics* metrics, std::ostream& out,
                   const OwnDrawing& ownDrawing = {});

} // namespace ww::platform
