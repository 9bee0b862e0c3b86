/*
 * Checks which canvas pixels are drawn again when one draw list follows another. The two lists,
 * the new one first, are compared command by command: RedrawArea answers with one rectangle around
 * the changes, RedrawAreas with several, up to a limit. Reach supplies the pixels a single command
 * touches, turning heights measured from the bottom into rows counted from the top.
 */
#include "platform/web/redraw_area.hpp"

#include <algorithm>
#include <gtest/gtest.h>

namespace ww::web {
namespace {

using view::DrawList;
using view::FillRect;
using view::Rect;

constexpr int kHeight = 1000;

// The image comes first and is the same in each list, so two panels can differ only in command 1.
DrawList Panel(Rect r, bool shadow = false, bool pressed = false) {
    DrawList list;
    list.commands.push_back(view::DrawImage{{0, 0, 100, 100}, "emoji:🦌", {1, 1, 1, 1}, false});
    list.commands.push_back(FillRect{r, {1, 1, 1, 1}, 8, shadow, pressed});
    return list;
}

// Shared edges count as held, so the tests accept an area that is exact or somewhat larger.
bool Holds(const PixelRect& outer, const PixelRect& inner) {
    return outer.x <= inner.x && outer.y <= inner.y && outer.x + outer.w >= inner.x + inner.w &&
           outer.y + outer.h >= inner.y + inner.h;
}

TEST(RedrawArea, AMovedPanelIsDrawnWhereItWasAndWhereItIs) {
    const DrawList was = Panel({100, 100, 50, 40}), now = Panel({400, 600, 50, 40});
    const auto area = RedrawArea(now, was, kHeight);
    ASSERT_TRUE(area);
    // Canvas rows count down from the top: y 100..140 is rows 860..900.
    EXPECT_TRUE(Holds(*area, {100, 860, 50, 40})) << area->x << "," << area->y;
    // y 600..640 is rows 360..400, so the one area spans both the old and the new place.
    EXPECT_TRUE(Holds(*area, {400, 360, 50, 40}));
    EXPECT_FALSE(Holds(*area, {0, 900, 100, 100})) << "the unchanged emoji is not drawn again";
}

TEST(RedrawArea, ReachesOverShadowsAndThePressedDrop) {
    const Rect r{200, 200, 100, 60};
    const PixelRect plain = Reach(FillRect{r, {1, 1, 1, 1}, 0, false, false}, kHeight);
    const PixelRect shadowed = Reach(FillRect{r, {1, 1, 1, 1}, 0, true, false}, kHeight);
    const PixelRect pressed = Reach(FillRect{r, {1, 1, 1, 1}, 0, false, true}, kHeight);
    EXPECT_TRUE(Holds(plain, {200, 740, 100, 60}));
    const PanelShadow s = ShadowOf(FillRect{r, {1, 1, 1, 1}, 0, true, false});
    // The blur widens the reach on all four sides, hence twice in width and height; the drop only
    // lengthens it downwards.
    EXPECT_TRUE(Holds(shadowed, {200 - int(s.blur), 740 - int(s.blur), 100 + 2 * int(s.blur),
                                 60 + 2 * int(s.blur) + int(s.drop)}));
    EXPECT_EQ(pressed.h, plain.h + int(kPressedDrop));
    // A panel pressed and let go: both looks are covered.
    const auto area = RedrawArea(Panel(r, true, false), Panel(r, true, true), kHeight);
    ASSERT_TRUE(area);
    EXPECT_TRUE(Holds(*area, Reach(FillRect{r, {1, 1, 1, 1}, 8, true, true}, kHeight)));
}

TEST(RedrawArea, SameListsDrawNothingAndOtherShapesDrawEverything) {
    const DrawList list = Panel({10, 10, 20, 20});
    const auto same = RedrawArea(list, list, kHeight);
    ASSERT_TRUE(same);
    // An empty area means nothing to draw, unlike the missing value below, which means draw
    // everything.
    EXPECT_TRUE(same->empty());
    DrawList longer = list;
    longer.commands.push_back(view::PopClip{});
    EXPECT_FALSE(RedrawArea(longer, list, kHeight));
    DrawList otherKind = list;
    otherKind.commands[1] = view::PushClip{{10, 10, 20, 20}};
    EXPECT_FALSE(RedrawArea(otherKind, list, kHeight));
}

// Falling petals far apart are drawn again where they are, not over the canvas between them.
TEST(RedrawAreas, ChangesFarApartStayApartAndOverlappingOnesMerge) {
    // The petals at 500 and 520 overlap from x 520 to 540, so four changes make three areas.
    DrawList was;
    for (const float x : {10.0f, 500.0f, 520.0f, 900.0f})
        was.commands.push_back(view::DrawImage{{x, 100, 40, 40}, "emoji:🌸", {1, 1, 1, 1}, false});
    DrawList now = was;
    for (view::DrawCommand& c : now.commands)
        std::get<view::DrawImage>(c).rect.y -= 6;
    const auto areas = RedrawAreas(now, was, kHeight, 6);
    ASSERT_TRUE(areas);
    ASSERT_EQ(areas->size(), 3u) << "the two petals side by side share one";
    long total = 0;
    for (const PixelRect& a : *areas) {
        total += long(a.w) * a.h;
        for (const PixelRect& b : *areas)
            EXPECT_TRUE(&a == &b || !Overlap(a, b));
    }
    // Old and new place together must lie in a single area, not be split between two.
    for (size_t i = 0; i < now.commands.size(); ++i) {
        const PixelRect both = Union(Reach(now.commands[i], kHeight), Reach(was.commands[i], kHeight));
        EXPECT_TRUE(
            std::any_of(areas->begin(), areas->end(), [&](const PixelRect& a) { return Holds(a, both); }))
            << "petal " << i;
    }
    const PixelRect one = *RedrawArea(now, was, kHeight);
    // Before any margin, the three areas are 40, 60 and 40 wide and 46 tall, 6440 pixels; the one
    // around them is 930 by 46, 42780.
    EXPECT_LT(total * 4, long(one.w) * one.h) << "far less than the one area around them all";
    // With a limit of one, the areas merge into the very rectangle RedrawArea gives.
    ASSERT_EQ(RedrawAreas(now, was, kHeight, 1)->size(), 1u);
    EXPECT_EQ(RedrawAreas(now, was, kHeight, 1)->front(), one);
}

} // namespace
} // namespace ww::web
