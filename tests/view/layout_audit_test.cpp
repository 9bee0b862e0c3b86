#include "engine_fixture.hpp"
#include "view/button.hpp"
#include "view/image.hpp"
#include "view/layer.hpp"
#include "view/layout_audit.hpp"
#include "view/scroll_view.hpp"
#include "view/text.hpp"

#include <gtest/gtest.h>

namespace ww::view {
namespace {

using testing::EngineFixture;
using testing::PlaceAt;

// Every character is half the font size wide; lines are the size tall.
class HalfWidth : public FontMetrics {
public:
    float Width(std::string_view text, bool, int size) override {
        return float(text.size()) * float(size) * 0.5f;
    }
    float LineHeight(int size) override { return float(size); }
};

class LayoutAudit : public ::testing::Test, public EngineFixture {
protected:
    void SetUp() override {
        auto scene = std::make_unique<Scene>("Main");
        root = &testing::StretchedRoot(*scene, "Canvas");
        engine.AddScene(std::move(scene));
    }
    Object& Add(Object& parent, const std::string& name, Rect at) {
        Object& o = parent.AddChild(name);
        PlaceAt(o, {at.x - parent.WorldRect().x, at.y - parent.WorldRect().y, at.width, at.height});
        return o;
    }
    Object& Panel(Object& parent, const std::string& name, Rect at) {
        Object& o = Add(parent, name, at);
        o.Add<Image>().raycastTarget = false;
        return o;
    }
    Object& Words(Object& parent, const std::string& name, Rect at, std::string text, float size = 20) {
        Object& o = Add(parent, name, at);
        Text& t = o.Add<Text>();
        t.text = std::move(text);
        t.fontSize = size; // the screen is the 750 reference: no scaling
        t.shrinkToFit = false;
        return o;
    }
    Object& Press(Object& parent, const std::string& name, Rect at) {
        Object& o = Add(parent, name, at);
        o.Add<Image>();
        o.Add<Button>();
        return o;
    }
    // "PATH: problem" of every finding, the path from the scene root.
    std::vector<std::string> Findings(FontMetrics* metrics) {
        std::vector<std::string> out;
        for (const LayoutFinding& f : AuditLayout(engine, metrics))
            out.push_back(f.path + ": " + f.problem);
        return out;
    }
    Object* root = nullptr;
    HalfWidth metrics;
};

TEST_F(LayoutAudit, AWellLaidScreenHasNoFindings) {
    Object& panel = Panel(*root, "Panel", {100, 100, 400, 400});
    Words(panel, "Title", {120, 400, 360, 40}, "Hello there"); // 110 x 20
    Press(panel, "Ok", {200, 150, 200, 80});
    Press(panel, "Cancel", {200, 250, 200, 80});
    EXPECT_EQ(Findings(&metrics), std::vector<std::string>{});
}

TEST_F(LayoutAudit, EachKindOfFaultIsNamedWithTheObjectsPath) {
    Object& panel = Panel(*root, "Panel", {100, 100, 400, 400});
    Words(panel, "Long", {120, 400, 100, 20}, "far too many words for this box");
    Words(panel, "Flat", {120, 300, 200, -10}, "upside down");
    Panel(panel, "Sticking-Out", {450, 200, 100, 50});
    Press(*root, "Off", {700, 10, 100, 100});
    Press(panel, "Under", {120, 120, 100, 100});
    Panel(panel, "Lid", {110, 110, 150, 150}); // same layer, drawn after: covers "Under"
    Press(panel, "Left", {300, 120, 100, 100});
    Press(panel, "Right", {380, 120, 100, 100});
    EXPECT_EQ(Findings(&metrics),
              (std::vector<std::string>{
                  "Canvas/Panel/Long: text \"far too many words for this box\" does not fit its box (100x20) "
                  "even at 20 px",
                  "Canvas/Panel/Flat: a box of no size (200x-10) holds something to draw",
                  "Canvas/Panel/Sticking-Out: reaches 50 px outside its panel \"Canvas/Panel\"",
                  "Canvas/Panel/Under: button is covered at its centre by \"Canvas/Panel/Lid\"",
                  "Canvas/Panel/Left: button takes touches over less than 44 pt: a touch 22 pt right of its "
                  "centre reaches \"Canvas/Panel/Right\"",
                  "Canvas/Off: button reaches 50 px off the screen",
                  "Canvas/Panel/Right: button overlaps \"Canvas/Panel/Left\""}));
    // Without font metrics the words are not measured; everything else still is.
    EXPECT_EQ(Findings(nullptr).size(), 6u);
}

TEST_F(LayoutAudit, WhatAHigherLayerPutsInFrontIsNoFault) {
    Press(*root, "Behind", {100, 100, 100, 100});
    Words(*root, "Caption", {100, 300, 200, 40}, "Hi");
    Object& menu = Panel(*root, "Menu", {50, 50, 400, 400});
    Layer& layer = menu.Add<Layer>();
    layer.order = 10;
    layer.covers = true; // a screen in front
    EXPECT_EQ(Findings(&metrics), std::vector<std::string>{});
    // A higher layer that is not declared a screen in front (a pointer, a badge) covers the button
    // by mistake; the words under it are hidden by any higher layer.
    layer.covers = false;
    EXPECT_EQ(
        Findings(&metrics),
        std::vector<std::string>{"Canvas/Behind: button is covered at its centre by \"Canvas/Menu\", of a "
                                 "higher layer that is not a screen in front"});
    // The same cover in the same layer hides them.
    menu.Remove<Layer>();
    EXPECT_EQ(Findings(&metrics),
              (std::vector<std::string>{"Canvas/Behind: button is covered at its centre by \"Canvas/Menu\"",
                                        "Canvas/Caption: text is hidden behind \"Canvas/Menu\""}));
}

// A picture drawn later in the same layer over some of a text's words is found even while the
// text's middle is clear: a price over the end of a line, the next card over a reward.
TEST_F(LayoutAudit, WordsUnderALaterPictureOfTheirLayerAreFoundWordByWord) {
    Object& card = Panel(*root, "Card", {100, 100, 400, 100});
    Words(card, "Blurb", {110, 110, 380, 40}, "one two three four"); // 180 wide, centred
    EXPECT_EQ(Findings(&metrics), std::vector<std::string>{});
    Panel(card, "Price", {340, 100, 150, 60}); // over "four" only
    EXPECT_EQ(
        Findings(&metrics),
        std::vector<std::string>{"Canvas/Card/Blurb: word \"four\" is hidden behind \"Canvas/Card/Price\""});
}

TEST_F(LayoutAudit, AScrollViewsChildrenCountWhereTheyCanBeScrolledTo) {
    Object& view = Panel(*root, "List", {100, 100, 300, 300});
    ScrollView& scroll = view.Add<ScrollView>();
    scroll.content = "Content";
    Object& content = Add(view, "Content", {100, 0, 300, 400}); // taller than the view: scrolls
    Panel(content, "Row-Low", {110, 10, 280, 50});              // below the view, inside the content
    Panel(content, "Row-Aside", {390, 200, 100, 50});           // past the side: never seen
    EXPECT_EQ(Findings(&metrics),
              std::vector<std::string>{"Canvas/List/Content/Row-Aside: lies 90 px outside what \"List\" can "
                                       "scroll into view"});
    // A row below the content's own rectangle widens what can be scrolled to.
    Panel(content, "Row-Lower", {110, -200, 280, 50});
    EXPECT_EQ(scroll.Reach().y, -200);
}

// A short list that hangs out of its view (its rows reach past its own rectangle) can be dragged
// in, and no further than where it lies wholly inside.
TEST_F(LayoutAudit, AShortListReachingOutOfItsViewCanBeDraggedIn) {
    Object& view = Panel(*root, "List", {100, 100, 300, 300});
    ScrollView& scroll = view.Add<ScrollView>();
    scroll.content = "Content";
    Object& content = Add(view, "Content", {100, 200, 300, 150});
    Panel(content, "Low-Row", {110, 50, 280, 100}); // the list spans 50..350: 300 high, 50 below
    EXPECT_EQ(Findings(&metrics), std::vector<std::string>{});
    scroll.Scroll({0, 80});
    EXPECT_EQ(content.WorldRect().y, 250); // moved up 50, until the row's bottom is the view's
    scroll.Scroll({0, 80});
    EXPECT_EQ(content.WorldRect().y, 250); // inside now: it stays put
}

// A finger 22 pt (44 pixels here) off a button's centre still reaches it, by its picture or its
// touch area, unless something else takes the touch there.
TEST_F(LayoutAudit, AButtonAFingerCannotReachAroundItsCentreIsFound) {
    Object& panel = Panel(*root, "Panel", {100, 100, 400, 400});
    Press(panel, "Small", {285, 285, 30, 30}); // its touch area alone: no finding
    Press(panel, "Wide", {120, 420, 360, 60});
    EXPECT_EQ(Findings(&metrics), std::vector<std::string>{});
    Add(panel, "Cover", {250, 240, 100, 30}).Add<Image>(); // drawn after, below the small button
    EXPECT_EQ(
        Findings(&metrics),
        std::vector<std::string>{"Canvas/Panel/Small: button takes touches over less than 44 pt: a touch "
                                 "22 pt below its centre reaches \"Canvas/Panel/Cover\""});
}

// A veil over the top of the screen that closes the sheet below it meets the sheet.
TEST_F(LayoutAudit, AVeilThatLeavesAGapToItsPopupIsFound) {
    Object& menu = Add(*root, "Menu", {0, 0, 750, 1334});
    Object& veil = Press(menu, "Veil", {0, 800, 750, 534});
    veil.Get<Image>()->color = {0, 0, 0, 0.4f};
    Object& space = Add(menu, "Space", {0, 0, 750, 1300});
    Panel(space, "Sheet", {0, 0, 750, 800});
    EXPECT_EQ(Findings(&metrics), std::vector<std::string>{});
    PlaceAt(*space.Child("Sheet"), {0, 0, 750, 745}); // 55 pixels short of the veil
    EXPECT_EQ(
        Findings(&metrics),
        std::vector<std::string>{"Canvas/Menu/Veil: veil leaves a 55 px gap to \"Canvas/Menu/Space/Sheet\""});
}

// The same screen on the reference phone and on one twice as large: what kept its height there
// was left in the phone's pixels.
TEST(LayoutProportions, WhatKeepsItsReferenceHeightOnALargerScreenIsFound) {
    const MeasuredRects phone{{"Shop/Row", {0, 0, 730, 130}},
                              {"Shop/Title", {0, 0, 700, 100}},
                              {"Shop/Line", {0, 0, 700, 20}},
                              {"Shop/Gone", {0, 0, 100, 100}}};
    const MeasuredRects tablet{{"Shop/Row", {0, 0, 1460, 140}},   // grew 8%: kept its height
                               {"Shop/Title", {0, 0, 1400, 126}}, // grew 26%: a quarter of the growth
                               {"Shop/Line", {0, 0, 1400, 20}}};  // too thin to judge
    const std::vector<LayoutFinding> want{
        {"Shop/Row", "keeps its reference height: 130 px high on the reference phone and 140 px here, on a "
                     "screen 2.00 times as large"}};
    EXPECT_EQ(CompareProportions(phone, tablet, 2.0f), want);
    // A screen hardly larger than the phone is not judged.
    EXPECT_EQ(CompareProportions(phone, tablet, 1.2f), std::vector<LayoutFinding>{});
}

// A back end's own drawing (its stand-ins) is checked by command.
TEST_F(LayoutAudit, ABackEndsOwnDrawingIsCheckedCommandByCommand) {
    auto text = [](Rect r, std::string words) {
        DrawText t;
        t.rect = r;
        t.runs = {TextRun{std::move(words), false, std::nullopt}};
        t.fontSize = 20;
        t.shrinkToFit = false;
        return t;
    };
    DrawList list;
    list.commands.push_back(FillRect{{0, 0, 750, 1334}, {0, 0, 0, 0.5f}, 0, false, false});
    list.commands.push_back(text({100, 100, 300, 40}, "Skip"));            // fits
    list.commands.push_back(text({100, 200, 60, 20}, "Confirm purchase")); // too long
    list.commands.push_back(text({700, 300, 100, 40}, "Close"));           // off the right edge
    list.commands.push_back(FillRect{{-40, 500, 200, 100}, {1, 1, 1, 1}, 0, false, false});
    std::vector<std::string> found;
    for (const LayoutFinding& f : AuditDrawList(list, 750, 1334, &metrics))
        found.push_back(f.path + ": " + f.problem);
    EXPECT_EQ(found,
              (std::vector<std::string>{"command 3: text \"Confirm purchase\" does not fit its box (60x20)",
                                        "command 4: text \"Close\" reaches off the screen",
                                        "command 5: a panel reaches 40 px off the screen"}));
}

} // namespace
} // namespace ww::view
