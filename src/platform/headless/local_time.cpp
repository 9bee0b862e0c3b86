/*
 * Converts moments counted from 1970 into the game's local date-time and offers a clock built on
 * that. LocalTimeAt does the conversion and marks the repeated hour; the clock then reads either
 * the wall clock or, when sped up, a start time plus steady-clock time.
 */
#include "platform/headless/local_time.hpp"

#include <chrono>
#include <ctime>
#include <utility>

namespace ww::platform {

namespace {

std::tm Local(std::time_t seconds) {
    std::tm local{};
    localtime_r(&seconds, &local);
    return local;
}

// Summer time that ends within the next hours, at a moment whose wall-clock time comes round again.
bool InRepeatedHour(std::time_t seconds, const std::tm& local) {
    if (local.tm_isdst <= 0) return false;
    constexpr std::time_t kLookAhead = 3 * 3600; // longer than any summer-time shift
    const long later = Local(seconds + kLookAhead).tm_gmtoff;
    if (later >= local.tm_gmtoff) return false;
    // The same wall-clock time again, once the offset has dropped.
    const std::time_t again = seconds + (local.tm_gmtoff - later);
    // Where 02:00 summer time becomes 01:00, 01:30 returns an hour later with the lower offset, so
    // it is marked. An hour after 00:30 it is 01:30, still summer time, so 00:30 is not.
    return Local(again).tm_gmtoff == later;
}

} // namespace

view::DateTime LocalTimeAt(std::time_t seconds, int64_t subsecondTicks) {
    const std::tm local = Local(seconds);
    const auto kind =
        InRepeatedHour(seconds, local) ? view::DateTimeKind::LocalAmbiguousDst : view::DateTimeKind::Local;
    view::DateTime t = view::DateTime::FromCivil(local.tm_year + 1900, local.tm_mon + 1, local.tm_mday,
                                                 local.tm_hour, local.tm_min, local.tm_sec, kind);
    t.ticks += subsecondTicks;
    return t;
}

namespace {

// Now, as whole seconds since 1970 and the 100-ns ticks past them.
std::pair<std::time_t, int64_t> WallClockNow() {
    const auto now = std::chrono::system_clock::now();
    const auto subsecond = now.time_since_epoch() % std::chrono::seconds(1);
    return {std::chrono::system_clock::to_time_t(now),
            std::chrono::duration_cast<std::chrono::nanoseconds>(subsecond).count() / 100};
}

} // namespace

view::DateTime RealLocalTime() {
    const auto [seconds, subsecond] = WallClockNow();
    return LocalTimeAt(seconds, subsecond);
}

namespace {
int64_t SteadyTicks() {
    return std::chrono::duration_cast<std::chrono::nanoseconds>(
               std::chrono::steady_clock::now().time_since_epoch())
               .count() /
           100;
}
} // namespace

ScaledLocalClock::ScaledLocalClock(double scale)
    : scale_(scale), start_(RealLocalTime()), startSteadyTicks_(SteadyTicks()) {}

view::DateTime ScaledLocalClock::Now() const {
    if (scale_ == 1) {
        const auto [seconds, subsecond] = WallClockNow();
        // Only a new second needs a conversion; within it the ticks are simply added to the kept
        // value.
        if (seconds != cachedSecond_) {
            cachedLocal_ = LocalTimeAt(seconds);
            cachedSecond_ = seconds;
        }
        view::DateTime t = cachedLocal_;
        t.ticks += subsecond;
        return t;
    }
    // At scale 60 one real second adds a minute. Elapsed time comes from the steady clock, so
    // setting the machine's clock during play causes no jump.
    const double elapsed = double(SteadyTicks() - startSteadyTicks_) * scale_;
    return start_ + view::TimeSpan{int64_t(elapsed)};
}

} // namespace ww::platform
