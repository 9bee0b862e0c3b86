#pragma once

// Faults of a screen as it is drawn, for the layout check: text that does not fit its box, an
// element outside the panel that holds it or outside what its scroll view can bring into view,
// a button that is off-screen, covered or overlapping another, and a box of zero or negative
// size that holds something to draw.

#include "view/text_layout.hpp"

#include <map>
#include <string>
#include <vector>

namespace ww::view {

class Engine;

struct LayoutFinding {
    std::string path;    // the object's path from its scene root
    std::string problem; // what is wrong, with the sizes that show it
    friend bool operator==(const LayoutFinding&, const LayoutFinding&) = default;
};

// Runs the layout pass and checks the shown tree. Text is measured with `metrics` as the back
// ends lay it out (wrap and shrink included); without metrics text fit is not checked.
std::vector<LayoutFinding> AuditLayout(Engine& engine, FontMetrics* metrics);

// The rectangle of every shown object that holds words or takes presses, as drawn, by its path
// (a second object of the same path gets "#2" after it, and so on): what a screen of another size
// is compared with.
using MeasuredRects = std::map<std::string, Rect>;
MeasuredRects MeasureRects(Engine& engine);

// Objects that kept the height they have on the reference phone (`reference`) on a screen that is
// `growth` times as large (the lesser of its width's and height's ratios): they were laid out in
// the reference phone's pixels and left so. An object must grow by at least a quarter of the
// screen's growth; objects under 24 pixels high on the reference phone are not judged.
std::vector<LayoutFinding> CompareProportions(const MeasuredRects& reference, const MeasuredRects& now,
                                              float growth);

// The same for a back end's own drawing over the game (its stand-ins): each text command fits its
// box, and nothing reaches off a screen of `width` x `height`. Paths are "command N".
std::vector<LayoutFinding> AuditDrawList(const DrawList& list, float width, float height,
                                         FontMetrics* metrics);

} // namespace ww::view
