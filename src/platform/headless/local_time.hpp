#pragma once

// The machine's local wall-clock time as the game's date-time.

#include "view/date_time.hpp"
#include "view/services.hpp"

#include <ctime>

namespace ww::platform {

view::DateTime RealLocalTime();

// The local date-time of a moment given as seconds since 1970 (UTC) plus 100-ns ticks. Kind Local,
// or LocalAmbiguousDst in the first run of the hour the clock repeats when summer time ends
// (as the platform's own clock marks it, so save files match).
view::DateTime LocalTimeAt(std::time_t seconds, int64_t subsecondTicks = 0);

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
    // The local date-time of the last whole second read: a frame reads the clock several times,
    // and each local-time conversion is slow in the browser (three of them, for summer time).
    mutable std::time_t cachedSecond_ = -1;
    mutable view::DateTime cachedLocal_{};
};

} // namespace ww::platform
