/*
 * Holds ParseDecimal to two outcomes: the exact nearest double for text that is wholly a decimal
 * number, and an empty result for the rest.
 */
#include "platform/headless/decimal_number.hpp"

#include <gtest/gtest.h>
#include <limits>

namespace ww::platform {
namespace {

TEST(DecimalNumber, ReadsScriptNumbersToTheNearestDouble) {
    const struct {
        const char* text;
        double value;
    } cases[] = {
        {"2.5", 2.5},
        {"0", 0},
        {"-1", -1},
        {"0.1", 0.1},
        {".5", 0.5},
        {"3.", 3},
        {"1e3", 1000},
        {"2.5E-1", 0.25},
        {"1e+2", 100},
        {"007", 7},
        {"0.30000000000000004", 0.30000000000000004},
        {"4.9e-324", 4.9e-324},
        {"1.7976931348623157e308", std::numeric_limits<double>::max()},
    };
    for (const auto& c : cases) {
        const auto v = ParseDecimal(c.text);
        // Stops here on an empty result, because the next line dereferences it.
        ASSERT_TRUE(v) << c.text;
        EXPECT_EQ(*v, c.value) << c.text; // exactly: the nearest double, not one near it
    }
}

TEST(DecimalNumber, RefusesAnythingElse) {
    // Leftover characters are refused, not dropped: "1.5s" does not read as 1.5. "1e999" is well
    // formed but too large for a double.
    for (const char* text : {"", "-", ".", "-.", "+1", " 1", "1 ", "1.5s", "1e", "1e+", "e3", "inf", "nan",
                             "0x10", "1,5", "1..2", "--1", "1e999"})
        EXPECT_FALSE(ParseDecimal(text)) << '"' << text << '"';
}

} // namespace
} // namespace ww::platform
