/*
 * Checks the text side of a scenario run: how a script is split into numbered commands, how a
 * clock shift becomes ticks, and how sizes and safe areas are read. Malformed values must give an
 * empty result, never a partly read one.
 */
#include "platform/headless/script.hpp"
#include "platform/launch_options.hpp"

#include <gtest/gtest.h>
#include <sstream>

namespace ww::platform {
namespace {

using view::TimeSpan;

TEST(Script, LinesKeepTheirNumbersAndSkipCommentsAndBlanks) {
    std::istringstream in(
        "# a comment\n\nframe 3\r\n  click\tMoney/Canvas/wallet  \n   # indented comment\nback\n"
        "expect-text A/B two  spaces kept\n");
    const auto lines = ReadScript(in);
    ASSERT_EQ(lines.size(), 4u);
    // Counts lines of the file, not commands: the comment and the blank line before it take 1 and
    // 2. The carriage return must not end up in rest.
    EXPECT_EQ(lines[0].number, 3);
    EXPECT_EQ(lines[0].command, "frame");
    EXPECT_EQ(lines[0].rest, "3");
    EXPECT_EQ(lines[1].number, 4);
    EXPECT_EQ(lines[1].command, "click");
    EXPECT_EQ(lines[1].rest, "Money/Canvas/wallet");
    // Trimmed at both ends, but the tab inside stays as written.
    EXPECT_EQ(lines[1].original, "click\tMoney/Canvas/wallet");
    EXPECT_EQ(lines[2].command, "back");
    EXPECT_EQ(lines[2].rest, "");
    EXPECT_EQ(lines[3].rest, "A/B two  spaces kept");
}

TEST(Script, ClockShifts) {
    struct Case {
        const char* text;
        std::optional<int64_t> ticks;
    };
    // Units add up, even a repeated one: "+1s1s" is two seconds. The sign is required and a number
    // needs its unit. The last entry is well formed, but at 36 billion ticks an hour it would
    // overflow 64 bits.
    const Case cases[] = {
        {"+1h30m", 90 * TimeSpan::kTicksPerMinute},
        {"+14m50s", 14 * TimeSpan::kTicksPerMinute + 50 * TimeSpan::kTicksPerSecond},
        {"+15m1t", 15 * TimeSpan::kTicksPerMinute + 1},
        {"-2h", -2 * TimeSpan::kTicksPerHour},
        {"+0s", 0},
        {"+1s1s", 2 * TimeSpan::kTicksPerSecond},
        {"+36h", 36 * TimeSpan::kTicksPerHour},
        {"1h", std::nullopt},
        {"+", std::nullopt},
        {"+h", std::nullopt},
        {"+1", std::nullopt},
        {"+1h30", std::nullopt},
        {"+1d", std::nullopt},
        {"+-1h", std::nullopt},
        {"+1h 30m", std::nullopt},
        {"+1.5h", std::nullopt},
        {"+999999999999h", std::nullopt},
    };
    for (const Case& c : cases) {
        const auto shift = ParseClockShift(c.text);
        // Compares presence first, so that the values are read only when both exist.
        ASSERT_EQ(shift.has_value(), c.ticks.has_value()) << c.text;
        if (shift) {
            EXPECT_EQ(shift->ticks, *c.ticks) << c.text;
        }
    }
}

TEST(LaunchValues, SizesAndSafeAreas) {
    EXPECT_EQ(ParseScreenSize("750x1334"), (ScreenSize{750, 1334}));
    // The separator is a lower-case x, and both sides have to be above zero.
    for (const char* bad :
         {"", "750", "750x", "x1334", "0x10", "10x-1", "750X1334", "750x1334x2", " 750x1334"})
        EXPECT_FALSE(ParseScreenSize(bad).has_value()) << bad;
    EXPECT_EQ(ParseSafeArea("0,60,750,1200"), (view::Rect{0, 60, 750, 1200}));
    // The origin may be negative and a side may be zero; a negative width is refused below.
    EXPECT_EQ(ParseSafeArea("-5,0,10,0"), (view::Rect{-5, 0, 10, 0}));
    for (const char* bad : {"", "0,60,750", "0,60,750,1200,1", "0,60,-1,1200", "a,b,c,d", "0;60;750;1200"})
        EXPECT_FALSE(ParseSafeArea(bad).has_value()) << bad;
}

} // namespace
} // namespace ww::platform
