#include "platform/headless/local_time.hpp"

#include <chrono>
#include <ctime>

namespace ww::platform {

view::DateTime RealLocalTime() {
    const auto now = std::chrono::system_clock::now();
    const std::time_t seconds = std::chrono::system_clock::to_time_t(now);
    std::tm local{};
    localtime_r(&seconds, &local);
    view::DateTime t =
        view::DateTime::FromCivil(local.tm_year + 1900, local.tm_mon + 1, local.tm_mday, local.tm_hour,
                                  local.tm_min, local.tm_sec, view::DateTimeKind::Local);
    const auto subsecond = now.time_since_epoch() % std::chrono::seconds(1);
    t.ticks += std::chrono::duration_cast<std::chrono::nanoseconds>(subsecond).count() / 100;
    return t;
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
    if (scale_ == 1) return RealLocalTime();
    const double elapsed = double(SteadyTicks() - startSteadyTicks_) * scale_;
    return start_ + view::TimeSpan{int64_t(elapsed)};
}

} // namespace ww::platform
