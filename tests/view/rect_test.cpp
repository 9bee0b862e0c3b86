/*
 * Checks the arithmetic between anchors, pivot, offsets and the rectangles and sizes derived from
 * them. One table gives a layout and the values to be read back; another starts from some of the
 * same layouts, makes one write and checks the offsets and world rectangle that follow. The last
 * test covers nesting and a change of screen size. No frame or draw list is built here, so what is
 * read follows directly from the last write.
 */
#include "engine_fixture.hpp"

#include <gtest/gtest.h>

namespace ww::view {
namespace {

using testing::EngineFixture;

// Anchors are fractions of the parent's size; offsets are distances from the anchored corners, so
// a negative offsetMax lies inside the anchor.
struct Layout {
    Vector2 anchorMin, anchorMax, pivot, offsetMin, offsetMax;
};

void Apply(Object& o, const Layout& l) {
    o.SetAnchorMin(l.anchorMin);
    o.SetAnchorMax(l.anchorMax);
    o.SetPivot(l.pivot);
    o.SetOffsetMin(l.offsetMin);
    o.SetOffsetMax(l.offsetMax);
}

// Expected values worked out by hand on a 1000 x 2000 screen.
struct RectCase {
    const char* what;
    Layout layout;
    Rect world;
    // Measured from the object's own pivot: the corner is minus pivot times size, so -.5 * 960 =
    // -480 in the stretched case.
    Rect local;
    // offsetMax minus offsetMin, which equals the real size only when both anchors coincide.
    Vector2 sizeDelta;
    // The pivot's place between the offsets: offsetMin + pivot * sizeDelta. In the stretched case
    // x is 10 + .5 * -40 = -10.
    Vector2 anchoredPosition;
};

// In the last case the anchors lie at x = 200 and 400. The right edge is 400 - 300 = 100, left of
// the left edge at 200, and the width stays -100 instead of being clamped or swapped.
const RectCase kRectCases[] = {
    {"centred",
     {{.5f, .5f}, {.5f, .5f}, {.5f, .5f}, {-50, -25}, {50, 25}},
     {450, 975, 100, 50},
     {-50, -25, 100, 50},
     {100, 50},
     {0, 0}},
    {"stretched with insets",
     {{0, 0}, {1, 1}, {.5f, .5f}, {10, 20}, {-30, -40}},
     {10, 20, 960, 1940},
     {-480, -970, 960, 1940},
     {-40, -60},
     {-10, -10}},
    {"hanging from the top-left corner",
     {{0, 1}, {0, 1}, {0, 1}, {20, -120}, {220, -20}},
     {20, 1880, 200, 100},
     {0, -100, 200, 100},
     {200, 100},
     {20, -20}},
    {"negative width kept",
     {{.2f, 0}, {.4f, 0}, {.5f, 0}, {0, 10}, {-300, 60}},
     {200, 10, -100, 50},
     {50, 0, -100, 50},
     {-300, 50},
     {-150, 10}},
};

struct RectTest : ::testing::Test, EngineFixture {
    Object* root = nullptr;
    RectTest() {
        engine.screen().width = 1000;
        engine.screen().height = 2000;
        auto scene = std::make_unique<Scene>("Main");
        root = &testing::StretchedRoot(*scene, "Root");
        engine.AddScene(std::move(scene));
    }
};

TEST_F(RectTest, ReadsFollowTheAnchorAndOffsetArithmetic) {
    for (const RectCase& c : kRectCases) {
        SCOPED_TRACE(c.what);
        Object& o = root->AddChild(c.what);
        Apply(o, c.layout);
        EXPECT_EQ(o.WorldRect(), c.world);
        EXPECT_EQ(o.rect(), c.local);
        EXPECT_EQ(o.sizeDelta(), c.sizeDelta);
        EXPECT_EQ(o.anchoredPosition(), c.anchoredPosition);
        EXPECT_EQ(o.ParentRect(), (Rect{0, 0, 1000, 2000}));
    }
}

TEST_F(RectTest, WritesAreSeenByTheNextRead) {
    struct WriteCase {
        const char* what;
        Layout layout;
        std::function<void(Object&)> write;
        Vector2 offsetMin, offsetMax;
        Rect world;
    };
    // A size write holds the anchored position and moves the offsets around it. In the top-left
    // case that position is (20, -20), so a height of 50 puts offsetMin.y at -20 - 50 = -70 and
    // the world y at 2000 - 70 = 1930. An anchored position write keeps the size: going from -10
    // to 0 adds 10 to all four offsets. An offset write leaves the other corner alone, so the size
    // changes.
    const WriteCase cases[] = {
        {"size around a centre pivot",
         kRectCases[0].layout,
         [](Object& o) {
             o.SetSizeDelta({200, 100});
         },
         {-100, -50},
         {100, 50},
         {400, 950, 200, 100}},
        {"size keeps a top-left pivot in place",
         kRectCases[2].layout,
         [](Object& o) {
             o.SetSizeDelta({300, 50});
         },
         {20, -70},
         {320, -20},
         {20, 1930, 300, 50}},
        {"negative size is not clamped",
         kRectCases[0].layout,
         [](Object& o) {
             o.SetSizeDelta({-20, 10});
         },
         {10, -5},
         {-10, 5},
         {510, 995, -20, 10}},
        {"anchored position moves both offsets",
         kRectCases[1].layout,
         [](Object& o) {
             o.SetAnchoredPosition({0, 0});
         },
         {20, 30},
         {-20, -30},
         {20, 30, 960, 1940}},
        {"offset write",
         kRectCases[0].layout,
         [](Object& o) {
             o.SetOffsetMin({-60, 0});
         },
         {-60, 0},
         {50, 25},
         {440, 1000, 110, 25}},
    };
    for (const WriteCase& c : cases) {
        SCOPED_TRACE(c.what);
        Object& o = root->AddChild(c.what);
        Apply(o, c.layout);
        c.write(o);
        EXPECT_EQ(o.offsetMin(), c.offsetMin);
        EXPECT_EQ(o.offsetMax(), c.offsetMax);
        EXPECT_EQ(o.WorldRect(), c.world);
    }
}

TEST_F(RectTest, ChildrenLayOutAgainstTheirParentsAndRootsAgainstTheScreen) {
    Object& corner = root->AddChild("Corner");
    Apply(corner, kRectCases[2].layout);
    Object& inner = testing::Stretched(corner, "Inner");
    inner.SetOffsetMin({5, 5});
    inner.SetOffsetMax({-5, -5});
    // Corner occupies {20, 1880, 200, 100}; insets of 5 on all sides give this.
    EXPECT_EQ(inner.WorldRect(), (Rect{25, 1885, 190, 90}));
    corner.SetAnchoredPosition({120, -20}); // the parent moves: the child follows at once
    EXPECT_EQ(inner.WorldRect(), (Rect{125, 1885, 190, 90}));
    // The root follows the new width without any call in between, so the screen size must not be
    // assumed fixed once a scene is added.
    engine.screen().width = 500;
    EXPECT_EQ(root->WorldRect(), (Rect{0, 0, 500, 2000}));
}

} // namespace
} // namespace ww::view
