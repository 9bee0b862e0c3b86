/*
 * Checks date and time values against known tick counts, their text form in both directions, and
 * the reading of hex colours. Ticks count from the start of year 1. For both parsers the refusals
 * matter as much as the accepted texts, as bad input must be reported and not adjusted.
 */
#include "view/date_time.hpp"
#include "view/geometry.hpp"

#include <gtest/gtest.h>

namespace ww::view {
namespace {

constexpr int64_t kDay = 24 * TimeSpan::kTicksPerHour;

TEST(DateTime, CivilDatesGiveTheirTicks) {
    struct Case {
        int y, mo, d, h, mi, s;
        int64_t ticks;
    };
    // The day counts follow from the leap rules. Before year 101 there are 100 * 365 days plus 24
    // leap days, 36524; before year 401, 400 * 365 plus 97, 146097. March 1 of 2000 is 31 + 29 =
    // 60 days into its year, which shows that 2000 is leap.
    const Case cases[] = {
        {1, 1, 1, 0, 0, 0, 0},
        {1, 1, 2, 0, 0, 1, kDay + TimeSpan::kTicksPerSecond},
        {1, 12, 31, 0, 0, 0, 364 * kDay},
        {2, 1, 1, 0, 0, 0, 365 * kDay},
        {5, 1, 1, 0, 0, 0, (4 * 365 + 1) * kDay},  // year 4 is leap
        {101, 1, 1, 0, 0, 0, 36524 * kDay},        // year 100 is not
        {401, 1, 1, 0, 0, 0, 146097 * kDay},       // year 400 is
        {1970, 1, 1, 0, 0, 0, 621355968000000000}, // the Unix epoch
        {2000, 3, 1, 0, 0, 0, 630822816000000000 + 60 * kDay},
        {2026, 1, 1, 10, 0, 0, 639028224000000000 + 10 * TimeSpan::kTicksPerHour},
        {9999, 12, 31, 23, 59, 59, 3155378975990000000},
    };
    for (const Case& c : cases) {
        const DateTime t = DateTime::FromCivil(c.y, c.mo, c.d, c.h, c.mi, c.s);
        EXPECT_EQ(t.ticks, c.ticks) << c.y << "-" << c.mo << "-" << c.d;
        // FromCivil was given no kind, so Local is the default.
        EXPECT_EQ(t.kind, DateTimeKind::Local);
        const auto back = DateTime::Parse(t.ToString());
        ASSERT_TRUE(back.has_value()) << t.ToString();
        EXPECT_EQ(*back, t);
    }
}

TEST(DateTime, TextRoundTrips) {
    EXPECT_EQ(DateTime::FromCivil(2026, 1, 1, 10, 0, 0).ToString(), "2026-01-01T10:00:00");
    EXPECT_EQ(DateTime::FromCivil(2024, 2, 29, 23, 59, 58).ToString(), "2024-02-29T23:59:58");
    const auto t = DateTime::Parse("2026-01-01T10:00:00.5", DateTimeKind::Utc);
    ASSERT_TRUE(t.has_value());
    // A second has ten million ticks, so .5 adds five million.
    EXPECT_EQ(t->ticks, DateTime::FromCivil(2026, 1, 1, 10).ticks + 5'000'000);
    EXPECT_EQ(t->kind, DateTimeKind::Utc);
    // A fraction is written with all seven digits, one per power of ten down to a single tick,
    // however short it was when read.
    EXPECT_EQ(t->ToString(), "2026-01-01T10:00:00.5000000");
    EXPECT_EQ((DateTime{1, DateTimeKind::Local}).ToString(), "0001-01-01T00:00:00.0000001");
}

TEST(DateTime, ParseRefusesWhatIsNotADate) {
    // Among these are 2100, which divides by 100 but not 400 and so has no February 29, a fraction
    // of eight digits, finer than a tick, and a sign standing in for a digit of the year.
    for (const char* text :
         {"", "2026-01-01", "2026-01-01 10:00:00", "2026-1-01T10:00:00", "2026-13-01T10:00:00",
          "2026-00-10T10:00:00", "2025-02-29T10:00:00", "2100-02-29T00:00:00", "2026-04-31T00:00:00",
          "2026-01-01T24:00:00", "2026-01-01T10:60:00", "2026-01-01T10:00:60", "0000-01-01T00:00:00",
          "2026-01-01T10:00:00.", "2026-01-01T10:00:00.12345678", "2026-01-01T10:00:00Z",
          "+026-01-01T10:00:00"})
        EXPECT_FALSE(DateTime::Parse(text).has_value()) << text;
    EXPECT_TRUE(DateTime::Parse("2000-02-29T00:00:00").has_value());
}

TEST(Color, FromHex) {
    Color c;
    ASSERT_TRUE(Color::FromHex("#FF8000", c));
    EXPECT_EQ(c, (Color{1, 128 / 255.0f, 0, 1}));
    // Lower-case digits are accepted, and the optional fourth pair is alpha: 40 is 64, so 64 /
    // 255.
    ASSERT_TRUE(Color::FromHex("#00ff0040", c));
    EXPECT_EQ(c, (Color{0, 1, 0, 64 / 255.0f}));
    const Color before = c;
    for (const char* bad : {"", "#", "FF8000", "#FF800", "#FF80000", "#FF8000FFF", "#GG8000", "#FF 800"})
        EXPECT_FALSE(Color::FromHex(bad, c)) << bad;
    EXPECT_EQ(c, before); // a refused text leaves the colour alone
    EXPECT_FALSE(Color::FromHex(nullptr, c));
}

} // namespace
} // namespace ww::view
