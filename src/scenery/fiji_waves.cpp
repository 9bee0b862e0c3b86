/*
 * Moves the lower edge of one object along a sine wave between two limits that Start derives from
 * the screen's height.
 */
#include "scenery/fiji_waves.hpp"

#include "scenery/scenery_screen.hpp"
#include "ui/scene_lookup.hpp"
#include "view/object.hpp"

#include <cmath>

namespace ww {

void FijiWaves::Start() {
    shore_ = rt.empty() ? object() : object()->Child(rt);
    if (!shore_)
        throw MissingObjectError("FijiWaves on " + object()->Path() + ": no shoreline \"" + rt + "\"");
    const float h = ScreenSize().y;
    // On a 1024-pixel-tall screen the limits are 315 and 234, so differential is 81.
    goingOutLimit = 0.3076171875f * h;
    comingInLimit = 0.228515625f * h;
    differential = goingOutLimit - comingInLimit;
    shore_->SetOffsetMin({0, goingOutLimit});
    shore_->SetOffsetMax({0, 0.58984375f * h});
    waveRatio = 6.2831855f / timeLimit;
}

void FijiWaves::Update() {
    time += FrameSeconds();
    if (time >= timeLimit) time = 0;
    // A phase of 3.25 periods puts the lowest edge at the start of each period.
    const float half = differential / 2;
    // The sine is -1 at time 0, giving comingInLimit, and 1 at half a period, giving
    // goingOutLimit.
    shore_->SetOffsetMin({0, comingInLimit + half + half * std::sin(waveRatio * (time - 3.25f * timeLimit))});
}

} // namespace ww
