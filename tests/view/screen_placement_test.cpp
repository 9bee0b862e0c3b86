/*
 * Checks the arithmetic that fits a portrait game screen into a window of any size. PlaceScreen
 * yields an area in window pixels and a Screen of the same size whose safe area is measured from
 * that area's corner. WindowToScreen then carries touches from the first system into the second,
 * and InsetsOf turns a Screen's safe area into edge distances.
 */
#include "view/screen_placement.hpp"

#include <gtest/gtest.h>

namespace ww::view {
namespace {

struct PlacementCase {
    const char* what;
    int windowWidth, windowHeight;
    std::optional<Rect> windowSafe;
    Rect area;
    Rect safe; // in the game screen's pixels
};

TEST(ScreenPlacement, APortraitAreaCentredInAnyWindow) {
    // Between 9:21 and 3:4 the window is used whole; outside that range one side is cut and the
    // margin halved. For 1024 x 768 the width is 768 * 3 / 4 = 576, leaving (1024 - 576) / 2 = 224
    // on each side.
    const PlacementCase cases[] = {
        {"a phone window is the screen", 450, 900, std::nullopt, {0, 0, 450, 900}, {0, 0, 450, 900}},
        {"3:4 exactly is still portrait", 600, 800, std::nullopt, {0, 0, 600, 800}, {0, 0, 600, 800}},
        {"landscape: 3:4 as tall as the window",
         1024,
         768,
         std::nullopt,
         {224, 0, 576, 768},
         {0, 0, 576, 768}},
        {"a maximised desktop window", 1920, 1080, std::nullopt, {555, 0, 810, 1080}, {0, 0, 810, 1080}},
        {"narrower than 9:21: as wide as the window",
         300,
         1000,
         std::nullopt,
         {0, 150, 300, 700},
         {0, 0, 300, 700}},
        {"a notch keeps its safe area",
         1125,
         2436,
         Rect{0, 102, 1125, 2202},
         {0, 0, 1125, 2436},
         {0, 102, 1125, 2202}},
        {"a window's safe area is cut to the screen",
         1024,
         768,
         Rect{0, 20, 1024, 700},
         {224, 0, 576, 768},
         {0, 20, 576, 700}},
    };
    for (const PlacementCase& c : cases) {
        const ScreenPlacement p = PlaceScreen(c.windowWidth, c.windowHeight, c.windowSafe);
        EXPECT_EQ(p.area, c.area) << c.what;
        EXPECT_EQ(p.screen.width, int(c.area.width)) << c.what;
        EXPECT_EQ(p.screen.height, int(c.area.height)) << c.what;
        EXPECT_EQ(p.screen.safeArea, c.safe) << c.what;
    }
}

TEST(ScreenPlacement, TouchesOfTheWindowMapIntoTheScreen) {
    const ScreenPlacement p = PlaceScreen(1024, 768);
    EXPECT_EQ(WindowToScreen(p, {224 + 10, 5}), (Vector2{10, 5}));
    // A touch in the margin lies outside the screen, where nothing takes it.
    EXPECT_LT(WindowToScreen(p, {100, 400}).x, 0);
}

TEST(ScreenPlacement, TheTopInsetIsWhatLiesAboveTheSafeArea) {
    Screen notch;
    notch.width = 1125;
    notch.height = 2436;
    notch.safeArea = {0, 102, 1125, 2202};
    const SafeInsets in = InsetsOf(notch);
    // Rectangles count y from the bottom, so the top inset is 2436 - (102 + 2202) = 132, while the
    // bottom one is simply the safe area's y.
    EXPECT_EQ(in.top, 132);
    EXPECT_EQ(in.bottom, 102);
    EXPECT_EQ(in.left, 0);
    EXPECT_EQ(in.right, 0);
}

} // namespace
} // namespace ww::view
