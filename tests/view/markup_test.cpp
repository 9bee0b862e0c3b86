/*
 * Checks that markup text is split into runs carrying a bold flag and an optional colour, and that
 * text which is no valid tag survives as written.
 */
#include "view/markup.hpp"

#include <gtest/gtest.h>

namespace ww::view {
namespace {

const Color kRed{1, 0, 0, 1};
const Color kGreen{0, 1, 0, 1};

TEST(Markup, NestedTagsGiveStyledRuns) {
    // Closing a colour returns to the one around it: after the green "d", "e" is red again, and
    // "g" has no colour once the outer tag closes. Bold and colour may overlap without nesting, as
    // "</b>" comes inside the colour here.
    const auto runs = ParseMarkup("a<b>b<color=#FF0000>c<color=#00ff00>d</color>e</b>f</color>g");
    const std::vector<TextRun> want = {
        {"a", false, {}},  {"b", true, {}},    {"c", true, kRed}, {"d", true, kGreen},
        {"e", true, kRed}, {"f", false, kRed}, {"g", false, {}},
    };
    EXPECT_EQ(runs, want);
}

TEST(Markup, ColourTagTakesAlpha) {
    const auto runs = ParseMarkup("<color=#00FF0080>x</color>");
    ASSERT_EQ(runs.size(), 1u);
    ASSERT_TRUE(runs[0].color.has_value());
    // The last two digits are alpha: hex 80 is 128 of 255.
    EXPECT_NEAR(runs[0].color->a, 128.0f / 255.0f, 1e-6);
}

// Anything that is not a well-formed tag, or closes nothing, stays in the text as written.
TEST(Markup, MalformedTagsAreShownAsText) {
    struct Case {
        const char* text;
        const char* plain;
    };
    // In the last case two bold tags are open, so the first two closing tags are consumed and the
    // third has nothing to close and stays as text.
    const Case cases[] = {
        {"1 < 2", "1 < 2"},
        {"<color=#GG0000>x</color>", "<color=#GG0000>x</color>"},
        {"<color=red>x", "<color=red>x"},
        {"<color=#FF0000", "<color=#FF0000"},
        {"</b>x", "</b>x"},
        {"x</color>", "x</color>"},
        {"<i>x</i>", "<i>x</i>"},
        {"<b>bold to the end", "bold to the end"},
        {"<b><b>x</b></b></b>", "x</b>"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(PlainText(c.text), c.plain) << c.text;
}

TEST(Markup, UnclosedBoldStaysBoldAndAdjacentRunsMerge) {
    // "<y" is no tag, so it joins the text before it in one bold run.
    const std::vector<TextRun> want = {{"x <y", true, {}}};
    EXPECT_EQ(ParseMarkup("<b>x <y"), want);
    EXPECT_TRUE(ParseMarkup("").empty());
}

} // namespace
} // namespace ww::view
