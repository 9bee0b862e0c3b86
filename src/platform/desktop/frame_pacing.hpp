#pragma once

namespace ww::desktop {

// How long one frame of the desktop lasts. Touches and the menus they open are followed at 60
// frames a second; once the player has let go for a while, the slow scenery and the visitors'
// idle motion need no more than 30; a screen where the last frame changed nothing is looked at 20
// times a second, so a change shows within a twentieth of a second. Any input wakes the loop at
// once (the wait ends on the next event), so a touch is never late.
struct FramePacing {
    static constexpr double kFollowing = 1.0 / 60;
    static constexpr double kAmbient = 1.0 / 30;
    static constexpr double kStill = 1.0 / 20;
    static constexpr double kFollowFor = 1.0; // seconds after the last input

    static double FrameSeconds(double sinceInput, bool touchHeld, bool lastFrameChanged);
};

} // namespace ww::desktop
