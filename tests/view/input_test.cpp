#include "engine_fixture.hpp"
#include "view/button.hpp"
#include "view/image.hpp"
#include "view/layer.hpp"
#include "view/scroll_view.hpp"
#include "view/text.hpp"
#include "view/toggle.hpp"

#include <gtest/gtest.h>

namespace ww::view {
namespace {

using testing::EngineFixture;
using testing::PlaceAt;

// Screen 750 x 1334:
//   High   (0,0,200,200)     image, Layer 10, first in scene order
//   Low    (100,100,200,200) image
//   Locked (400,400,100,100) button, not interactable, over Open
//   Open   (400,400,100,100) button, earlier in scene order
//   Ghost  (0,400,100,100)   image that takes no clicks, over Floor
//   Floor  (0,400,100,100)   image
//   View   (0,600,200,100)   scroll view, no image; Content (0,400,200,300) top-aligned in it,
//                            with a button Item (0,650,200,50) at its top
struct InputTest : ::testing::Test, EngineFixture {
    Object* root = nullptr;
    Object* high = nullptr;
    Object* low = nullptr;
    Object* open = nullptr;
    Object* locked = nullptr;
    Object* floor = nullptr;
    Object* content = nullptr;
    Object* item = nullptr;
    int openClicks = 0, lockedClicks = 0, itemClicks = 0;

    InputTest() {
        auto scene = std::make_unique<Scene>("Main");
        root = &testing::StretchedRoot(*scene, "Root");
        high = &Place("High", {0, 0, 200, 200});
        high->Add<Image>();
        // High comes first in scene order, so without the layer Low would cover it where the two
        // overlap.
        high->Add<Layer>().order = 10;
        low = &Place("Low", {100, 100, 200, 200});
        low->Add<Image>();
        open = &Place("Open", {400, 400, 100, 100});
        open->Add<Button>().AddListener([this] { ++openClicks; });
        // Same rectangle as Open but added later, so it lies in front and takes the hits meant for
        // Open.
        locked = &Place("Locked", {400, 400, 100, 100});
        Button& lockedButton = locked->Add<Button>();
        lockedButton.interactable = false;
        lockedButton.AddListener([this] { ++lockedClicks; });
        floor = &Place("Floor", {0, 400, 100, 100});
        floor->Add<Image>();
        Place("Ghost", {0, 400, 100, 100}).Add<Image>().raycastTarget = false;
        Object& view = Place("View", {0, 600, 200, 100});
        // The content is given by name, before the child of that name exists, so the view has to
        // look it up later.
        view.Add<ScrollView>().content = "Content";
        content = &view.AddChild("Content");
        // Relative to View, whose corner is (0,600): the bottom is at 600 - 200 = 400 and the top
        // at 400 + 300 = 700, level with the top of View. The lower 200 are out of sight.
        PlaceAt(*content, {0, -200, 200, 300});
        content->Add<Image>();
        item = &content->AddChild("Item");
        PlaceAt(*item, {0, 250, 200, 50});
        item->Add<Button>().AddListener([this] { ++itemClicks; });
        engine.AddScene(std::move(scene));
    }
    Object& Place(const std::string& name, Rect r) {
        Object& o = root->AddChild(name);
        PlaceAt(o, r);
        return o;
    }
    // Runs one frame in which finger 0 is the only touch.
    void Touch(TouchPhase phase, Vector2 at) {
        InputState input;
        input.touches.push_back({0, phase, at});
        engine.Frame(1.0 / 60, input);
    }
    // Press and release come in two separate frames.
    void Tap(Vector2 at) {
        Touch(TouchPhase::Began, at);
        Touch(TouchPhase::Ended, at);
    }
};

TEST_F(InputTest, TheTopmostObjectThatTakesInputIsHit) {
    struct Case {
        const char* what;
        Vector2 point;
        Object* InputTest::*expected;
    };
    // Some points are chosen for overlaps and edges. (150,150) lies in both High and Low,
    // (250,250) only in Low. (50,550) is inside Content, which spans 400 to 700, but below View,
    // which starts at 600. High spans x from 0 up to but not including 200.
    const Case cases[] = {
        {"a higher layer wins over later scene order", {150, 150}, &InputTest::high},
        {"only the lower one is there", {250, 250}, &InputTest::low},
        {"a button that is not interactable still takes the hit", {450, 450}, &InputTest::locked},
        {"an image that takes no clicks lets them through", {50, 450}, &InputTest::floor},
        {"inside the viewport", {50, 680}, &InputTest::item},
        {"content outside its viewport is clipped away", {50, 550}, nullptr},
        {"nothing there", {700, 1300}, nullptr},
        {"the right edge is outside", {200, 50}, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(engine.HitTest(c.point), c.expected ? this->*c.expected : nullptr);
    }
    high->Hide();
    EXPECT_EQ(engine.HitTest({150, 150}), low);
}

TEST_F(InputTest, ATapClicksTheButtonItBeganAndEndedOn) {
    Touch(TouchPhase::Began, {50, 680});
    EXPECT_TRUE(item->Get<Button>()->pressed);
    EXPECT_EQ(itemClicks, 0);
    // The release is at another point than the press but still on Item, which is enough for a
    // click.
    Touch(TouchPhase::Ended, {60, 670});
    EXPECT_FALSE(item->Get<Button>()->pressed);
    EXPECT_EQ(itemClicks, 1);

    Touch(TouchPhase::Began, {50, 680});
    Touch(TouchPhase::Ended, {150, 150}); // let go elsewhere
    EXPECT_EQ(itemClicks, 1);

    InputState both; // down and up within one frame
    // The touches of one frame must be handled in list order, or the release would come before its
    // press.
    both.touches = {{0, TouchPhase::Began, {50, 680}}, {0, TouchPhase::Ended, {50, 680}}};
    engine.Frame(1.0 / 60, both);
    EXPECT_EQ(itemClicks, 2);
}

TEST_F(InputTest, AButtonThatIsNotInteractableBlocksTheClickWithoutClicking) {
    Tap({450, 450});
    EXPECT_EQ(lockedClicks, 0);
    EXPECT_EQ(openClicks, 0);
    EXPECT_FALSE(locked->Get<Button>()->pressed);
    locked->Get<Button>()->interactable = true;
    Tap({450, 450});
    EXPECT_EQ(lockedClicks, 1);
}

// The player's clicks (a tap, or a key through PlayerClick) are told to the game before the
// button's own handlers, and only those that click; a click made by code is not the player's.
TEST_F(InputTest, ThePlayersClicksAreToldToTheGameFirst) {
    std::vector<std::string> heard;
    engine.SetPlayerClickHandler(
        [&](Object& o) { heard.push_back(o.Name() + " " + std::to_string(openClicks)); });
    locked->Hide();
    Tap({450, 450}); // Open, before its handler ran
    Tap({150, 150}); // a picture: no click
    Touch(TouchPhase::Began, {50, 680});
    Touch(TouchPhase::Moved, {50, 600}); // dragged: scrolls, no click
    Touch(TouchPhase::Ended, {50, 600});
    open->Get<Button>()->Click(); // by code
    locked->Show();
    Tap({450, 450}); // Locked, not interactable
    EXPECT_FALSE(engine.PlayerClick(*locked));
    EXPECT_TRUE(engine.PlayerClick(*item));
    EXPECT_EQ(heard, (std::vector<std::string>{"Open 0", "Item 2"}));
    EXPECT_EQ(itemClicks, 1);
}

TEST_F(InputTest, AClickOnAPictureInsideAButtonReachesTheButton) {
    Object& icon = open->AddChild("Icon");
    PlaceAt(icon, {10, 10, 20, 20});
    icon.Add<Image>();
    // Locked covers Open and would take the tap.
    locked->Hide();
    // Icon covers 410 to 430 on both axes, so it is what the tap hits. It has no button of its
    // own, so the click passes up to its parent Open.
    Tap({415, 415});
    EXPECT_EQ(openClicks, 1);
}

// 44 pt is 88 pixels on the 750-wide screen: a button smaller than that takes touches over an
// area that large around its centre, drawn over what lies under the finger, never from under
// something drawn over it or from another button the finger is on.
TEST_F(InputTest, ASmallButtonTakesTouchesOverTheLeastTouchTargetAroundIt) {
    Object& card = Place("Card", {500, 800, 200, 200});
    card.Add<Image>();
    Object& small = Place("Small", {585, 885, 30, 30}); // centre (600, 900)
    int smallClicks = 0;
    small.Add<Button>().AddListener([&] { ++smallClicks; });
    struct Case {
        const char* what;
        Vector2 at;
        Object* hit;
    };
    const Case cases[] = {
        {"on its picture", {600, 900}, &small},
        {"just outside its picture, on the card under it", {600 - 40, 900}, &small},
        {"43 pixels above its centre", {600, 943}, &small},
        {"past the least touch target", {600, 945}, &card},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(engine.HitTest(c.at), c.hit);
    }
    Tap({600, 860});
    EXPECT_EQ(smallClicks, 1);

    // A button the finger is on keeps its touch; so does a picture drawn over the small one.
    Object& neighbour = Place("Neighbour", {560, 850, 20, 20});
    neighbour.Add<Button>();
    Place("Lid", {610, 880, 40, 40}).Add<Image>();
    EXPECT_EQ(engine.HitTest({570, 860}), &neighbour);
    EXPECT_EQ(engine.HitTest({620, 900}), engine.Find("Lid"));
}

TEST_F(InputTest, TogglesFlipOnATap) {
    Toggle& toggle = floor->Add<Toggle>();
    // Ghost lies in front of Floor here but lets the tap through.
    Tap({50, 450});
    EXPECT_TRUE(toggle.isOn());
    toggle.interactable = false;
    Tap({50, 450});
    EXPECT_TRUE(toggle.isOn());
}

TEST_F(InputTest, ADragScrollsTheContentWithinItsBoundsAndCancelsTheClick) {
    Touch(TouchPhase::Began, {50, 680});
    // Enough movement to turn the press into a scroll: Content goes from y 400 to 440.
    Touch(TouchPhase::Moved, {50, 720}); // up by 40: the content follows
    EXPECT_EQ(content->WorldRect(), (Rect{0, 440, 200, 300}));
    Touch(TouchPhase::Moved, {50, 900}); // far up: stops with its bottom at the viewport's
    EXPECT_EQ(content->WorldRect(), (Rect{0, 600, 200, 300}));
    Touch(TouchPhase::Moved, {50, 0}); // far down: stops with its top at the viewport's
    EXPECT_EQ(content->WorldRect(), (Rect{0, 400, 200, 300}));
    // The scroll has already let go of the button, so the release that follows cannot click it.
    EXPECT_FALSE(item->Get<Button>()->pressed);
    Touch(TouchPhase::Ended, {50, 0});
    EXPECT_EQ(itemClicks, 0);
}

// A finger that wanders up to 12 reference pixels while tapping a row still taps it; one pixel
// more and it is a drag. The item follows the content, so the release is over it either way.
TEST_F(InputTest, ADragOfTwelvePixelsStillClicksAndOneOfThirteenDoesNot) {
    const struct {
        float travel;
        int clicks;
    } cases[] = {{12, 1}, {13, 0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.travel);
        PlaceAt(*content, {0, -200, 200, 300});
        itemClicks = 0;
        Touch(TouchPhase::Began, {50, 680});
        Touch(TouchPhase::Moved, {50, 680 + c.travel / 2});
        Touch(TouchPhase::Moved, {50, 680 + c.travel});
        Touch(TouchPhase::Ended, {50, 680 + c.travel});
        EXPECT_EQ(content->WorldRect(), (Rect{0, 400 + c.travel, 200, 300}));
        EXPECT_EQ(itemClicks, c.clicks);
    }
}

// The list's picture takes no input, so only the viewport can catch a drag between its rows.
struct ScrollStartTest : InputTest {
    ScrollStartTest() {
        // The base constructor has run by now, so Content and its image exist.
        content->Get<Image>()->raycastTarget = false;
        PlaceAt(content->AddChild("Label"), {0, 200, 100, 50}); // (0,600,100,50) on screen
        content->Child("Label")->Add<Text>().text = "Grapes";
    }
};

TEST_F(ScrollStartTest, ADragScrollsFromAnywhereInTheViewport) {
    // With Content at rest, Item covers y 650 to 700 and Label covers x 0 to 100 from y 600 to
    // 650, so (150,620) is on neither.
    const struct {
        const char* on;
        Vector2 from;
    } cases[] = {{"a button row", {50, 680}}, {"a text", {50, 620}}, {"a gap between rows", {150, 620}}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.on);
        // Puts Content back to y 400, or the second round would start from where the first one
        // left it.
        PlaceAt(*content, {0, -200, 200, 300});
        Touch(TouchPhase::Began, c.from);
        Touch(TouchPhase::Moved, c.from + Vector2{0, 40});
        Touch(TouchPhase::Ended, c.from + Vector2{0, 40});
        EXPECT_EQ(content->WorldRect(), (Rect{0, 440, 200, 300}));
    }
    EXPECT_EQ(itemClicks, 0);
}

TEST_F(ScrollStartTest, TheWheelScrollsTheListUnderThePointerAndNothingElse) {
    EXPECT_TRUE(engine.ScrollAt({150, 620}, {0, 40}));
    EXPECT_EQ(content->WorldRect(), (Rect{0, 440, 200, 300}));
    // From 440 this would lead to -60; it stops at 400, where the tops of Content and View meet.
    EXPECT_TRUE(engine.ScrollAt({50, 680}, {0, -500})); // kept within bounds, as a drag is
    EXPECT_EQ(content->WorldRect(), (Rect{0, 400, 200, 300}));
    EXPECT_FALSE(engine.ScrollAt({150, 550}, {0, 40})); // below the viewport, over its content
    EXPECT_FALSE(engine.ScrollAt({600, 1000}, {0, 40}));
    EXPECT_EQ(content->WorldRect(), (Rect{0, 400, 200, 300}));
}

TEST_F(ScrollStartTest, APanelOverTheListStopsItsDragButAPictureThatTakesNoInputDoesNot) {
    // Both are added after View and so lie in front of it, Haze over its left half and Panel over
    // its right.
    Place("Haze", {0, 600, 100, 100}).Add<Image>().raycastTarget = false;
    Place("Panel", {100, 600, 100, 100}).Add<Image>();
    EXPECT_EQ(engine.ScrollViewAt({50, 620}), content->Parent());
    EXPECT_EQ(engine.ScrollViewAt({150, 620}), nullptr);
    Touch(TouchPhase::Began, {150, 620});
    Touch(TouchPhase::Moved, {150, 660});
    EXPECT_EQ(content->WorldRect(), (Rect{0, 400, 200, 300}));
}

TEST_F(InputTest, AButtonRemovedWhileHeldIsForgotten) {
    Touch(TouchPhase::Began, {50, 680});
    // This destroys the button while the engine still holds the press; item must not be used from
    // here on.
    content->RemoveChild(*item);
    Touch(TouchPhase::Ended, {50, 680});
    EXPECT_EQ(itemClicks, 0);
}

// The new button is made at once, so it is likely to take the freed one's address: the press must
// still be known as the old button's.
TEST_F(InputTest, AButtonMadeInPlaceOfOneRemovedWhileHeldIsNotClickedByTheRelease) {
    Touch(TouchPhase::Began, {50, 680});
    content->RemoveChild(*item);
    int newClicks = 0;
    Object& again = content->AddChild("Item");
    PlaceAt(again, {0, 250, 200, 50});
    again.Add<Button>().AddListener([&] { ++newClicks; });
    Touch(TouchPhase::Ended, {50, 680});
    EXPECT_EQ(newClicks, 0);
    EXPECT_FALSE(again.Get<Button>()->pressed);
    // A fresh press on the new button works, so the forgotten one leaves nothing behind that
    // blocks it.
    Tap({50, 680});
    EXPECT_EQ(newClicks, 1);
}

TEST_F(InputTest, ASecondFingerWaitsAndALostEndDoesNotBlockTheNextTap) {
    InputState two;
    two.touches = {{0, TouchPhase::Began, {450, 450}}, {1, TouchPhase::Began, {50, 680}}};
    // Hidden before the frame runs, so finger 0 presses Open and not Locked.
    locked->Hide();
    engine.Frame(1.0 / 60, two);
    two.touches = {{1, TouchPhase::Ended, {50, 680}}};
    engine.Frame(1.0 / 60, two);
    EXPECT_EQ(itemClicks, 0); // the second finger is not followed

    // A second Began for the same finger replaces the press on Open, which is dropped without a
    // click.
    Touch(TouchPhase::Began, {50, 680}); // finger 0 again, its end never came
    EXPECT_FALSE(open->Get<Button>()->pressed);
    Touch(TouchPhase::Ended, {50, 680});
    EXPECT_EQ(itemClicks, 1);
    EXPECT_EQ(openClicks, 0);
}

TEST_F(InputTest, PausingLetsGoOfAPress) {
    Touch(TouchPhase::Began, {50, 680});
    engine.SetPaused(true);
    EXPECT_FALSE(item->Get<Button>()->pressed);
    engine.SetPaused(false);
    // Item is under the finger, but its press ended with the pause, so this release has nothing to
    // complete.
    Touch(TouchPhase::Ended, {50, 680});
    EXPECT_EQ(itemClicks, 0);
}

TEST_F(InputTest, TheBackKeyIsHandedToTheGame) {
    InputState input;
    input.backKey = true;
    engine.Frame(1.0 / 60, input);
    EXPECT_TRUE(engine.input().backKey);
    // A frame run without input clears the key: it holds for one frame and does not stay down.
    engine.Frame(1.0 / 60);
    EXPECT_FALSE(engine.input().backKey);
}

} // namespace
} // namespace ww::view
