#pragma once

// The machine's local wall-clock time as the game's date-time.

#include "view/date_time.hpp"
#include "view/services.hpp"

namespace ww::platform {

view::DateTime RealLocalTime();

// Local time running `scale` times faster than the wall clock from the moment it is made
// (play-testing); scale 1 is the plain local clock.
class ScaledLocalClock : public view::Clock {
public:
    explicit ScaledLocalClock(double scale = 1);
    view::DateTime Now() const override;

private:
    double scale_;
    view::DateTime start_;
    int64_t startSteadyTicks_;
};

} // namespace ww::platform
