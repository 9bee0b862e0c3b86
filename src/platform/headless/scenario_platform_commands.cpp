/*
 * Lists and checks the scheduled notifications, and scrolls by dragging a finger inside a scroll
 * view. The notification commands only read the list that the fake service holds, and a failed
 * check puts what was found into its message. Scrolling finds the viewport around the named
 * object, makes sure that a touch would reach it, and then hands the drag to the runner, which
 * spends frames on it.
 */
#include "platform/headless/scenario_runner.hpp"
#include "view/scroll_view.hpp"

#include <charconv>

// The script commands that look at and drive the platform's stand-ins: the scheduled system
// notifications and a drag inside a scroll view.

namespace ww::platform {

namespace {

std::string Quoted(const std::string& s) {
    return "\"" + s + "\"";
}

std::string Describe(const view::SystemNotification& n) {
    return n.fireTime.ToString() + " " + n.channel + " " + Quoted(n.title) + " " + Quoted(n.text);
}

// "2026-01-01T10:30:00" names every fire time within that second; a written fraction must match.
bool FiresAt(const view::SystemNotification& n, const std::string& when) {
    const std::string fire = n.fireTime.ToString();
    // The comparison is on text. A fire time of 10:30:00.5 fits a script's 10:30:00 because a dot
    // follows the shared part; a script's 10:30 does not fit, since a colon follows there.
    return fire == when || (fire.size() > when.size() && fire.compare(0, when.size(), when) == 0 &&
                            fire[when.size()] == '.' && when.find('.') == std::string::npos);
}

// Starts with the object itself, so a script may name the scroll view or anything inside it; null
// means that no ancestor scrolls.
view::Object* ScrollViewAbove(view::Object* o) {
    for (; o; o = o->Parent())
        if (o->Get<view::ScrollView>()) return o;
    return nullptr;
}

} // namespace

void ScenarioRunner::DumpNotifications() {
    const auto& scheduled = services_.notifications.scheduled;
    if (scheduled.empty()) out_ << "no notifications\n";
    for (const auto& n : scheduled)
        out_ << "notification " << Describe(n) << "\n";
    out_.flush();
}

void ScenarioRunner::ExpectNotifications(const std::string& rest) {
    int want = 0;
    const auto [ptr, ec] = std::from_chars(rest.data(), rest.data() + rest.size(), want);
    // The whole argument must be a number: "3x", an empty text, an overflowing value and a
    // negative count are all refused.
    if (ec != std::errc() || ptr != rest.data() + rest.size() || want < 0)
        throw CommandFailed("wants a number of notifications");
    const auto& scheduled = services_.notifications.scheduled;
    if (int(scheduled.size()) == want) return;
    std::string found;
    for (const auto& n : scheduled)
        found += "; " + Describe(n);
    throw CommandFailed(std::to_string(scheduled.size()) + " notifications are scheduled, not " +
                        std::to_string(want) + found);
}

void ScenarioRunner::ExpectNotification(const std::string& rest) {
    const auto [when, text] = PathAndRest(rest);
    // The time is parsed only to reject a malformed one early; the match itself uses the text as
    // written.
    if (when.empty() || !view::DateTime::Parse(when) || text.empty())
        throw CommandFailed("wants TIME TEXT, e.g. 2026-01-01T10:30:00 An animal has been spotted at ...!");
    std::string found;
    for (const auto& n : services_.notifications.scheduled) {
        if (FiresAt(n, when) && n.text == text) return;
        found += (found.empty() ? "" : "; ") + Describe(n);
    }
    throw CommandFailed("no notification at " + when + " reads " + Quoted(text) +
                        " (scheduled: " + (found.empty() ? "none" : found) + ")");
}

// A finger dragged upwards from the scroll view's centre over 60% of its height shows what lies
// further down; "up" drags the other way.
void ScenarioRunner::Scroll(const std::string& rest) {
    const size_t space = rest.find_last_of(" \t");
    const std::string direction = space == std::string::npos ? "" : rest.substr(space + 1);
    if (direction != "up" && direction != "down") throw CommandFailed("wants PATH up or PATH down");
    // The last word is the direction and the rest is the path, so "Shop List down" gives "Shop
    // List", without the blanks before the direction.
    const std::string path(std::string_view(rest).substr(0, rest.find_last_not_of(" \t", space) + 1));
    view::Object* named = RequireObject(path, true);
    view::Object* viewport = ScrollViewAbove(named);
    if (!viewport) throw CommandFailed(Quoted(path) + " is in no scroll view");

    engine_->BuildDrawList(); // rectangles as they are drawn
    const view::Rect r = viewport->WorldRect();
    const float reach = r.height * 0.6f * (direction == "down" ? 1.0f : -1.0f);
    // The middle of the drag is the viewport's centre. With height 500 and centre y 400, "down"
    // has a reach of 300 and moves from y 250 to 550; "up" moves from 550 to 250.
    const view::Vector2 from{r.x + r.width / 2, r.y + r.height / 2 - reach / 2};
    // The drag goes to whatever scroll view lies under its starting point, so a popup or a nested
    // scroll view there would move instead of this one.
    if (view::Object* under = engine_->ScrollViewAt(from); under != viewport) {
        view::Object* hit = engine_->HitTest(from);
        const std::string what = hit     ? "covered by " + Quoted(hit->Path())
                                 : under ? "under " + Quoted(under->Path())
                                         : "not under any input";
        throw CommandFailed(Quoted(viewport->Path()) + " is " + what + " where the drag starts (" +
                            std::to_string(int(from.x)) + ", " + std::to_string(int(from.y)) + ")");
    }
    Drag(from, {from.x, from.y + reach}, 8);
}

} // namespace ww::platform
