/*
 * Drives a ScenarioRunner through script lines, without a window, and checks what they do to the
 * clock, the input, the scene and the printed output. SetUp writes a small scene to a temporary
 * directory, Start builds and boots a runner on it, and Try executes one line and turns a refusal
 * into its reason. An InputProbe in the scene copies the input of the frames it is updated in to
 * g_frames, which the tests read back and clear between commands. A test changes options before
 * Start, because the runner receives them when it is built.
 */
#include "platform/headless/scenario_runner.hpp"
#include "view/text.hpp"
#include "view/toggle.hpp"

#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <sstream>
#include <unistd.h>

namespace ww::platform {
namespace {

namespace fs = std::filesystem;

// Records what input each frame brought.
struct Frame {
    bool back = false;
    std::vector<view::Touch> touches;
};
// Global because the registry creates the probe from its type name, which leaves a test no way to
// hand it a target. SetUp clears it so that one test's frames do not count in the next.
std::vector<Frame> g_frames;

class InputProbe : public view::BehaviourT<InputProbe> {
public:
    void Update() override {
        // Copied, since the engine's input moves on with the next frame while the tests look back
        // over many.
        g_frames.push_back({view::Current().input().backKey, view::Current().input().touches});
    }
};

// The objects differ in the one thing that makes a click or check succeed or fail: Locked is not
// interactable, Flat has no width, and Beyond lies right of a 750 wide screen. Rectangles without
// anchors count from the screen's middle. Items is 900 tall inside a 300 tall List, which leaves
// 600 to scroll. Changing a name or an offset breaks the messages and coordinates expected below.
const char* kProbeScene = R"({
  "scene": "Probe",
  "objects": [
    { "name": "Canvas", "rect": { "anchors": [0, 0, 1, 1], "offsets": [0, 0, 0, 0] },
      "behaviours": [ { "type": "InputProbe" } ],
      "children": [
        { "name": "Sound", "rect": { "offsets": [0, 0, 100, 100] }, "image": {}, "toggle": { "isOn": false } },
        { "name": "Locked", "rect": { "offsets": [-300, -300, -200, -200] }, "image": {},
          "button": { "interactable": false } },
        { "name": "Hidden", "shown": false, "image": {}, "button": {} },
        { "name": "Plain", "rect": { "offsets": [200, 200, 300, 300] }, "text": { "text": "Plain text" } },
        { "name": "Flat", "rect": { "offsets": [-300, 300, -300, 400] }, "image": {}, "button": {} },
        { "name": "Beyond", "rect": { "offsets": [600, 0, 700, 100] }, "image": {}, "button": {} },
        { "name": "Two Words", "rect": { "offsets": [200, -300, 300, -200] },
          "text": { "text": "line one\nline two" } },
        { "name": "List", "rect": { "offsets": [-300, -650, 300, -350] }, "image": {},
          "scroll": { "content": "Items" },
          "children": [ { "name": "Items", "rect": { "anchors": [0, 1, 1, 1], "pivot": [0.5, 1],
                                                     "offsets": [0, -900, 0, 0] }, "image": {} } ] }
      ] }
  ]
})";

// A script line and why it must fail, or "" for one that must pass.
struct Case {
    const char* line;
    const char* reason;
};

class RunnerTest : public ::testing::Test {
protected:
    void SetUp() override {
        g_frames.clear();
        // The process number keeps test processes running side by side out of each other's files.
        dir = fs::temp_directory_path() / ("ww-runner-" + std::to_string(::getpid()));
        fs::create_directories(dir / "data");
        std::ofstream(dir / "Probe.json") << kProbeScene;
        options.headless = true;
        options.scene = dir / "Probe.json";
        options.now = view::DateTime::FromCivil(2026, 1, 1, 10, 0, 0);
    }
    void TearDown() override { fs::remove_all(dir); }

    // Builds a fresh runner from the current options; a second call in one test replaces the first
    // runner, so references into the old engine must not be used afterwards. InputProbe is
    // registered before Boot because the scene names that type. Booting runs no frames, which the
    // exact frame counts below rely on.
    ScenarioRunner& Start() {
        runner = std::make_unique<ScenarioRunner>(options, dir / "data", out);
        runner->engine().registry().RegisterBehaviour<InputProbe>("InputProbe");
        runner->Boot();
        return *runner;
    }
    // Runs one line; the failure reason, or "" when it passed.
    std::string Try(const std::string& text) {
        // Goes through ReadScript so that a line is split just as in a script file. Text that is
        // blank or a comment gives no line, and at(0) then throws. Exceptions other than
        // CommandFailed are not caught here and fail the test.
        std::istringstream in(text);
        const auto lines = ReadScript(in);
        try {
            runner->Execute(lines.at(0));
            return "";
        } catch (const CommandFailed& e) {
            return e.what();
        }
    }
    view::DateTime Now() { return runner->services().clock.Now(); }

    fs::path dir;
    LaunchOptions options;
    std::ostringstream out;
    // Declared after out, so it is destroyed first: the runner writes to that stream.
    std::unique_ptr<ScenarioRunner> runner;
};

TEST_F(RunnerTest, FramesAndWaitsMoveTheClockByWholeFrames) {
    Start();
    const view::DateTime start = Now();
    EXPECT_EQ(Try("frame 60"), "");
    // A tick is 100 ns, so a frame lasts 166666.67 ticks. Cutting that to 166666 in each of 60
    // frames would come out 40 ticks short of the second.
    EXPECT_EQ((Now() - start).ticks, view::TimeSpan::kTicksPerSecond); // no drift from 1/60 s steps
    EXPECT_EQ(Try("wait 2.5"), "");
    // 3.5 seconds, written as 35 tenths to stay in whole ticks.
    EXPECT_EQ((Now() - start).ticks, 35 * view::TimeSpan::kTicksPerSecond / 10);
    // 60 frames, then 2.5 s at 60 a second makes 150 more.
    EXPECT_EQ(runner->engine().frameCount(), 210);
    EXPECT_EQ(g_frames.size(), 210u);
    EXPECT_NEAR(runner->engine().time(), 3.5, 1e-9);
}

TEST_F(RunnerTest, TimeScaleSpeedsTheClockNotTheFrames) {
    options.timeScale = 60;
    Start();
    const view::DateTime start = Now();
    EXPECT_EQ(Try("frame 60"), "");
    // 60 frames are one second of engine time, and the scale of 60 turns that into one minute on
    // the clock.
    EXPECT_EQ((Now() - start).ticks, view::TimeSpan::kTicksPerMinute);
    EXPECT_NEAR(runner->engine().time(), 1.0, 1e-9);
}

TEST_F(RunnerTest, ClockCommands) {
    Start();
    const view::DateTime start = Now();
    EXPECT_EQ(Try("clock +1h30m"), "");
    EXPECT_EQ((Now() - start).TotalMinutes(), 90);
    EXPECT_EQ(Try("clock -2h"), "");
    // Shifts add up: 90 minutes forward and 120 back leave the clock 30 before the start.
    EXPECT_EQ((Now() - start).TotalMinutes(), -30);
    EXPECT_EQ(Try("clock set 2026-01-01T23:00:00"), "");
    EXPECT_EQ(Now(), view::DateTime::FromCivil(2026, 1, 1, 23, 0, 0));
    EXPECT_EQ(runner->engine().frameCount(), 0); // the clock moves without frames

    EXPECT_NE(Try("clock 1h"), "");
    EXPECT_NE(Try("clock set tomorrow"), "");
    // One hour after the earliest time the calendar holds, so that going back two hours has
    // nowhere to land.
    EXPECT_EQ(Try("clock set 0001-01-01T01:00:00"), "");
    EXPECT_EQ(Try("clock -2h"), "moves the clock out of the calendar");
    EXPECT_EQ(Now(), view::DateTime::FromCivil(1, 1, 1, 1, 0, 0)); // a refused move changes nothing
}

TEST_F(RunnerTest, BackHoldsTheKeyForOneFrameAndSwipesDragAcrossTheMiddle) {
    Start();
    EXPECT_EQ(Try("back"), "");
    EXPECT_EQ(Try("frame"), "");
    // "back" runs a frame of its own, and a bare "frame" runs one more.
    ASSERT_EQ(g_frames.size(), 2u);
    EXPECT_TRUE(g_frames[0].back);
    EXPECT_FALSE(g_frames[1].back);

    g_frames.clear();
    EXPECT_EQ(Try("swipe left"), "");
    ASSERT_GE(g_frames.size(), 3u);
    ASSERT_EQ(g_frames.front().touches.size(), 1u);
    EXPECT_EQ(g_frames.front().touches[0].phase, view::TouchPhase::Began);
    EXPECT_EQ(g_frames.back().touches[0].phase, view::TouchPhase::Ended);
    // Just beyond the right edge of the 750 wide screen, so that the first position passes the
    // comparison wherever the swipe starts.
    float lastX = 751;
    for (const Frame& f : g_frames) {
        ASSERT_EQ(f.touches.size(), 1u);
        // Half of the 1334 high screen: the finger keeps to the middle line.
        EXPECT_EQ(f.touches[0].position.y, 667);
        EXPECT_LE(f.touches[0].position.x, lastX); // never back to the right
        lastX = f.touches[0].position.x;
    }
    // The swipe has to cover more than half of the screen's width.
    EXPECT_GT(g_frames.front().touches[0].position.x - g_frames.back().touches[0].position.x, 375);

    g_frames.clear();
    EXPECT_EQ(Try("swipe right"), "");
    EXPECT_LT(g_frames.front().touches[0].position.x, g_frames.back().touches[0].position.x);
    EXPECT_EQ(Try("swipe up"), "wants left or right");
}

TEST_F(RunnerTest, ClicksGoThroughInputAndRefuseWhatAPlayerCouldNotClick) {
    Start();
    const view::Toggle* sound = runner->engine().Find("Canvas/Sound")->Get<view::Toggle>();
    EXPECT_EQ(Try("toggle Canvas/Sound"), "");
    EXPECT_TRUE(sound->isOn());
    ASSERT_GE(g_frames.size(), 2u);
    // A click takes a frame for the press and another for the lift, so its last two frames hold
    // Began and Ended.
    EXPECT_EQ(g_frames[g_frames.size() - 2].touches.at(0).phase, view::TouchPhase::Began);
    EXPECT_EQ(g_frames.back().touches.at(0).phase, view::TouchPhase::Ended);
    EXPECT_EQ(g_frames.back().touches[0].position.x, 375 + 50); // the toggle's centre
    EXPECT_EQ(Try("click Canvas/Sound"), "");
    // The first command switched the toggle on, so a second press through "click" switches it off
    // again.
    EXPECT_FALSE(sound->isOn());

    // The reasons also fix the order of the checks: Locked fails "toggle" for having no Toggle,
    // before its interactable flag matters. The coordinates follow from the scene: Flat has its
    // centre at 375 - 300 = 75 and 667 + 350 = 1017, and Beyond at 375 + 650 = 1025 and 667 + 50 =
    // 717.
    const Case refused[] = {
        {"click Canvas/Nowhere", "no object \"Canvas/Nowhere\""},
        {"click Canvas/Hidden", "\"Canvas/Hidden\" is hidden (Canvas/Hidden)"},
        {"click Canvas/Plain", "\"Canvas/Plain\" has no Button or Toggle"},
        {"click Canvas/Locked", "\"Canvas/Locked\" is not interactable"},
        {"toggle Canvas/Locked", "\"Canvas/Locked\" has no Toggle"},
        {"click Canvas/Flat", "\"Canvas/Flat\" is not under any input at its centre (75, 1017)"},
        {"click Canvas/Beyond", "\"Canvas/Beyond\" is off-screen at its centre (1025, 717)"},
        {"click", "names no object"},
    };
    for (const Case& c : refused)
        EXPECT_EQ(Try(c.line), c.reason) << c.line;
}

TEST_F(RunnerTest, ChecksSayWhatTheyFound) {
    Start();
    // A missing object does not pass as hidden, and a text has to match whole, not just at its
    // start. In a script line, \n written as two characters stands for a line break, and a path
    // with spaces needs quotes. The limit of "wait" follows from that of "frame": 16666 s is
    // 999960 frames, while 16667 s would be 1000020, above the million.
    const Case cases[] = {
        {"expect Canvas/Plain shown", ""},
        {"expect Canvas/Hidden hidden", ""},
        {"expect Canvas/Hidden shown", "\"Canvas/Hidden\" is hidden (Canvas/Hidden)"},
        {"expect Canvas/Plain hidden", "\"Canvas/Plain\" is shown (Canvas/Plain)"},
        {"expect Canvas/Nowhere hidden", "no object \"Canvas/Nowhere\""},
        {"expect Canvas/Plain visible", "wants PATH shown, PATH hidden, wallet N or notifications N"},
        {"expect-text Canvas/Plain Plain text", ""},
        {"expect-text Canvas/Plain Plain", "the text is \"Plain text\", not \"Plain\""},
        {"expect-text Canvas/Sound x", "\"Canvas/Sound\" has no Text"},
        {"expect-text \"Canvas/Two Words\" line one\\nline two", ""},
        {"expect-text \"Canvas/Two Words\" line one line two",
         "the text is \"line one\\nline two\", not \"line one line two\""},
        {"expect-text \"Canvas/Two Words line one", "wants PATH TEXT, or \"PATH WITH SPACES\" TEXT"},
        {"expect wallet 5", "expect wallet needs the game; this run loaded one scene (--scene)"},
        {"restart", "restart needs the game; this run loaded one scene (--scene)"},
        {"dump save", "dump save needs the game; this run loaded one scene (--scene)"},
        {"ad finished", "ad needs the game; this run loaded one scene (--scene)"},
        {"frame 0", "takes 1 to 1000000 frames"},
        {"frame two", "takes 1 to 1000000 frames"},
        {"frame 1000001", "takes 1 to 1000000 frames"},
        {"wait -1", "takes seconds up to 16666, e.g. wait 2.5; move the clock for longer"},
        {"wait 16667", "takes seconds up to 16666, e.g. wait 2.5; move the clock for longer"},
        {"pause now", "takes no argument"},
        {"screen 320", "wants WIDTHxHEIGHT, e.g. screen 750x1334"},
        {"frobnicate", "unknown command \"frobnicate\""},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Try(c.line), c.reason) << c.line;
}

TEST_F(RunnerTest, ScrollDragsInsideTheScrollViewAndNeverClicks) {
    Start();
    const view::Object* items = runner->engine().Find("Canvas/List/Items");
    // Compared as before and after, so the test does not depend on how far one drag moves the
    // content.
    const float top = items->anchoredPosition().y;
    EXPECT_EQ(Try("scroll Canvas/List down"), "");
    const float down = items->anchoredPosition().y;
    EXPECT_GT(down, top); // the content rose: what lay below came into view
    // Names the content, not the scroll view: the command also accepts an object inside one.
    EXPECT_EQ(Try("scroll Canvas/List/Items up"), "");
    EXPECT_LT(items->anchoredPosition().y, down);
    // The drag is one finger from press to lift, moving upwards for "down".
    ASSERT_GE(g_frames.size(), 10u);
    const auto& last = g_frames.back().touches.at(0);
    EXPECT_EQ(last.phase, view::TouchPhase::Ended);
    EXPECT_EQ(Try("scroll Canvas/Plain down"), "\"Canvas/Plain\" is in no scroll view");
    EXPECT_EQ(Try("scroll Canvas/List sideways"), "wants PATH up or PATH down");
}

TEST_F(RunnerTest, NotificationsAreListedAndChecked) {
    Start();
    view::SystemNotification n{"wildwend_animals", "Wildwend", "An animal has been spotted at Antarctica!",
                               view::DateTime::FromCivil(2026, 1, 1, 10, 30, 0) + view::TimeSpan{5}};
    runner->services().notifications.Schedule(n);
    // A time given to the second finds the notification despite its extra ticks, and so does the
    // exact time. The refusals list what is scheduled, so that a failed script shows what was
    // there.
    const Case cases[] = {
        {"expect notifications 1", ""},
        {"expect-notification 2026-01-01T10:30:00 An animal has been spotted at Antarctica!", ""},
        {"expect-notification 2026-01-01T10:30:00.0000005 An animal has been spotted at Antarctica!", ""},
        {"expect notifications 0",
         "1 notifications are scheduled, not 0; 2026-01-01T10:30:00.0000005 "
         "wildwend_animals \"Wildwend\" \"An animal has been spotted at Antarctica!\""},
        {"expect-notification 2026-01-01T10:31:00 An animal has been spotted at Antarctica!",
         "no notification at 2026-01-01T10:31:00 reads \"An animal has been spotted at Antarctica!\" "
         "(scheduled: 2026-01-01T10:30:00.0000005 wildwend_animals \"Wildwend\" \"An animal has been "
         "spotted at Antarctica!\")"},
        {"expect-notification soon text",
         "wants TIME TEXT, e.g. 2026-01-01T10:30:00 An animal has been spotted at ...!"},
        {"expect notifications some", "wants a number of notifications"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Try(c.line), c.reason) << c.line;
    EXPECT_EQ(Try("dump notifications"), "");
    EXPECT_NE(out.str().find("notification 2026-01-01T10:30:00.0000005 wildwend_animals \"Wildwend\""),
              std::string::npos)
        << out.str();
    runner->services().notifications.CancelAll();
    EXPECT_EQ(Try("dump notifications"), "");
    // The stream still holds the earlier dump, so this searches for the line that stands for an
    // empty list and does not compare the whole output.
    EXPECT_NE(out.str().find("no notifications\n"), std::string::npos);
}

TEST_F(RunnerTest, ScreenSeedAndTreeDump) {
    Start();
    EXPECT_EQ(Try("screen 320x480"), "");
    EXPECT_EQ(runner->engine().screen().width, 320);
    // A new size brings a safe area that covers the whole screen, until "safe-area" narrows it.
    EXPECT_EQ(runner->engine().screen().safeArea, (view::Rect{0, 0, 320, 480}));
    EXPECT_EQ(Try("safe-area 0,40,320,400"), "");
    EXPECT_EQ(runner->engine().screen().safeArea, (view::Rect{0, 40, 320, 400}));

    EXPECT_EQ(Try("seed 7"), "");
    view::SeededRandom same(7);
    // Equal first draws show that the seed reached the runner's generator. A frame run between the
    // seed and this draw could use up numbers and break the match.
    EXPECT_EQ(runner->services().random.Range(1'000'000), same.Range(1'000'000));

    EXPECT_EQ(Try("dump tree Canvas"), "");
    // What follows "dump tree" is a path, even when it repeats the command's own word.
    EXPECT_EQ(Try("dump tree tree"), "no object \"tree\"");
    const std::string tree = out.str();
    // Children are indented by two spaces below their parent. Matching both lines in one string
    // also shows that Sound comes directly after Canvas.
    EXPECT_NE(tree.find("Canvas [InputProbe]\n  Sound [Image] [Toggle(off)]\n"), std::string::npos) << tree;
    EXPECT_NE(tree.find("  Hidden (hidden) [Image] [Button]\n"), std::string::npos) << tree;
    EXPECT_NE(tree.find("  Plain [Text \"Plain text\"]\n"), std::string::npos) << tree;
}

TEST_F(RunnerTest, TreeDumpWithRectanglesGivesEachObjectsPlaceOnTheScreen) {
    Start();
    EXPECT_EQ(Try("dump tree --rects Canvas"), "");
    const std::string tree = out.str();
    // After the @ come the corner with the smallest x and y, then width and height.
    EXPECT_NE(tree.find("Canvas [InputProbe] @ 0.0,0.0 750.0x1334.0\n"), std::string::npos) << tree;
    // Centred anchors: the offsets count from the screen's middle.
    EXPECT_NE(tree.find("  Sound [Image] [Toggle(off)] @ 375.0,667.0 100.0x100.0\n"), std::string::npos)
        << tree;
    // 375 - 300 = 75 and 667 + 300 = 967; an object without width is still listed.
    EXPECT_NE(tree.find("  Flat [Image] [Button] @ 75.0,967.0 0.0x100.0\n"), std::string::npos) << tree;
    EXPECT_NE(Try("dump tree --rectangles"), "");
}

TEST_F(RunnerTest, HeadlessScreenIsThePhoneUnlessASizeIsGiven) {
    Start();
    EXPECT_EQ(runner->engine().screen().width, 750);
    EXPECT_EQ(runner->engine().screen().height, 1334);
    // Changes nothing in the runner already started; the next Start picks it up.
    options.size = {400, 800};
    options.sizeGiven = true;
    options.safeArea = view::Rect{0, 50, 400, 700};
    Start();
    EXPECT_EQ(runner->engine().screen().width, 400);
    EXPECT_EQ(runner->engine().screen().safeArea, (view::Rect{0, 50, 400, 700}));
}

TEST_F(RunnerTest, AWindowWiderThanAPhoneGivesThePortraitScreenInside) {
    options.size = {1024, 768};
    options.sizeGiven = true;
    Start();
    // The width is cut to three quarters of the height, 768 * 3 / 4 = 576, and the remaining 448
    // is split evenly, which puts the screen at x = 224.
    EXPECT_EQ(runner->engine().screen().width, 576);
    EXPECT_EQ(runner->engine().screen().height, 768);
    EXPECT_EQ(runner->placement().area, (view::Rect{224, 0, 576, 768}));
    EXPECT_EQ(Try("screen 1920x1080"), "");
    // The same rule applies to a size set by command: 1080 * 3 / 4 = 810.
    EXPECT_EQ(runner->engine().screen().width, 810);
    EXPECT_EQ(Try("safe-area 0,0,1920,1000"), "");
    // The area given spans the whole 1920 wide window; the engine gets it cut to the 810 wide
    // screen.
    EXPECT_EQ(runner->engine().screen().safeArea, (view::Rect{0, 0, 810, 1000}));
}

} // namespace
} // namespace ww::platform
