#pragma once

// Faults of a screen as it is drawn, for the layout check: text that does not fit its box, an
// element outside the panel that holds it or outside what its scroll view can bring into view,
// a button that is off-screen, covered or overlapping another, and a box of zero or negative
// size that holds something to draw.

#include "view/text_layout.hpp"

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

// The same for a back end's own drawing over the game (its stand-ins): each text command fits its
// box, and nothing reaches off a screen of `width` x `height`. Paths are "command N".
std::vector<LayoutFinding> AuditDrawList(const DrawList& list, float width, float height,
                                         FontMetrics* metrics);

} // namespace ww::view
