/*
 * Checks how AspectKeeper components reshape world rectangles when the engine builds its draw
 * list. The fixture puts a stretched root on a 1000 x 2000 screen, and each test hangs objects
 * with keepers under it, calls BuildDrawList and reads WorldRect. Until that call an object
 * reports what its offsets give. Afterwards the shaped rectangle is visible, also to children laid
 * out against it.
 */
#include "engine_fixture.hpp"
#include "view/aspect_keeper.hpp"

#include <gtest/gtest.h>

namespace ww::view {
namespace {

using testing::EngineFixture;

struct LayoutPassTest : ::testing::Test, EngineFixture {
    Object* root = nullptr;
    LayoutPassTest() {
        engine.screen().width = 1000;
        engine.screen().height = 2000;
        auto scene = std::make_unique<Scene>("Main");
        root = &testing::StretchedRoot(*scene, "Root");
        engine.AddScene(std::move(scene));
    }
};

TEST_F(LayoutPassTest, KeepersShapePicturesOnlyWhenTheDrawListIsBuilt) {
    struct Case {
        const char* what;
        AspectKeeper::Mode mode;
        float aspect;
        Vector2 pivot;
        Rect before; // what the offsets give
        Rect after;
    };
    using Mode = AspectKeeper::Mode;
    // The pivot is the point that stays put while the derived side changes. In the first case the
    // width 200 at aspect 1 gives height 200; the pivot sits on the top edge at 900 + 40 = 940, so
    // y becomes 940 - 200 = 740. In the last case the height becomes -20, and the same top edge
    // gives y = 940 + 20 = 960.
    const Case cases[] = {
        {"square hanging from its top edge",
         Mode::WidthControlsHeight,
         1,
         {.5f, 1},
         {100, 900, 200, 40},
         {100, 740, 200, 200}},
        {"standing on its bottom edge",
         Mode::WidthControlsHeight,
         2,
         {.5f, 0},
         {100, 900, 200, 40},
         {100, 900, 200, 100}},
        {"around a centre pivot",
         Mode::WidthControlsHeight,
         1,
         {.5f, .5f},
         {100, 900, 200, 40},
         {100, 820, 200, 200}},
        {"width from height, left edge kept",
         Mode::HeightControlsWidth,
         .5f,
         {0, .5f},
         {100, 900, 200, 40},
         {100, 900, 20, 40}},
        {"negative width gives negative height",
         Mode::WidthControlsHeight,
         1,
         {.5f, 1},
         {300, 900, -20, 40},
         {300, 960, -20, -20}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Object& o = root->AddChild(c.what);
        testing::PlaceAt(o, c.before);
        o.SetPivot(c.pivot);
        AspectKeeper& keeper = o.Add<AspectKeeper>();
        keeper.mode = c.mode;
        keeper.aspect = c.aspect;
        EXPECT_EQ(o.WorldRect(), c.before); // game code sees what it wrote
        engine.BuildDrawList();
        EXPECT_EQ(o.WorldRect(), c.after);
        engine.BuildDrawList(); // a second pass changes nothing
        EXPECT_EQ(o.WorldRect(), c.after);
        // Takes the finished case out of the tree, so its keeper has no part in the passes of
        // later cases.
        root->RemoveChild(o);
    }
}

TEST_F(LayoutPassTest, FitInParentTakesTheLargestShapeInsideItsParent) {
    Object& frame = root->AddChild("Frame");
    testing::PlaceAt(frame, {0, 0, 300, 100});
    Object& picture = testing::Stretched(frame, "Picture");
    AspectKeeper& keeper = picture.Add<AspectKeeper>();
    keeper.mode = AspectKeeper::Mode::FitInParent;
    keeper.aspect = 2;
    engine.BuildDrawList();
    // Aspect 2 at the full height 100 needs width 200, which fits in 300; the spare 100 is split
    // by the centred pivot, giving x = 50. Aspect 6 at that height would need 600, so below the
    // width 300 decides and the height is 300 / 6 = 50.
    EXPECT_EQ(picture.WorldRect(), (Rect{50, 0, 200, 100}));
    picture.SetPivot({0, 0});
    keeper.aspect = 6;
    engine.BuildDrawList();
    EXPECT_EQ(picture.WorldRect(), (Rect{0, 0, 300, 50}));
}

TEST_F(LayoutPassTest, AParentShapedFirstPlacesItsChildren) {
    Object& parent = root->AddChild("Parent");
    testing::PlaceAt(parent, {0, 0, 100, 10});
    parent.SetPivot({0, 0});
    parent.Add<AspectKeeper>(); // width controls height, square
    Object& child = testing::Stretched(parent, "Child");
    engine.BuildDrawList();
    // The child stretches over a parent written 10 high. A height of 100 shows that it was placed
    // against the shaped parent, not the written one.
    EXPECT_EQ(child.WorldRect(), (Rect{0, 0, 100, 100}));
}

} // namespace
} // namespace ww::view
