/*
 * Checks what the engine emits for drawing: which objects appear, in what order, at what size and
 * under which clip, and how animation clips and button state change the result. The tests build a
 * small scene, call BuildDrawList and turn each command into a short line of text, so a whole
 * frame can be compared as a list of strings. The clip arithmetic is also tested by itself,
 * without an engine.
 */
#include "engine_fixture.hpp"
#include "view/animation_clip.hpp"
#include "view/animator.hpp"
#include "view/button.hpp"
#include "view/image.hpp"
#include "view/layer.hpp"
#include "view/scroll_view.hpp"
#include "view/text.hpp"

#include <cstdio>
#include <gtest/gtest.h>
#include <sstream>

namespace ww::view {
namespace {

using testing::EngineFixture;
using testing::PlaceAt;
using Log = std::vector<std::string>;

// Stream output drops trailing zeros, so whole coordinates read as "10" and not "10.000000", which
// keeps the expected lines short.
std::string Describe(const Rect& r) {
    std::ostringstream out;
    out << r.x << "," << r.y << "," << r.width << "," << r.height;
    return out.str();
}

// The visitor has one overload for each kind of command. A new kind added to the variant stops
// this from compiling until it gets an overload too.
std::string Describe(const DrawCommand& command) {
    struct {
        std::string operator()(const FillRect& c) {
            return "fill " + Describe(c.rect) + " r" + std::to_string(static_cast<int>(c.cornerRadius));
        }
        std::string operator()(const DrawImage& c) {
            std::ostringstream tint;
            // The tint is printed when it differs from the default colour, so an expected line
            // without "*" also asserts that the image is untinted. Alpha is not printed.
            if (!(c.color == Color{})) tint << " *" << c.color.r << "," << c.color.g << "," << c.color.b;
            return "image " + Describe(c.rect) + " " + c.sprite + tint.str() + (c.flip ? " flipped" : "");
        }
        std::string operator()(const DrawText& c) {
            std::string runs;
            for (const TextRun& run : c.runs)
                runs += (run.bold ? "[b:" : "[") + run.text + "]";
            return "text " + Describe(c.rect) + " " + std::to_string(static_cast<int>(c.fontSize)) + " " +
                   runs;
        }
        std::string operator()(const PushClip& c) { return "clip " + Describe(c.rect); }
        std::string operator()(const PopClip&) { return "unclip"; }
    } visitor;
    return std::visit(visitor, command);
}

Log Describe(const DrawList& list) {
    Log lines;
    for (const DrawCommand& c : list.commands)
        lines.push_back(Describe(c));
    return lines;
}

struct DrawListTest : ::testing::Test, EngineFixture {
    Object* root = nullptr;
    DrawListTest() {
        engine.screen().width = 375; // half the reference width: fonts and corners halve
        engine.screen().height = 667;
        auto scene = std::make_unique<Scene>("Main");
        // The pointer is taken before the scene moves into the engine and stays valid, because the
        // engine takes over the same Scene object.
        root = &testing::StretchedRoot(*scene, "Root");
        engine.AddScene(std::move(scene));
    }
    // Adds a child at the given rect with an image on it. Without a sprite name the box shows up
    // as a plain fill. The object is returned so that a test can go on adding components to it.
    Object& Box(Object& parent, const std::string& name, Rect r, std::string sprite = "") {
        Object& o = parent.AddChild(name);
        PlaceAt(o, r);
        o.Add<Image>().sprite = std::move(sprite);
        return o;
    }
};

// Creation order differs from drawing order on purpose: Top is made first but has order 5, so it
// comes last, with its child directly after it.
TEST_F(DrawListTest, ShownObjectsDrawInLayerThenSceneOrderWithViewportsClipped) {
    Object& top = Box(*root, "Top", {0, 0, 50, 50});
    top.Add<Layer>().order = 5;
    Box(top, "TopChild", {1, 1, 10, 10});           // takes its parent's order
    Box(top, "Under", {2, 2, 10, 10}).Add<Layer>(); // its own order, 0... set below
    top.Child("Under")->Get<Layer>()->order = 1;
    Box(*root, "Back", {10, 20, 30, 40}).Get<Image>()->cornerRadius = 20;
    Box(*root, "Icon", {0, 0, 8, 8}, "emoji:🦊");
    Object& label = root->AddChild("Label");
    PlaceAt(label, {0, 100, 200, 50});
    Text& text = label.Add<Text>();
    text.text = "<b>Hi</b> there";
    text.fontSize = 40;
    Object& scroll = Box(*root, "Scroll", {0, 200, 100, 100});
    scroll.Add<ScrollView>().content = "Content";
    Box(scroll, "Content", {0, -50, 100, 150});
    Box(*root, "Hidden", {0, 0, 5, 5}).Hide();
    Box(*root, "Clear", {0, 0, 5, 5}).Get<Image>()->color.a = 0;
    Box(*root, "Flat", {0, 0, 0, 5}); // nothing to see at zero width
    root->AddChild("Blank").Add<Text>();

    // Back's corner of 20 and the font size of 40 halve with the screen. Content sits at 200 - 50
    // = 150, partly outside its viewport, and is clipped rather than dropped; the viewport's own
    // fill comes before the clip. Under, with order 1, leaves its parent and is drawn ahead of it.
    // Hidden, Clear, Flat and Blank give no commands.
    EXPECT_EQ(Describe(engine.BuildDrawList()), (Log{
                                                    "fill 10,20,30,40 r10",
                                                    "image 0,0,8,8 emoji:🦊",
                                                    "text 0,100,200,50 20 [b:Hi][ there]",
                                                    "fill 0,200,100,100 r0",
                                                    "clip 0,200,100,100",
                                                    "fill 0,150,100,150 r0",
                                                    "unclip",
                                                    "fill 2,2,10,10 r0",
                                                    "fill 0,0,50,50 r0",
                                                    "fill 1,1,10,10 r0",
                                                }));
}

TEST_F(DrawListTest, ALaterBuildSeesTheChangesSinceTheLastOne) {
    Object& a = Box(*root, "A", {0, 0, 10, 10});
    Object& label = root->AddChild("Label");
    PlaceAt(label, {0, 0, 10, 10});
    label.Add<Text>().text = "one";
    // The result is ignored. Building once first means that anything kept from this frame would
    // show up as stale in the next.
    engine.BuildDrawList();
    a.Hide();
    label.Get<Text>()->text = "<b>two</b>";
    Box(*root, "B", {5, 5, 10, 10}, "shape:circle");
    EXPECT_EQ(Describe(engine.BuildDrawList()),
              (Log{"text 0,0,10,10 16 [b:two]", "image 5,5,10,10 shape:circle"}));
}

TEST_F(DrawListTest, NestedViewportsClipToTheirOverlap) {
    Object& outer = Box(*root, "Outer", {0, 0, 100, 100});
    outer.Add<ScrollView>();
    Object& inner = Box(outer, "Inner", {50, 50, 100, 100});
    inner.Add<ScrollView>();
    Box(inner, "Deep", {0, 0, 10, 10});
    // Inner covers 50 to 150 and Outer 0 to 100 on both axes, which leaves 50,50,50,50. The first
    // clip is closed before the narrower one opens, so there is one clip in force at a time.
    EXPECT_EQ(Describe(engine.BuildDrawList()),
              (Log{"fill 0,0,100,100 r0", "clip 0,0,100,100", "fill 50,50,100,100 r0", "unclip",
                   "clip 50,50,50,50", "fill 50,50,10,10 r0", "unclip"}));
}

TEST_F(DrawListTest, AComposedPictureDrawsEachLayerInItsBoxTintedAndMirrored) {
    Box(*root, "Deer", {100, 200, 100, 50},
        "emoji:🦌 flip + shape:circle @0.1,0.6,0.3,1 #FF0000 +  emoji:✨ @0.5,0,1,0.5 #80808080");
    // A box holds fractions of the object's rect as x0,y0,x1,y1. For 0.1,0.6,0.3,1 in
    // 100,200,100,50 that is x 100 + 10, y 200 + 30, width 0.2 * 100 and height 0.4 * 50. A part
    // without a box fills the whole rect, and 80 in hex is 128 / 255, or 0.501961.
    EXPECT_EQ(Describe(engine.BuildDrawList()), (Log{
                                                    "image 100,200,100,50 emoji:🦌 flipped",
                                                    "image 110,230,20,20 shape:circle *1,0,0",
                                                    "image 150,200,50,25 emoji:✨ *0.501961,0.501961,0.501961",
                                                }));
}

// An animator's clip moves what is drawn, children included, but not where touches land; its
// resting state "" leaves the drawing as laid out.
TEST_F(DrawListTest, AnAnimatorsClipMovesTheDrawingButNotTheObject) {
    Object& animal = Box(*root, "Animal", {100, 100, 40, 80}, "emoji:🦊");
    Box(animal, "Spot", {10, 10, 20, 20});
    Animator& animator = animal.Add<Animator>();
    animator.states = {{"New State", ""}, {"Idle", "bob 2 0.5, turn 1"}};
    animator.Play("Idle");
    animator.Advance(1); // half the bob: up by half its height; turned once
    // The bob lifts by 0.5 of the animal's height of 80, so both lines move up by 40, the child by
    // its parent's distance and not by half its own height. Describe prints the flip for images
    // but not for fills.
    EXPECT_EQ(Describe(engine.BuildDrawList()),
              (Log{"image 100,140,40,80 emoji:🦊 flipped", "fill 110,150,20,20 r0"}));
    // The layout rect keeps its place while the picture is up in the air.
    EXPECT_EQ(Describe(animal.WorldRect()), "100,100,40,80");

    animator.Play("New State");
    animator.Advance(1);
    EXPECT_EQ(Describe(engine.BuildDrawList()),
              (Log{"image 100,100,40,80 emoji:🦊", "fill 110,110,20,20 r0"}));
}

TEST(AnimationClips, EachMotionAtAKnownMoment) {
    struct Case {
        const char* clip;
        double t;
        // The cases set just the fields that a motion changes; the rest keep the Pose defaults and
        // are compared as well.
        Pose want;
    };
    // A motion's first number is its time in seconds. "turn 2" at 3 is in its second stretch and
    // flipped, at 4.5 in its third and facing forward again. "drift 10 2" is halfway at 5, and a
    // third number of 0.5 puts it there at time 0. Motions joined by a comma add up in one pose.
    const Case cases[] = {
        {"", 3, {}},
        {"bob 2 0.5", 1, {.dy = 0.5f}},
        {"bob 2 0.5", 2, {}},
        {"sway 4 0.1", 1, {.dx = 0.1f}},
        {"breathe 4 0.1", 1, {.sx = 0.95f, .sy = 1.1f}},
        {"turn 2", 3, {.flip = true}},
        {"turn 2", 4.5, {}},
        {"drift 10 2", 5, {.dx = 1}},
        {"drift 10 2 0.5", 0, {.dx = 1}},
        {"fade-out 2", 1, {.alpha = 0.5f}},
        {"pop-in 0.5", 2, {.px = 0.5f, .py = 0.5f}},
        {"bob 2 0.5, sway 4 0.1", 1, {.dx = 0.1f, .dy = 0.5f}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.clip);
        const Pose p = EvaluateClip(c.clip, c.t);
        EXPECT_NEAR(p.dx, c.want.dx, 1e-5);
        EXPECT_NEAR(p.dy, c.want.dy, 1e-5);
        EXPECT_NEAR(p.sx, c.want.sx, 1e-5);
        EXPECT_NEAR(p.sy, c.want.sy, 1e-5);
        EXPECT_NEAR(p.alpha, c.want.alpha, 1e-5);
        EXPECT_EQ(p.flip, c.want.flip);
        EXPECT_EQ(p.px, c.want.px);
        EXPECT_EQ(p.py, c.want.py);
    }
}

// A round button is often a clear hit area over its circle and icon: held, all of it looks
// pressed; unpressable, all of it looks faded and grey.
TEST_F(DrawListTest, AButtonsLookReachesThePicturesInsideIt) {
    Object& button = Box(*root, "Button", {0, 0, 100, 100});
    button.Get<Image>()->color.a = 0; // the clear hit area
    Button& b = button.Add<Button>();
    Object& circle = Box(button, "Circle", {10, 10, 80, 80});
    circle.Get<Image>()->color = {0.2f, 0.6f, 1, 1};
    Box(button, "Icon", {30, 30, 40, 40}, "emoji:✈️");

    // Builds a fresh list on each call, so it shows the button's state at that moment. The clear
    // hit area gives no command, which leaves one line for the circle and one for the icon.
    const auto looks = [&] {
        std::vector<std::string> out;
        for (const DrawCommand& c : engine.BuildDrawList().commands) {
            std::ostringstream line;
            if (const auto* f = std::get_if<FillRect>(&c))
                line << "fill" << (f->pressed ? " pressed " : " ") << f->color.r << "," << f->color.g << ","
                     << f->color.b << "," << f->color.a;
            if (const auto* i = std::get_if<DrawImage>(&c))
                line << "image" << (i->pressed ? " pressed " : " ") << i->color.a;
            out.push_back(line.str());
        }
        return out;
    };
    EXPECT_EQ(looks(), (Log{"fill 0.2,0.6,1,1", "image 1"}));
    b.pressed = true;
    EXPECT_EQ(looks(), (Log{"fill pressed 0.2,0.6,1,1", "image pressed 1"}));
    // Released first, so that the next look comes from interactable alone.
    b.pressed = false;
    b.interactable = false;
    const Log faded = looks();
    ASSERT_EQ(faded.size(), 2u);
    EXPECT_NE(faded[0], "fill 0.2,0.6,1,1");
    EXPECT_EQ(faded[1], "image 0.75");
    // Drained towards its grey: the channels come closer together.
    float r = 0, g = 0, bl = 0, a = 0;
    std::sscanf(faded[0].c_str(), "fill %f,%f,%f,%f", &r, &g, &bl, &a);
    // The circle's blue and red start 0.8 apart, 1 against 0.2, so at least half of that gap has
    // to go. A bound is used instead of exact numbers, which leaves room to tune the shade.
    EXPECT_LT(bl - r, 0.4f);
    EXPECT_LT(a, 1.0f);
}

} // namespace
} // namespace ww::view
