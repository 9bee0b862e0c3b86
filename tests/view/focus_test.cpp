#include "engine_fixture.hpp"
#include "view/button.hpp"
#include "view/image.hpp"
#include "view/layer.hpp"
#include "view/scroll_view.hpp"
#include "view/toggle.hpp"

#include <functional>
#include <gtest/gtest.h>
#include <string>

namespace ww::view {
namespace {

using testing::EngineFixture;
using testing::PlaceAt;

// The ring is the only yellow in these scenes.
size_t RingFills(Engine& engine) {
    size_t n = 0;
    for (const DrawCommand& c : engine.BuildDrawList().commands)
        if (const auto* fill = std::get_if<FillRect>(&c);
            fill && fill->color.b < 0.5f && fill->color.r > 0.9f)
            ++n;
    return n;
}

// One frame with these keys pressed.
void PressKeys(Engine& engine, std::vector<FocusKey> keys) {
    InputState input;
    input.keys = std::move(keys);
    engine.Frame(1.0 / 60, input);
}

// Screen 750 x 1334 (y up):
//   Left   (100,1100,100,100)  button            } one row: Right's centre is a little higher
//   Right  (400,1120,100,100)  toggle            }
//   Tall   (600,400,100,1000)  button, a row of its own although it spans the first row's height
//   Low    (100,600,100,100)   button
//   Under  (300,600,100,100)   button covered by Cover, an image drawn after it
//   Locked (450,600,50,50)     button, not interactable
//   Gone   (100,300,100,100)   button, hidden
//   Out    (760,300,100,100)   button, its centre off the screen
struct FocusScene : EngineFixture {
    Object* root = nullptr;
    Object *left = nullptr, *right = nullptr, *tall = nullptr, *low = nullptr, *under = nullptr;
    Object* cover = nullptr;
    int leftClicks = 0, lowClicks = 0;

    FocusScene() {
        auto scene = std::make_unique<Scene>("Main");
        root = &testing::StretchedRoot(*scene, "Root");
        left = &Place("Left", {100, 1100, 100, 100});
        left->Add<Button>().AddListener([this] { ++leftClicks; });
        right = &Place("Right", {400, 1120, 100, 100});
        right->Add<Toggle>();
        tall = &Place("Tall", {600, 400, 100, 1000});
        tall->Add<Button>();
        low = &Place("Low", {100, 600, 100, 100});
        low->Add<Button>().AddListener([this] { ++lowClicks; });
        under = &Place("Under", {300, 600, 100, 100});
        under->Add<Button>();
        cover = &Place("Cover", {250, 550, 200, 200});
        cover->Add<Image>();
        Place("Locked", {450, 600, 50, 50}).Add<Button>().interactable = false;
        Object& gone = Place("Gone", {100, 300, 100, 100});
        gone.Add<Button>();
        gone.SetShown(false);
        Place("Out", {760, 300, 100, 100}).Add<Button>();
        engine.AddScene(std::move(scene));
    }
    Object& Place(const std::string& name, Rect r) {
        Object& o = root->AddChild(name);
        PlaceAt(o, r);
        return o;
    }
    void Keys(std::vector<FocusKey> keys) { PressKeys(engine, std::move(keys)); }
    void Touch(TouchPhase phase, Vector2 at) {
        InputState input;
        input.touches.push_back({0, phase, at});
        engine.Frame(1.0 / 60, input);
    }
    size_t RingRects() { return RingFills(engine); }
};

struct FocusTest : ::testing::Test, FocusScene {};

TEST_F(FocusTest, TheOrderHoldsWhatATapCouldPressRowsFromTheTopEachFromTheLeft) {
    EXPECT_EQ(engine.FocusOrder(), (std::vector<Object*>{left, right, tall, low}));
}

TEST_F(FocusTest, KeysMoveTheRingInReadingOrderAndRoundTheEnds) {
    using K = FocusKey;
    struct Case {
        const char* what;
        std::vector<FocusKey> keys;
        Object* FocusScene::*expected;
    };
    const Case cases[] = {
        {"tab starts at the first", {K::Next}, &FocusScene::left},
        {"tab moves on", {K::Next, K::Next}, &FocusScene::right},
        {"shift+tab starts at the last", {K::Previous}, &FocusScene::low},
        {"tab past the last comes round to the first",
         {K::Next, K::Next, K::Next, K::Next, K::Next},
         &FocusScene::left},
        {"shift+tab from the first goes round to the last", {K::Next, K::Previous}, &FocusScene::low},
        {"right and down go forward", {K::Right, K::Down}, &FocusScene::right},
        {"left and up go back", {K::Next, K::Next, K::Next, K::Left, K::Up}, &FocusScene::left},
    };
    for (const Case& c : cases) {
        FocusScene fresh;
        fresh.Keys(c.keys);
        EXPECT_EQ(fresh.engine.Focused(), fresh.*c.expected) << c.what;
    }
}

TEST_F(FocusTest, EnterPressesWhatTheRingIsOnAndNothingWithoutARing) {
    int heard = 0; // the player's clicks the game hears (its press sound)
    engine.SetPlayerClickHandler([&](Object&) { ++heard; });
    Keys({FocusKey::Press});
    EXPECT_EQ(leftClicks + lowClicks, 0);
    Keys({FocusKey::Next, FocusKey::Press});
    EXPECT_EQ(leftClicks, 1);
    Keys({FocusKey::Previous, FocusKey::Press});
    EXPECT_EQ(lowClicks, 1);
    EXPECT_EQ(heard, 2);
}

TEST_F(FocusTest, ATouchHidesTheRingAndTheNextKeyShowsItWhereItWas) {
    Keys({FocusKey::Next});
    ASSERT_EQ(engine.Focused(), left);
    EXPECT_EQ(RingRects(), 4u);
    Touch(TouchPhase::Began, {10, 10});
    Touch(TouchPhase::Ended, {10, 10});
    EXPECT_EQ(engine.Focused(), nullptr);
    EXPECT_EQ(RingRects(), 0u);
    Keys({FocusKey::Next});
    EXPECT_EQ(engine.Focused(), left);
}

TEST_F(FocusTest, TheRingLeavesWhatBecomesCoveredOrHidden) {
    Keys({FocusKey::Previous});
    ASSERT_EQ(engine.Focused(), low);
    // The cover moves from Under onto Low: the ring is gone, and Tab starts again from the first.
    PlaceAt(*cover, {50, 550, 200, 200});
    EXPECT_EQ(engine.Focused(), nullptr);
    EXPECT_EQ(RingRects(), 0u);
    Keys({FocusKey::Next});
    EXPECT_EQ(engine.Focused(), left);
    left->SetShown(false);
    EXPECT_EQ(engine.Focused(), nullptr);
    EXPECT_EQ(engine.FocusOrder(), (std::vector<Object*>{right, tall, under}));
}

TEST_F(FocusTest, ASmallButtonsRingShowsTheTouchAreaAFingerMayPress) {
    // 40 x 40 pixels, less than 44 points on a 750-pixel-wide screen (88 pixels).
    low->SetOffsetMax({140, 640});
    Keys({FocusKey::Previous});
    ASSERT_EQ(engine.Focused(), low);
    const DrawList& list = engine.BuildDrawList();
    const auto* outer = std::get_if<FillRect>(&list.commands[list.commands.size() - 8]);
    ASSERT_NE(outer, nullptr);
    const Rect area = TouchArea({100, 600, 40, 40}, engine.screen());
    EXPECT_LT(outer->rect.x, area.x);
    EXPECT_GT(outer->rect.width, area.width);
    EXPECT_LT(outer->rect.x + outer->rect.width / 2, 121); // centred on the button
    EXPECT_GT(outer->rect.x + outer->rect.width / 2, 119);
}

TEST_F(FocusTest, TheRingIsDrawnOverEverythingAroundTheObject) {
    Keys({FocusKey::Next, FocusKey::Next, FocusKey::Next});
    ASSERT_EQ(engine.Focused(), tall);
    const DrawList& list = engine.BuildDrawList();
    ASSERT_GE(list.commands.size(), 8u);
    Rect bounds{1e9f, 1e9f, 0, 0};
    float top = -1e9f, rightEdge = -1e9f;
    for (size_t i = list.commands.size() - 8; i < list.commands.size(); ++i) {
        const auto* fill = std::get_if<FillRect>(&list.commands[i]);
        ASSERT_NE(fill, nullptr);
        bounds.x = std::min(bounds.x, fill->rect.x);
        bounds.y = std::min(bounds.y, fill->rect.y);
        rightEdge = std::max(rightEdge, fill->rect.x + fill->rect.width);
        top = std::max(top, fill->rect.y + fill->rect.height);
    }
    // Outside the object's rectangle on every side, by at most a few pixels.
    EXPECT_LT(bounds.x, 600);
    EXPECT_GT(bounds.x, 580);
    EXPECT_LT(bounds.y, 400);
    EXPECT_GT(rightEdge, 700);
    EXPECT_GT(top, 1400);
    EXPECT_LT(top, 1420);
}

// Screen 750 x 1334 (y up):
//   Title  (100,1100,200,100)  button
//   View   (100,500,400,400)   scroll view over Rows (100,100,400,800): Row0..Row7, 100 high each
//                              from the top, Row0 at 800; Row4 and below are scrolled out of sight
//   Footer (100,300,200,100)   button, drawn where the clipped Row5 lies
struct ListScene : EngineFixture {
    Object *root = nullptr, *view = nullptr, *rows = nullptr, *title = nullptr, *footer = nullptr;
    std::vector<Object*> row;
    int lastClicks = 0;

    ListScene() {
        auto scene = std::make_unique<Scene>("Main");
        root = &testing::StretchedRoot(*scene, "Root");
        title = &Place(*root, "Title", {100, 1100, 200, 100});
        title->Add<Button>();
        view = &Place(*root, "View", {100, 500, 400, 400});
        view->Add<ScrollView>().content = "Rows";
        view->Add<Image>();
        rows = &Place(*view, "Rows", {0, -400, 400, 800});
        for (int i = 0; i < 8; ++i) {
            Object& r = Place(*rows, "Row" + std::to_string(i), {50, 700 - 100.0f * float(i), 300, 100});
            r.Add<Button>();
            row.push_back(&r);
        }
        row.back()->Get<Button>()->AddListener([this] { ++lastClicks; });
        footer = &Place(*root, "Footer", {100, 300, 200, 100});
        footer->Add<Button>();
        engine.AddScene(std::move(scene));
    }
    static Object& Place(Object& parent, const std::string& name, Rect r) {
        Object& o = parent.AddChild(name);
        PlaceAt(o, r);
        return o;
    }
    void Keys(std::vector<FocusKey> keys) { PressKeys(engine, std::move(keys)); }
    bool InView(const Object& o) {
        const Rect r = o.WorldRect(), v = view->WorldRect();
        return r.x >= v.x && r.xMax() <= v.xMax() && r.y >= v.y && r.yMax() <= v.yMax();
    }
};

struct FocusListTest : ::testing::Test, ListScene {};

TEST_F(FocusListTest, TheOrderReadsAListWholeWhereItsViewportStandsButNotWhatCoversOrHidesIt) {
    struct Case {
        const char* what;
        std::function<void(ListScene&)> change;
        std::vector<int> rows; // between the title and the footer
    };
    const Case cases[] = {
        {"rows scrolled out of sight count", [](ListScene&) {}, {0, 1, 2, 3, 4, 5, 6, 7}},
        {"a hidden row does not", [](ListScene& s) { s.row[6]->SetShown(false); }, {0, 1, 2, 3, 4, 5, 7}},
        {"nor do rows that a picture over the viewport's lower half covers once scrolled in",
         [](ListScene& s) {
             Place(*s.root, "Cover", {100, 500, 400, 200}).Add<Image>();
         },
         {0, 1}},
        {"nor a list under a higher layer",
         [](ListScene& s) {
             Object& cover = Place(*s.root, "Cover", {0, 450, 750, 500});
             cover.Add<Image>();
             cover.Add<Layer>().order = 10;
         },
         {}},
    };
    for (const Case& c : cases) {
        ListScene fresh;
        c.change(fresh);
        std::vector<Object*> expected{fresh.title};
        for (int i : c.rows)
            expected.push_back(fresh.row[size_t(i)]);
        expected.push_back(fresh.footer);
        EXPECT_EQ(fresh.engine.FocusOrder(), expected) << c.what;
    }
}

TEST_F(FocusListTest, TheRingScrollsWhatItMovesOntoWholeIntoViewAndEnterPressesIt) {
    Keys({FocusKey::Next, FocusKey::Next, FocusKey::Next, FocusKey::Next, FocusKey::Next});
    ASSERT_EQ(engine.Focused(), row[3]);
    EXPECT_EQ(rows->WorldRect().y, 100); // in view already: nothing moves
    Keys({FocusKey::Next});
    ASSERT_EQ(engine.Focused(), row[4]);
    EXPECT_TRUE(InView(*row[4]));
    EXPECT_EQ(rows->WorldRect().y, 200); // by one row, not more
    Keys({FocusKey::Next, FocusKey::Next, FocusKey::Next});
    ASSERT_EQ(engine.Focused(), row[7]);
    EXPECT_TRUE(InView(*row[7]));
    EXPECT_EQ(rows->WorldRect().y, 500); // the list's end at the viewport's
    Keys({FocusKey::Press});
    EXPECT_EQ(lastClicks, 1);
    // On round and back to the top: the list scrolls back.
    Keys({FocusKey::Next, FocusKey::Next});
    ASSERT_EQ(engine.Focused(), title);
    Keys({FocusKey::Down});
    ASSERT_EQ(engine.Focused(), row[0]);
    EXPECT_TRUE(InView(*row[0]));
    EXPECT_EQ(rows->WorldRect().y, 100);
    // Backwards from the title the footer comes first, then the list's last row.
    Keys({FocusKey::Up, FocusKey::Previous, FocusKey::Previous});
    ASSERT_EQ(engine.Focused(), row[7]);
    EXPECT_TRUE(InView(*row[7]));
}

TEST_F(FocusListTest, AWheelTurnedUnderTheRingHidesItUntilAKeyBringsTheObjectBack) {
    Keys({FocusKey::Next, FocusKey::Next});
    ASSERT_EQ(engine.Focused(), row[0]);
    ASSERT_EQ(RingFills(engine), 4u);
    engine.ScrollAt({300, 700}, {0, 400}); // Row0 goes above the viewport
    ASSERT_FALSE(InView(*row[0]));
    EXPECT_EQ(RingFills(engine), 0u); // no ring over whatever lies above the list
    row[0]->Get<Button>()->AddListener([this] { ++lastClicks; });
    Keys({FocusKey::Press});
    EXPECT_EQ(lastClicks, 1);
    EXPECT_TRUE(InView(*row[0]));
    EXPECT_EQ(RingFills(engine), 4u);
}

} // namespace
} // namespace ww::view
