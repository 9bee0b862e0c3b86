/*
 * Checks that copying an object tree under a live parent carries over authored state, leaves
 * run-time state behind and shares nothing with the source. One test copies a template that
 * belongs to no scene, the other an object that is already running. Both then step the engine's
 * frames to see which behaviours run.
 */
#include "engine_fixture.hpp"
#include "view/button.hpp"
#include "view/image.hpp"
#include "view/text.hpp"
#include "view/toggle.hpp"

#include <gtest/gtest.h>

namespace ww::view {
namespace {

using testing::EngineFixture;
using Log = std::vector<std::string>;

// Keeps an authored value, step, next to a running one, count, so a test can tell what was copied
// from what happened afterwards.
class Counter : public BehaviourT<Counter> {
public:
    int step = 1;
    int count = 0;
    void Update() override { count += step; }
};

TEST(CopyUnder, MakesADeepCopyAsTheLastChild) {
    EngineFixture fixture;
    // The template stays a local outside any scene, so frames do not reach it and its count stays
    // at 0.
    Object photo("Photo");
    photo.SetTag("Photograph");
    photo.SetOffsetMax({70, 80});
    photo.Add<Image>().sprite = "emoji:🦊";
    Button& button = photo.Add<Button>();
    button.authored = {{Action::Kind::Show, "Details", "", ""}};
    button.AddListener([] {});
    Toggle& toggle = photo.Add<Toggle>();
    toggle.SetWithoutNotify(true);
    int templateNotified = 0;
    // Captures a local counter, so if the copy had taken this handler along, clicking the copy
    // would raise it.
    toggle.AddListener([&](bool) { ++templateNotified; });
    photo.Add<Counter>().step = 5;
    Object& caption = photo.AddChild("Caption");
    caption.Add<Text>().text = "<b>Fox</b>";
    caption.Hide();

    auto scene = std::make_unique<Scene>("Main");
    // The reference stays good after the scene is moved into the engine, since moving the
    // unique_ptr does not move the Scene.
    Object& gallery = scene->AddRoot("Gallery");
    gallery.AddChild("First");
    fixture.engine.AddScene(std::move(scene));

    Object& copy = photo.CopyUnder(gallery);
    ASSERT_EQ(gallery.ChildCount(), 2u);
    EXPECT_EQ(gallery.ChildAt(1), &copy);
    EXPECT_EQ(copy.Parent(), &gallery);
    EXPECT_EQ(copy.Path(), "Gallery/Photo");
    EXPECT_EQ(copy.Tag(), "Photograph");
    EXPECT_EQ(copy.offsetMax(), (Vector2{70, 80}));
    EXPECT_EQ(copy.Get<Image>()->sprite, "emoji:🦊");
    EXPECT_EQ(copy.Get<Image>()->object(), &copy);
    ASSERT_EQ(copy.Get<Button>()->authored.size(), 1u);
    EXPECT_EQ(copy.Get<Button>()->authored[0].target, "Details");
    EXPECT_EQ(copy.Get<Button>()->RuntimeListenerCount(), 0u); // run-time handlers stay behind
    EXPECT_TRUE(copy.Get<Toggle>()->isOn());
    copy.Get<Toggle>()->Click();
    EXPECT_EQ(templateNotified, 0);
    ASSERT_EQ(copy.Get<Counter>()->step, 5);
    ASSERT_NE(copy.Child("Caption"), nullptr);
    EXPECT_FALSE(copy.Child("Caption")->IsShownSelf()); // shown as authored
    EXPECT_EQ(copy.Child("Caption")->Get<Text>()->text, "<b>Fox</b>");

    // Independent of the template: the copy lives and runs, the template does not.
    fixture.engine.Frame(0.1);
    fixture.engine.Frame(0.1);
    // Two frames with the copied step of 5 give 10.
    EXPECT_EQ(copy.Get<Counter>()->count, 10);
    EXPECT_EQ(photo.Get<Counter>()->count, 0);
    copy.Get<Image>()->sprite = "emoji:🐻";
    EXPECT_EQ(photo.Get<Image>()->sprite, "emoji:🦊");
    EXPECT_EQ(photo.Get<Button>()->RuntimeListenerCount(), 1u);
}

TEST(CopyUnder, ACopyOfARunningBehaviourStartsAfresh) {
    EngineFixture fixture;
    Log log;
    auto scene = std::make_unique<Scene>("Main");
    Object& root = scene->AddRoot("Root");
    Object& original = root.AddChild("Original");
    testing::Record(original, log);
    fixture.engine.AddScene(std::move(scene));
    fixture.engine.Frame(0.1);
    // Drops what the original logged in its first frame, so its own start-up is not mistaken for
    // the copy's.
    log.clear();
    // Renamed before the next frame, so that the copy's log entries can be told from the
    // original's.
    original.CopyUnder(root).SetName("Copy");
    fixture.engine.Frame(0.1);
    // The copy goes through its whole start-up before either object updates; the updates then
    // follow child order.
    EXPECT_EQ(log, (Log{"Copy:Awake", "Copy:OnEnable", "Copy:Start", "Original:Update", "Copy:Update"}));
}

} // namespace
} // namespace ww::view
