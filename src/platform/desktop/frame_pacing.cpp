#include "platform/desktop/frame_pacing.hpp"

namespace ww::desktop {

// Picks a frame's length; a held touch or recent input outranks an unchanged screen.
double FramePacing::FrameSeconds(double sinceInput, bool touchHeld, bool lastFrameChanged) {
    if (touchHeld || sinceInput < kFollowFor) return kFollowing;
    return lastFrameChanged ? kAmbient : kStill;
}

} // namespace ww::desktop
