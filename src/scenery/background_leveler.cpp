/*
 * Places one object on the screen from four integers given in reference pixels. Start picks the
 * object, scales its lower-left corner and its size by the screen's height, widths included, and
 * writes both offsets.
 */
#include "scenery/background_leveler.hpp"

#include "scenery/scenery_screen.hpp"
#include "ui/scene_lookup.hpp"
#include "view/object.hpp"

#include <cmath>

namespace ww {

namespace {
constexpr double kReferenceHeight = 2048;

// Reference pixels on this screen, cut to a whole number toward zero.
float Scaled(int reference, double screenHeight) {
    return static_cast<float>(std::trunc(reference * screenHeight / kReferenceHeight));
}
} // namespace

void BackgroundLeveler::Start() {
    view::Object* target = rt.empty() ? object() : object()->Child(rt);
    if (!target)
        throw MissingObjectError("BackgroundLeveler on " + object()->Path() + ": no placement \"" + rt +
                                 "\"");
    const double h = ScreenSize().y;
    const view::Vector2 lowerLeft{Scaled(OffsetX, h), Scaled(OffsetY, h)};
    target->SetOffsetMin(lowerLeft);
    // The size is scaled apart from the offset: at height 1024, offset 1 and size 1 each cut to 0,
    // though their sum of 2 would give 1.
    target->SetOffsetMax({lowerLeft.x + Scaled(RelativeXSize, h), lowerLeft.y + Scaled(RelativeYSize, h)});
}

} // namespace ww
