/*
 * Moves the band by elapsed time: Update adds to time, PlaceAt turns it into both offsets, and
 * ResetBand returns it to the start.
 */
#include "scenery/clouds.hpp"

#include "scenery/scenery_screen.hpp"
#include "view/object.hpp"

namespace ww {

void Clouds::Start() {
    height = (1 - heightRatio) * -ScreenSize().y;
    ResetBand();
}

void Clouds::ResetBand() {
    time = 0;
    PlaceAt(0);
}

void Clouds::PlaceAt(float x) {
    const view::Vector2 screen = ScreenSize();
    object()->SetOffsetMax({x, (1 - maxHeightRatio) * -screen.y});
    object()->SetOffsetMin({x - 2 * screen.x, height});
}

void Clouds::Update() {
    if (object()->offsetMax().x >= object()->rect().width / 2) {
        ResetBand();
        return;
    }
    time += FrameSeconds() * speedRatio;
    // At speedRatio 1 the band covers a screen width in five seconds.
    PlaceAt(time * ScreenSize().x / 5);
}

} // namespace ww
