#include "view/text_layout.hpp"

#include <gtest/gtest.h>

namespace ww::view {
namespace {

// Every character is half the font size wide (bold ones a whole size); lines are the size tall.
class FixedMetrics : public FontMetrics {
public:
    float Width(std::string_view text, bool bold, int size) override {
        return float(text.size()) * float(size) * (bold ? 1.0f : 0.5f);
    }
    float LineHeight(int size) override { return float(size); }
};

DrawText Text(std::vector<TextRun> runs, float size) {
    DrawText t;
    t.runs = std::move(runs);
    t.fontSize = size;
    t.hAlign = HAlign::Left;
    t.vAlign = VAlign::Top;
    t.shrinkToFit = false;
    return t;
}

std::vector<std::string> Lines(const TextBlock& b) {
    std::vector<std::string> lines;
    float y = -1;
    for (const PlacedWord& w : b.words) {
        if (w.y != y) lines.emplace_back(), y = w.y;
        if (!lines.back().empty()) lines.back() += ' ';
        lines.back() += w.text;
    }
    return lines;
}

TEST(TextLayout, WrapsAtWordsAndKeepsLineBreaks) {
    FixedMetrics m;
    // Size 10: 5 pixels a character, a 5-pixel space; 50 pixels hold "aaaa bbbb" (45).
    const auto block = LayOutText(Text({{"aaaa bbbb cc\nd", false, {}}}, 10), 50, 100, m);
    EXPECT_EQ(Lines(block), (std::vector<std::string>{"aaaa bbbb", "cc", "d"}));
    EXPECT_EQ(block.words[2].y, 10); // the second line, one line down
}

TEST(TextLayout, WithoutWrapOneLineOverflows) {
    FixedMetrics m;
    auto text = Text({{"aaaa bbbb cc", false, {}}}, 10);
    text.wrap = false;
    EXPECT_EQ(Lines(LayOutText(text, 20, 100, m)).size(), 1u);
}

TEST(TextLayout, AlignsInsideTheRectangle) {
    FixedMetrics m;
    struct Case {
        HAlign h;
        VAlign v;
        float x, y;
    };
    // "ab" is 10 wide and 10 tall in a 100 x 40 rectangle.
    for (const Case& c : {Case{HAlign::Left, VAlign::Top, 0, 0}, Case{HAlign::Center, VAlign::Middle, 45, 15},
                          Case{HAlign::Right, VAlign::Bottom, 90, 30}}) {
        auto text = Text({{"ab", false, {}}}, 10);
        text.hAlign = c.h;
        text.vAlign = c.v;
        const auto block = LayOutText(text, 100, 40, m);
        ASSERT_EQ(block.words.size(), 1u);
        EXPECT_EQ(block.words[0].x, c.x) << int(c.h);
        EXPECT_EQ(block.words[0].y, c.y) << int(c.v);
    }
}

TEST(TextLayout, ShrinksUntilItFitsAndNoFurther) {
    FixedMetrics m;
    auto text = Text({{"abcdefghij", false, {}}}, 40); // 200 wide at 40
    text.shrinkToFit = true;
    const auto block = LayOutText(text, 100, 100, m);
    EXPECT_LE(float(block.size) * 0.5f * 10, 100);
    EXPECT_GT(block.size, 15); // 20 fits exactly: it does not shrink far below
    EXPECT_TRUE(block.fits);
    text.shrinkToFit = false;
    EXPECT_EQ(LayOutText(text, 100, 100, m).size, 40);
    EXPECT_FALSE(LayOutText(text, 100, 100, m).fits);
    // Text that can never fit stops at the smallest font instead of looping, and says so.
    text.shrinkToFit = true;
    EXPECT_EQ(LayOutText(text, 1, 1, m).size, kSmallestFont);
    EXPECT_FALSE(LayOutText(text, 1, 1, m).fits);
}

// From 40 the sizes tried are 40, 36, 33, 30, ... 12, 11, 10, 9: each 8 % below the last,
// rounded down, and at least one smaller. The first that fits is used.
TEST(TextLayout, ShrinksInStepsOfEightPercentAndAtLeastOneSize) {
    FixedMetrics m;
    auto text = Text({{"abcdefghij", false, {}}}, 40); // 5 pixels wide per unit of size
    text.shrinkToFit = true;
    const struct {
        float width;
        int size;
    } cases[] = {{200, 40}, {199, 36}, {180, 36}, {179, 33}, {60, 12}, {59, 11}, {50, 10}, {49, 9}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.width);
        const TextBlock block = LayOutText(text, c.width, 100, m);
        EXPECT_EQ(block.size, c.size);
        EXPECT_TRUE(block.fits);
    }
}

TEST(TextLayout, RunsKeepTheirStyleAndJoinWithoutASpaceInsideAWord) {
    FixedMetrics m;
    const Color red{1, 0, 0, 1};
    auto text = Text({{"Earn ", false, {}}, {"200", true, red}, {"c", false, {}}}, 10);
    text.color = {0, 0, 1, 0.5f};
    const auto block = LayOutText(text, 500, 100, m);
    ASSERT_EQ(block.words.size(), 3u);
    EXPECT_TRUE(block.words[1].bold);
    EXPECT_EQ(block.words[1].color.r, 1);
    EXPECT_EQ(block.words[1].color.a, 0.5f); // the text's own transparency applies to every run
    EXPECT_EQ(block.words[0].color.b, 1);
    // "Earn" 20, space 5, "200" bold 30, then "c" straight after it.
    EXPECT_EQ(block.words[1].x, 25);
    EXPECT_EQ(block.words[2].x, 55);
}

} // namespace
} // namespace ww::view
