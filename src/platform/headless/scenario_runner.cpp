#include "platform/headless/scenario_runner.hpp"

#include "platform/headless/decimal_number.hpp"
#include "platform/headless/local_time.hpp"
#include "platform/headless/tree_dump.hpp"
#include "shell/game_boot.hpp"
#include "shell/main_controller.hpp"
#include "view/button.hpp"
#include "view/content_loader.hpp"
#include "view/text.hpp"
#include "view/toggle.hpp"

#include <algorithm>
#include <charconv>
#include <cmath>

namespace ww::platform {

namespace {

// About 4.6 hours of frames: longer spans are for the clock command, which runs no frames.
constexpr int kMostFrames = 1'000'000;

// Reads the whole text or nothing: "12a" and an empty text give nullopt, as does a value outside
// T. For an unsigned T a leading minus is refused too.
template <class T> std::optional<T> Number(std::string_view text) {
    T value{};
    const auto [ptr, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (text.empty() || ec != std::errc() || ptr != text.data() + text.size()) return std::nullopt;
    return value;
}

std::string Quoted(const std::string& s) {
    return "\"" + s + "\"";
}

// What a touch on `o` presses: the nearest object up the tree with a button or toggle, as the
// engine's input does.
view::Object* ClickTarget(view::Object* o) {
    // A null object, as from a hit test that found nothing, skips the loop and gives null.
    for (; o; o = o->Parent())
        if (o->Get<view::Button>() || o->Get<view::Toggle>()) return o;
    return nullptr;
}

std::string PointText(view::Vector2 p) {
    return "(" + std::to_string(int(std::lround(p.x))) + ", " + std::to_string(int(std::lround(p.y))) + ")";
}

// The far edges are outside: on a screen 750 wide, x = 749.5 counts and x = 750 does not.
bool IsOnScreen(view::Vector2 p, const view::Screen& screen) {
    return p.x >= 0 && p.y >= 0 && p.x < float(screen.width) && p.y < float(screen.height);
}

// Only for one-scene runs: an operation authored buttons can call to leave a trace in the log.
void RegisterEngineLevel(view::Registry& registry) {
    registry.AddOperation("Runner.Log", [](const std::string& text) { view::DebugLog(text); });
}

} // namespace

// Without a given time the clock starts at the machine's local time; without a given seed the
// random numbers start from 1, so they repeat from run to run. The placement has to be worked out
// before NewEngine, which copies its screen into the engine.
ScenarioRunner::ScenarioRunner(const LaunchOptions& options, const std::filesystem::path& dataDir,
                               std::ostream& out)
    : options_(options), services_(dataDir, options.now.value_or(RealLocalTime()), options.seed.value_or(1)),
      out_(out) {
    window_ = options.sizeGiven ? options.size : LaunchOptions::kHeadlessScreen;
    windowSafeArea_ = options.safeArea;
    placement_ = view::PlaceScreen(window_.width, window_.height, windowSafeArea_);
    NewEngine();
}

ScenarioRunner::~ScenarioRunner() {
    // The game's state is reset while the engine still exists, and only then does the engine go.
    // The restart command keeps the same order.
    if (gameLoaded_) ResetGame();
    engine_.reset();
}

// Builds an engine around the services this runner already holds, so after a restart the clock,
// the random numbers and the files carry on. Settings that live in the engine, such as the screen
// and reduced motion, have to be applied again here, or a restart would lose them.
void ScenarioRunner::NewEngine() {
    engine_ = std::make_unique<view::Engine>();
    services_.Install(*engine_);
    InstallStandIns();
    engine_->screen() = placement_.screen;
    engine_->prefersReducedMotion = options_.reducedMotion;
    view::SetCurrent(engine_.get());
}

// Needed after each change of the window or its safe area: the engine takes the new screen first,
// and then the game lays itself out by it. A one-scene run has no game controllers to tell.
void ScenarioRunner::PlaceInWindow() {
    placement_ = view::PlaceScreen(window_.width, window_.height, windowSafeArea_);
    engine_->screen() = placement_.screen;
    if (gameLoaded_) MainController::LayOutScreenAgain();
}

void ScenarioRunner::Boot() {
    if (options_.scene) {
        // Registered before the scene is loaded, because the loader is handed this registry.
        RegisterEngineLevel(engine_->registry());
        const std::filesystem::path folder = options_.scene->parent_path();
        // Other scenes are looked for beside the first one: a request for "Shop" reads Shop.json
        // in the same folder. The engine is reached through this at the time of the call, so the
        // source does not hold on to its own copy.
        engine_->SetSceneSource([this, folder](const std::string& name) {
            return view::LoadSceneFile(folder / (name + ".json"), engine_->registry());
        });
        engine_->AddScene(view::LoadSceneFile(*options_.scene, engine_->registry()));
    } else {
        const auto main = options_.contentDir / "scenes" / "Main.json";
        if (!std::filesystem::exists(main))
            throw std::runtime_error(
                options_.contentDir.string() +
                " holds no game (no scenes/Main.json); give --scene FILE to run one scene");
        BootGame(*engine_, options_.contentDir);
        // From here on RequireGame lets game commands through, and the destructor knows that there
        // is game state to reset.
        gameLoaded_ = true;
    }
    engine_->StartPending();
}

int ScenarioRunner::Run(const std::vector<ScriptLine>& lines, const std::string& scriptName,
                        std::ostream& err) {
    // Stops at the first failure, because later lines count on the state the failed one should
    // have left. CommandFailed means that the script's step or check did not hold; any other
    // exception is reported as a failure of the game.
    for (const ScriptLine& line : lines) {
        try {
            Execute(line);
        } catch (const CommandFailed& e) {
            err << scriptName << ":" << line.number << ": " << line.original << ": " << e.what() << "\n";
            return 1;
        } catch (const std::exception& e) {
            err << scriptName << ":" << line.number << ": " << line.original
                << ": the game failed: " << e.what() << "\n";
            return 1;
        }
    }
    return 0;
}

void ScenarioRunner::RunFrames(int count, const view::InputState& input) {
    for (int i = 0; i < count; ++i) {
        // Whole ticks per frame, so that 60 frames are exactly one (scaled) second.
        const double ticksPerFrame =
            double(view::TimeSpan::kTicksPerSecond) * kFrameSeconds * options_.timeScale;
        // Rounds the running total instead of each frame, so the error never adds up. At scale 1 a
        // frame is 166,666.67 ticks, and the first three frames advance by 166,667, 166,666 and
        // 166,667, which makes exactly 500,000.
        const auto before = int64_t(std::llround(double(frameIndex_) * ticksPerFrame));
        const auto after = int64_t(std::llround(double(frameIndex_ + 1) * ticksPerFrame));
        ++frameIndex_;
        // The clock moves before the frame, so the game sees the time at the frame's end. The time
        // scale affects this clock only; the engine is given the plain frame length.
        services_.clock.Advance(view::TimeSpan{after - before});
        engine_->Frame(kFrameSeconds, RouteToStandIns(input));
        StandInsFrame();
        engine_->BuildDrawList(); // the back end's draw: the layout pass runs here
    }
}

// Picks the handler by the command's name. Commands whose argument may hold spaces, such as an
// object path, are given the untouched rest of the line; the others use the split words and check
// how many there are.
void ScenarioRunner::Execute(const ScriptLine& line) {
    const std::string& c = line.command;
    const std::vector<std::string> words = Words(line.rest);
    auto noArguments = [&] {
        if (!words.empty()) throw CommandFailed("takes no argument");
    };
    if (c == "frame") {
        if (words.size() > 1) throw CommandFailed("takes one number of frames at most");
        const auto n = words.empty() ? std::optional<int>(1) : Number<int>(words[0]);
        if (!n || *n < 1 || *n > kMostFrames)
            throw CommandFailed("takes 1 to " + std::to_string(kMostFrames) + " frames");
        RunFrames(*n);
    } else if (c == "wait") {
        const auto seconds = words.size() == 1 ? ParseDecimal(words[0]) : std::nullopt;
        // Written as a negated comparison so that a value that is not a number is refused as well.
        // "wait 2.5" becomes 150 frames and "wait 0" runs none.
        if (!seconds || !(*seconds >= 0) || *seconds / kFrameSeconds > kMostFrames)
            throw CommandFailed("takes seconds up to " + std::to_string(int(kMostFrames * kFrameSeconds)) +
                                ", e.g. wait 2.5; move the clock for longer");
        RunFrames(int(std::llround(*seconds / kFrameSeconds)));
    } else if (c == "clock") {
        Clock(line.rest);
    } else if (c == "pause" || c == "resume") {
        noArguments();
        // Only sets the state; frames run when a later command asks for them.
        engine_->SetPaused(c == "pause");
    } else if (c == "click" || c == "toggle") {
        if (line.rest.empty()) throw CommandFailed("names no object");
        Click(line.rest, c == "toggle");
    } else if (c == "back") {
        noArguments();
        view::InputState input;
        input.backKey = true;
        RunFrames(1, input);
    } else if (c == "key") {
        Key(line.rest);
    } else if (c == "expect-focus") {
        ExpectFocus(line.rest);
    } else if (c == "swipe") {
        Swipe(line.rest);
    } else if (c == "expect") {
        Expect(line.rest);
    } else if (c == "expect-text") {
        ExpectText(line.rest);
    } else if (c == "expect-notification") {
        ExpectNotification(line.rest);
    } else if (c == "scroll") {
        Scroll(line.rest);
    } else if (c == "dump") {
        Dump(line.rest);
    } else if (c == "screen") {
        const auto size = words.size() == 1 ? ParseScreenSize(words[0]) : std::nullopt;
        if (!size) throw CommandFailed("wants WIDTHxHEIGHT, e.g. screen 750x1334");
        window_ = *size;
        // The old safe area was measured in the old window's pixels, so it is dropped. A script
        // that wants both has to give screen first and safe-area after it.
        windowSafeArea_.reset();
        PlaceInWindow();
    } else if (c == "safe-area") {
        const auto area = words.size() == 1 ? ParseSafeArea(words[0]) : std::nullopt;
        if (!area) throw CommandFailed("wants x,y,w,h in pixels, e.g. safe-area 0,60,750,1200");
        windowSafeArea_ = *area;
        PlaceInWindow();
    } else if (c == "seed") {
        const auto seed = words.size() == 1 ? Number<uint64_t>(words[0]) : std::nullopt;
        if (!seed) throw CommandFailed("wants a whole number");
        services_.random.Seed(*seed);
    } else if (c == "restart" || c == "ad" || c == "purchase") {
        // GameCommand also knows expect-wallet and dump-save, but those are reached through Expect
        // and Dump; typed as commands they end up as unknown below.
        GameCommand(line);
    } else {
        throw CommandFailed("unknown command " + Quoted(c));
    }
}

void ScenarioRunner::Clock(const std::string& rest) {
    const std::vector<std::string> words = Words(rest);
    if (words.size() == 2 && words[0] == "set") {
        const auto t = view::DateTime::Parse(words[1], view::DateTimeKind::Local);
        if (!t) throw CommandFailed("wants a date-time like 2026-01-01T23:00:00");
        services_.clock.Set(*t);
        return;
    }
    const auto shift = words.size() == 1 ? ParseClockShift(words[0]) : std::nullopt;
    if (!shift)
        throw CommandFailed("wants +1h30m, -2h, +15m1t (h, m, s, t for ticks) or set 2026-01-01T23:00:00");
    const view::DateTime now = services_.clock.Now();
    // Tested before the clock is touched, so a refused shift leaves the time as it was. One hour
    // after the calendar's start, -2h would take the ticks below zero.
    if (now.ticks + shift->ticks < 0 || now.ticks + shift->ticks > view::DateTime::kTickMask)
        throw CommandFailed("moves the clock out of the calendar");
    services_.clock.Advance(*shift);
}

// Returns an object or throws, so callers need no null test. A shown object is preferred to a
// hidden one with the same path; a hidden one is returned only when the caller can work with it,
// and otherwise the message tells it apart from one that does not exist.
view::Object* ScenarioRunner::RequireObject(const std::string& path, bool shownOnly) const {
    if (view::Object* o = engine_->Find(path)) return o;
    view::Object* hidden = engine_->FindIncludingHidden(path);
    if (!hidden) throw CommandFailed("no object " + Quoted(path));
    if (shownOnly) throw CommandFailed(Quoted(path) + " is hidden (" + hidden->Path() + ")");
    return hidden;
}

// Clicks go through the engine's input: a touch pressed and released at the object's centre, so
// that whatever covers it (a popup, a higher layer) takes the click instead, as on the phone. A
// click that input would not deliver to the object fails and names what is in the way.
std::optional<std::string> ScenarioRunner::ClickRefusal(view::Object& o, const std::string& path,
                                                        bool toggleOnly, view::Vector2& centre) {
    // Gives the reason why a click would not arrive, or nullopt when it would, and in that case
    // centre holds the point to touch. The rectangles are read as they stand, so callers run
    // BuildDrawList first.
    const view::Button* button = o.Get<view::Button>();
    const view::Toggle* toggle = o.Get<view::Toggle>();
    if (toggleOnly && !toggle) return Quoted(path) + " has no Toggle";
    if (!button && !toggle) return Quoted(path) + " has no Button or Toggle";
    // When an object has both, the button decides.
    if (button ? !button->interactable : !toggle->interactable) return Quoted(path) + " is not interactable";
    if (!StandInButtons().empty()) return Quoted(path) + " is behind the stand-in that is up";
    const view::Rect r = o.WorldRect();
    centre = {r.x + r.width / 2, r.y + r.height / 2};
    if (!IsOnScreen(centre, engine_->screen()))
        return Quoted(path) + " is off-screen at its centre " + PointText(centre);
    view::Object* hit = engine_->HitTest(centre);
    // The topmost object at the point is often a child, such as a button's label, so the hit is
    // first traced up to what it would press.
    if (ClickTarget(hit) != &o) {
        const std::string what = hit ? "covered by " + Quoted(hit->Path()) : "not under any input";
        return Quoted(path) + " is " + what + " at its centre " + PointText(centre);
    }
    return std::nullopt;
}

void ScenarioRunner::Click(const std::string& path, bool toggleOnly) {
    if (!toggleOnly && IsStandInPath(path) && standIns_) {
        ClickStandIn(path);
        return;
    }
    view::Object* o = RequireObject(path, true);
    engine_->BuildDrawList(); // rectangles as they are drawn
    view::Vector2 centre;
    if (auto refusal = ClickRefusal(*o, path, toggleOnly, centre)) throw CommandFailed(*refusal);
    view::InputState input;
    // Pressed in one frame and released in the next at the same point. The refusal test above ran
    // before the press, so it speaks for the screen as it was then.
    input.touches.push_back({0, view::TouchPhase::Began, centre});
    RunFrames(1, input);
    input.touches[0].phase = view::TouchPhase::Ended;
    RunFrames(1, input);
}

void ScenarioRunner::DumpClickable() {
    engine_->BuildDrawList();
    std::vector<view::Object*> candidates;
    engine_->ForEachObject([&](view::Object& o) {
        if ((o.Get<view::Button>() || o.Get<view::Toggle>()) && o.IsShownInHierarchy())
            candidates.push_back(&o);
    });
    for (view::Object* o : candidates) {
        // Listed by a path that finds this very object, so that clicking it clicks it.
        const std::string path = o->Path();
        view::Vector2 centre;
        // When two objects share a path, Find returns one of them and the other is left out, since
        // a click on that path would not reach it.
        if (engine_->Find(path) != o || ClickRefusal(*o, path, false, centre)) continue;
        out_ << path << "\n"; // as click takes it: the whole rest of its line
    }
    for (const auto& b : StandInButtons())
        out_ << StandInPath(b.label) << "\n";
    if (services_.adverts.Pending()) out_ << "advert showing\n";
    if (services_.purchases.Pending())
        out_ << "purchase waiting " << services_.purchases.PendingProduct() << "\n";
    out_.flush();
}

// One frame with the key pressed, as the window and the page give it to the game.
void ScenarioRunner::Key(const std::string& name) {
    static constexpr std::pair<std::string_view, view::FocusKey> kKeys[] = {
        {"tab", view::FocusKey::Next},    {"shift+tab", view::FocusKey::Previous},
        {"left", view::FocusKey::Left},   {"right", view::FocusKey::Right},
        {"up", view::FocusKey::Up},       {"down", view::FocusKey::Down},
        {"enter", view::FocusKey::Press}, {"space", view::FocusKey::Press},
    };
    view::InputState input;
    // Escape is delivered as the back key and not as a focus key, so it does the same as the back
    // command.
    if (name == "escape") {
        input.backKey = true;
    } else {
        const auto* key =
            std::find_if(std::begin(kKeys), std::end(kKeys), [&](const auto& k) { return k.first == name; });
        if (key == std::end(kKeys))
            throw CommandFailed("wants tab, shift+tab, left, right, up, down, enter, space or escape");
        input.keys.push_back(key->second);
    }
    RunFrames(1, input);
}

void ScenarioRunner::ExpectFocus(const std::string& path) {
    if (path.empty()) throw CommandFailed("wants PATH or none");
    view::Object* focused = engine_->Focused();
    const std::optional<std::string> onStandIn = StandInFocused();
    const std::string where = onStandIn ? "on " + Quoted(*onStandIn)
                              : focused ? "on " + Quoted(focused->Path())
                                        : std::string("not shown");
    if (path == "none") {
        if (focused || onStandIn) throw CommandFailed("the focus ring is " + where);
        return;
    }
    if (IsStandInPath(path)) {
        if (onStandIn != path) throw CommandFailed("the focus ring is " + where + ", not on " + Quoted(path));
        return;
    }
    view::Object* o = RequireObject(path, false);
    // Compares the objects and not their paths, so another object with the same path does not
    // pass.
    if (focused != o) throw CommandFailed("the focus ring is " + where + ", not on " + Quoted(o->Path()));
}

void ScenarioRunner::Swipe(const std::string& direction) {
    if (direction != "left" && direction != "right") throw CommandFailed("wants left or right");
    // Across the middle of the screen, 60% of its width, over 10 frames.
    const view::Screen& screen = engine_->screen();
    const float y = float(screen.height) / 2;
    // On a screen 750 wide, a swipe to the left goes from x = 600 to x = 150. The eight moves,
    // with the press and the release, make the ten frames.
    const float from = float(screen.width) * (direction == "left" ? 0.8f : 0.2f);
    const float to = float(screen.width) * (direction == "left" ? 0.2f : 0.8f);
    Drag({from, y}, {to, y}, 8);
}

void ScenarioRunner::Drag(view::Vector2 from, view::Vector2 to, int steps) {
    view::InputState input;
    input.touches.push_back({0, view::TouchPhase::Began, from});
    RunFrames(1, input);
    // The last step has f = 1, so the finger is already at the end point, one frame earlier, when
    // it is lifted there.
    for (int i = 1; i <= steps; ++i) {
        const float f = float(i) / float(steps);
        input.touches[0] = {
            0, view::TouchPhase::Moved, {from.x + (to.x - from.x) * f, from.y + (to.y - from.y) * f}};
        RunFrames(1, input);
    }
    input.touches[0] = {0, view::TouchPhase::Ended, to};
    RunFrames(1, input);
}

void ScenarioRunner::Expect(const std::string& rest) {
    const std::vector<std::string> words = Words(rest);
    // "expect wallet shown" is about an object named wallet (the wallet's text is one).
    if (words.size() == 2 && words[0] == "wallet" && words[1] != "shown" && words[1] != "hidden") {
        // The number is passed on unread; GameCommand checks it. Line number and original text
        // stay blank because Run reports failures with the script's own line.
        GameCommand({0, "expect-wallet", words[1], ""});
        return;
    }
    if (words.size() == 2 && words[0] == "notifications" && words[1] != "shown" && words[1] != "hidden") {
        ExpectNotifications(words[1]);
        return;
    }
    // Only the last word is the state, so the path may contain spaces: "Shop Panel  hidden" gives
    // the path "Shop Panel", with the blanks before the state cut off. A line of one word leaves
    // the state empty and is refused before the path is cut.
    const size_t space = rest.find_last_of(" \t");
    const std::string state = space == std::string::npos ? "" : rest.substr(space + 1);
    if (state != "shown" && state != "hidden")
        throw CommandFailed("wants PATH shown, PATH hidden, wallet N or notifications N");
    const std::string path(std::string_view(rest).substr(0, rest.find_last_not_of(" \t", space) + 1));
    // The object has to exist even when it is expected to be hidden, so a misspelt path fails
    // instead of passing as hidden.
    view::Object* o = RequireObject(path, false);
    const bool shown = o->IsShownInHierarchy();
    if (shown != (state == "shown"))
        throw CommandFailed(Quoted(path) + " is " + (shown ? "shown" : "hidden") + " (" + o->Path() + ")");
}

void ScenarioRunner::ExpectText(const std::string& rest) {
    const auto [path, written] = PathAndRest(rest);
    if (path.empty()) throw CommandFailed("wants PATH TEXT, or \"PATH WITH SPACES\" TEXT");
    const std::string want = Unescaped(written);
    view::Object* o = RequireObject(path, false);
    const view::Text* text = o->Get<view::Text>();
    if (!text) throw CommandFailed(Quoted(path) + " has no Text");
    // The whole text must match exactly, and a hidden object's text can be checked too. Both sides
    // are escaped again for the message, so they can be compared in the form a script uses.
    if (text->text != want)
        throw CommandFailed("the text is " + Quoted(Escaped(text->text)) + ", not " + Quoted(Escaped(want)));
}

// Every form writes to the same stream and flushes it, so a program reading the output gets the
// answer before the next command runs. The forms that take no argument refuse extra words.
void ScenarioRunner::Dump(const std::string& rest) {
    const std::vector<std::string> words = Words(rest);
    if (words.empty())
        throw CommandFailed(
            "wants tree [--rects] [PATH], save, notifications, clickable, focusable or announcements");
    if (words[0] == "notifications") {
        if (words.size() != 1) throw CommandFailed("dump notifications takes nothing more");
        DumpNotifications();
        return;
    }
    if (words[0] == "save") {
        if (words.size() != 1) throw CommandFailed("dump save takes nothing more");
        GameCommand({0, "dump-save", "", ""});
        return;
    }
    if (words[0] == "announcements") {
        if (words.size() != 1) throw CommandFailed("dump announcements takes nothing more");
        for (const std::string& said : engine_->TakeAnnouncements())
            out_ << said << "\n";
        out_.flush();
        return;
    }
    if (words[0] == "focusable") {
        if (words.size() != 1) throw CommandFailed("dump focusable takes nothing more");
        // A stand-in up in front leaves the game's own objects out of reach.
        const std::vector<desktop::OverlayButton> front = StandInButtons();
        for (const auto& b : front)
            out_ << StandInPath(b.label) << "\n";
        if (front.empty())
            for (view::Object* o : engine_->FocusOrder())
                out_ << o->Path() << "\n";
        out_.flush();
        return;
    }
    if (words[0] == "clickable") {
        if (words.size() != 1) throw CommandFailed("dump clickable takes nothing more");
        DumpClickable();
        return;
    }
    if (words[0] != "tree")
        throw CommandFailed(
            "wants tree [--rects] [PATH], save, notifications, clickable, focusable or announcements");
    // The path is everything after the word "tree" (and --rects), spaces inside it kept.
    size_t after = rest.find_first_not_of(" \t", rest.find("tree") + 4);
    bool rects = false;
    // The flag counts only when a blank or the end of the line follows it, so an object whose name
    // merely begins with --rects is still read as a path.
    if (after != std::string::npos && rest.compare(after, 7, "--rects") == 0 &&
        (after + 7 == rest.size() || rest[after + 7] == ' ' || rest[after + 7] == '\t')) {
        rects = true;
        after = rest.find_first_not_of(" \t", after + 7);
        engine_->BuildDrawList(); // rectangles as they are drawn
    }
    const std::string path = after == std::string::npos ? "" : rest.substr(after);
    // Without a path all scenes are listed, their roots one level in under the scene's name. A
    // named object starts at level zero and may be hidden.
    if (path.empty()) {
        for (const auto& scene : engine_->Scenes()) {
            out_ << "scene " << scene->Name() << "\n";
            for (const auto& root : scene->Roots())
                DumpTree(*root, 1, out_, rects);
        }
    } else {
        DumpTree(*RequireObject(path, false), 0, out_, rects);
    }
    out_.flush();
}

} // namespace ww::platform
