#include "engine_fixture.hpp"
#include "view/animator.hpp"
#include "view/audio_source.hpp"
#include "view/button.hpp"
#include "view/test_services.hpp"
#include "view/toggle.hpp"

#include <gtest/gtest.h>

namespace ww::view {
namespace {

using testing::EngineFixture;
using Log = std::vector<std::string>;

struct ComponentsTest : ::testing::Test, EngineFixture {
    Log log;
    RecordingLog debugLog;
    Object* root = nullptr;
    Object* menu = nullptr;
    Object* panel = nullptr;
    ComponentsTest() {
        engine.services().log = &debugLog;
        auto scene = std::make_unique<Scene>("Main");
        // The pointers stay good after the scene is handed to the engine below, because moving the
        // unique_ptr changes the owner and not the scene's address.
        root = &scene->AddRoot("Root");
        menu = &root->AddChild("Menu");
        menu->Hide();
        panel = &root->AddChild("Panel");
        engine.AddScene(std::move(scene));
    }
};

TEST_F(ComponentsTest, AClickRunsTheAuthoredActionsThenTheHandlersInOrder) {
    engine.registry().AddOperation("Shop.Buy", [&](const std::string& arg) {
        // Writes down the menu's state at the moment of the call, which proves that the Show
        // action before it has already run.
        log.push_back("Buy(" + arg + ") menu " + (menu->IsShownSelf() ? "shown" : "hidden"));
    });
    Button& button = root->AddChild("Buy").Add<Button>();
    // The two unknown names sit among valid entries on purpose: they are logged, and the handlers
    // after them still run.
    button.authored = {{Action::Kind::Show, "Root/Menu", "", ""}, // a hidden object is found
                       {Action::Kind::ToggleShown, "Panel", "", ""},
                       {Action::Kind::Call, "", "Shop.Buy", "5000"},
                       {Action::Kind::Hide, "Nowhere", "", ""},
                       {Action::Kind::Call, "", "Shop.Unknown", ""}};
    button.AddListener([&] { log.push_back("first handler"); });
    button.AddListener([&] { log.push_back("second handler"); });
    button.Click();
    EXPECT_EQ(log, (Log{"Buy(5000) menu shown", "first handler", "second handler"}));
    EXPECT_FALSE(panel->IsShownSelf());
    ASSERT_EQ(debugLog.lines.size(), 2u);
    EXPECT_EQ(debugLog.lines[0], "Button \"Root/Buy\": no object \"Nowhere\"");
    EXPECT_EQ(debugLog.lines[1], "Button \"Root/Buy\": no operation \"Shop.Unknown\"");

    log.clear();
    // Drops the handlers added in code; the authored actions stay and run again.
    button.RemoveAllListeners();
    button.Click();
    EXPECT_EQ(log, (Log{"Buy(5000) menu shown"}));
    // ToggleShown hid the panel on the first click and brings it back on the second.
    EXPECT_TRUE(panel->IsShownSelf());
}

TEST_F(ComponentsTest, AHandlerMayRemoveItsOwnButton) {
    Object& item = panel->AddChild("Item");
    Button& button = item.Add<Button>();
    // This destroys the button while its click is still going through the handlers, so Click must
    // not depend on the button's own list surviving the call.
    button.AddListener([&] { panel->RemoveChildren(); });
    button.AddListener([&] { log.push_back("still called"); });
    button.Click();
    EXPECT_EQ(panel->ChildCount(), 0u);
    EXPECT_EQ(log, (Log{"still called"}));
}

TEST_F(ComponentsTest, ToggleNotifiesOnlyRealChanges) {
    Toggle& toggle = panel->Add<Toggle>();
    std::vector<bool> seen;
    toggle.AddListener([&](bool on) { seen.push_back(on); });
    toggle.Set(true);
    toggle.Set(true);
    toggle.SetWithoutNotify(false);
    toggle.Click();
    toggle.Click();
    // Set(true) reports once and its repeat is silent, as is SetWithoutNotify(false). The two
    // clicks then report true and false.
    EXPECT_EQ(seen, (std::vector<bool>{true, true, false}));
    EXPECT_FALSE(toggle.isOn());
}

struct RecordingAudio : Audio {
    Log calls;
    void Play(const AudioSource& s) override { calls.push_back("play " + s.clip); }
    void Stop(const AudioSource& s) override { calls.push_back("stop " + s.clip); }
};

TEST_F(ComponentsTest, AudioGoesThroughTheServiceWhenThereIsOne) {
    AudioSource& source = panel->Add<AudioSource>();
    source.clip = "Kaching";
    source.Play(); // no service: silent, still counted
    RecordingAudio audio;
    engine.services().audio = &audio;
    source.Play();
    source.Stop();
    // Already stopped, so this must not reach the service a second time.
    source.Stop();
    EXPECT_EQ(audio.calls, (Log{"play Kaching", "stop Kaching"}));
    // The silent Play before the service was set counts too.
    EXPECT_EQ(source.playCount(), 2);
    EXPECT_FALSE(source.isPlaying());
}

TEST_F(ComponentsTest, SourcesThatPlayOnAwakeStartWithTheirScene) {
    auto scene = std::make_unique<Scene>("Forest");
    Object& music = scene->AddRoot("Music");
    music.Add<AudioSource>().playOnAwake = true;
    Object& quiet = scene->AddRoot("Quiet");
    quiet.Add<AudioSource>().playOnAwake = true;
    quiet.Hide();
    // Playing starts here, when the scene joins the engine, so the flags and the hiding have to be
    // set before it. The source on the hidden object stays silent.
    engine.AddScene(std::move(scene));
    EXPECT_TRUE(music.Get<AudioSource>()->isPlaying());
    EXPECT_FALSE(quiet.Get<AudioSource>()->isPlaying());
}

TEST_F(ComponentsTest, AnimatorStatesAdvanceOnlyWhileShown) {
    Animator& animator = panel->Add<Animator>();
    animator.states = {{"Idle", "pulse"}, {"Open", "slide"}};
    animator.defaultState = "Idle";
    engine.Frame(0.25);
    EXPECT_EQ(animator.CurrentState(), "Idle");
    EXPECT_DOUBLE_EQ(animator.StateTime(), 0.25);
    animator.Play("Open");
    animator.Play("Fly"); // unknown: logged, the state stays
    EXPECT_EQ(animator.CurrentState(), "Open");
    EXPECT_EQ(debugLog.lines, (Log{"Animator \"Root/Panel\": no state \"Fly\""}));
    engine.Frame(0.5);
    panel->Hide();
    engine.Frame(0.5);
    // Play started the time again from zero: 0.25 from Idle is not carried over, and the last
    // frame adds nothing because the panel is hidden.
    EXPECT_DOUBLE_EQ(animator.StateTime(), 0.5);
    animator.SetBool("Shut", true);
    EXPECT_TRUE(animator.GetBool("Shut"));
    // A name that was never set reads as false.
    EXPECT_FALSE(animator.GetBool("Never set"));
}

} // namespace
} // namespace ww::view
