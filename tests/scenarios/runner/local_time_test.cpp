#include "platform/headless/local_time.hpp"

#include <chrono>
#include <cstdlib>
#include <ctime>
#include <gtest/gtest.h>
#include <optional>
#include <thread>

namespace ww::platform {
namespace {

using view::DateTime;
using view::DateTimeKind;

// Runs with the given time zone, putting the old one back after.
class ZoneScope {
public:
    explicit ZoneScope(const char* zone) {
        // Copied at once, since the setenv below may invalidate the pointer that getenv returned.
        if (const char* old = std::getenv("TZ")) old_ = old;
        ::setenv("TZ", zone, 1);
        ::tzset();
    }
    ~ZoneScope() {
        if (old_.empty())
            ::unsetenv("TZ");
        else
            ::setenv("TZ", old_.c_str(), 1);
        ::tzset();
    }

private:
    std::string old_;
};

TEST(LocalTime, MarksTheFirstRunOfTheRepeatedHour) {
    const ZoneScope berlin("Europe/Berlin");
    struct Case {
        std::time_t utc;
        DateTime local;
    };
    // The first two instants are 3600 seconds apart: 00:30 UTC at +2 and 01:30 UTC at +1 both read
    // 02:30, so the kind alone tells them apart.
    const Case cases[] = {
        // Summer time ends 2026-10-25 at 03:00 CEST: 02:00-03:00 is lived twice.
        {1792888200, DateTime::FromCivil(2026, 10, 25, 2, 30, 0, DateTimeKind::LocalAmbiguousDst)},
        {1792891800, DateTime::FromCivil(2026, 10, 25, 2, 30, 0, DateTimeKind::Local)},
        {1792884600, DateTime::FromCivil(2026, 10, 25, 1, 30, 0, DateTimeKind::Local)},
        {1782907200, DateTime::FromCivil(2026, 7, 1, 14, 0, 0, DateTimeKind::Local)},
    };
    for (const Case& c : cases)
        EXPECT_EQ(LocalTimeAt(c.utc), c.local) << c.utc << " gave " << LocalTimeAt(c.utc).ToString();
    // The second argument is added as ticks below the second.
    EXPECT_EQ(LocalTimeAt(1782907200, 1234567).ticks, DateTime::FromCivil(2026, 7, 1, 14).ticks + 1234567);
}

TEST(LocalTime, ZoneWithoutSummerTime) {
    const ZoneScope utc("UTC");
    EXPECT_EQ(LocalTimeAt(1792888200), DateTime::FromCivil(2026, 10, 25, 0, 30, 0, DateTimeKind::Local));
    EXPECT_EQ(LocalTimeAt(0), DateTime::FromCivil(1970, 1, 1, 0, 0, 0, DateTimeKind::Local));
}

// The clock keeps the last second's local time between reads: it must still move on with the wall
// clock, into the next second too, and give what a fresh conversion gives.
TEST(LocalTime, ThePlainClockKeepsUpWithTheWallClock) {
    const ScaledLocalClock clock;
    std::optional<std::time_t> firstSecond;
    int readsAfterCrossing = 0;
    for (int read = 0; read < 400 && readsAfterCrossing < 40; ++read) { // about 7 ms apart
        const DateTime before = RealLocalTime();
        const DateTime now = clock.Now();
        const DateTime after = RealLocalTime();
        ASSERT_LE(before.ticks, now.ticks) << now.ToString() << " before " << before.ToString();
        ASSERT_LE(now.ticks, after.ticks) << now.ToString() << " after " << after.ToString();
        const std::time_t second = std::time(nullptr);
        if (!firstSecond) firstSecond = second;
        if (second != *firstSecond) ++readsAfterCrossing;
        std::this_thread::sleep_for(std::chrono::milliseconds(7));
    }
    EXPECT_GT(readsAfterCrossing, 0) << "the reads never reached the next second";
}

} // namespace
} // namespace ww::platform
