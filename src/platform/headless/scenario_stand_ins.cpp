// The runner's --stand-ins: the window's advert and purchase stand-ins in front of the game,
// reached by the script's keys and clicks ("stand-in/Skip") as a player reaches them.

#include "platform/desktop/stand_in_words.hpp"
#include "platform/headless/scenario_runner.hpp"

namespace ww::platform {

namespace {

constexpr std::string_view kStandIn = "stand-in/";

} // namespace

bool ScenarioRunner::IsStandInPath(const std::string& path) {
    return path.starts_with(kStandIn);
}

std::string ScenarioRunner::StandInPath(const std::string& label) {
    return std::string(kStandIn) + label;
}

// Needs engine_ to exist. The engine gets only addresses while standIns_ keeps ownership, so
// replacing the object means setting both service pointers again.
void ScenarioRunner::InstallStandIns() {
    if (!options_.standIns) return;
    standIns_ = std::make_unique<RunnerStandIns>(); // a restart drops one that was up
    desktop::UseTheGamesWords(standIns_->adverts, standIns_->purchases);
    engine_->services().adverts = &standIns_->adverts;
    engine_->services().purchases = &standIns_->purchases;
}

view::InputState ScenarioRunner::RouteToStandIns(const view::InputState& input) {
    if (!standIns_) return input;
    // Only the first touch of a frame is passed to the routing; an empty list becomes no touch.
    const std::optional<view::Touch> touch =
        input.touches.empty() ? std::nullopt : std::optional(input.touches.front());
    return standIns_->routing.Route(standIns_->adverts, standIns_->purchases, *engine_, touch, input.backKey,
                                    input.keys);
}

void ScenarioRunner::StandInsFrame() {
    if (!standIns_) return;
    // The advert's countdown waits while the game is in the background, as in the window.
    if (!engine_->paused()) {
        standIns_->adverts.Tick(kFrameSeconds);
        standIns_->purchases.Tick();
    }
    // Runs even while paused, and after the ticks, so it sees the state they left.
    standIns_->routing.Follow(standIns_->adverts, standIns_->purchases, *engine_);
}

std::vector<desktop::OverlayButton> ScenarioRunner::StandInButtons() const {
    if (!standIns_) return {};
    return standIns_->routing.FocusOrder(standIns_->adverts, standIns_->purchases, engine_->screen());
}

void ScenarioRunner::DrawStandIns(view::DrawList& list) const {
    if (!standIns_) return;
    const view::Screen& screen = engine_->screen();
    standIns_->adverts.Draw(list, screen);
    standIns_->purchases.Draw(list, screen);
    // The ring goes into the list last, after the buttons it marks.
    standIns_->routing.DrawRing(list, standIns_->adverts, standIns_->purchases, screen);
}

std::optional<std::string> ScenarioRunner::StandInFocused() const {
    if (!standIns_) return std::nullopt;
    const auto button =
        standIns_->routing.Focused(standIns_->adverts, standIns_->purchases, engine_->screen());
    if (!button) return std::nullopt;
    return StandInPath(button->label);
}

void ScenarioRunner::ClickStandIn(const std::string& path) {
    // The path must already carry the nine-character prefix; a shorter one makes substr throw
    // std::out_of_range instead of CommandFailed.
    const std::string label = path.substr(kStandIn.size());
    const std::vector<desktop::OverlayButton> buttons = StandInButtons();
    const auto found =
        std::find_if(buttons.begin(), buttons.end(), [&](const auto& b) { return b.label == label; });
    if (found == buttons.end())
        throw CommandFailed(buttons.empty() ? "no stand-in is up"
                                            : "the stand-in up has no button \"" + label + "\"");
    const view::Vector2 centre{found->rect.x + found->rect.width / 2, found->rect.y + found->rect.height / 2};
    view::InputState input;
    input.touches.push_back({0, view::TouchPhase::Began, centre});
    RunFrames(1, input);
    // Same id and position as the press, one frame later, so a click takes two frames, 2/60 s.
    input.touches[0].phase = view::TouchPhase::Ended;
    RunFrames(1, input);
}

} // namespace ww::platform
