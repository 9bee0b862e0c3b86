/*
 * Runs the first-run tutorial as a counter of stages, each of which shows or hides bound objects,
 * sends a notice or changes layer orders. InitTutorialData binds and hides everything and leaves
 * the tutorial inactive; BeginTutorial then activates it, and each ContinueTutorial call moves one
 * stage on. From stage 5 the mask covers the screen and its taps make those calls, until stage 10
 * restores the layers and calls StopTutorial. The static state_ carries the stage, the active flag
 * and the objects between calls.
 */
#include "tutorial/tutorial_controller.hpp"

#include "jobs/job_controller.hpp"
#include "notices/notification_controller.hpp"
#include "save/save_data_controller.hpp"
#include "startup/start_up.hpp"
#include "tutorial/tutorial_hours_later.hpp"
#include "tutorial/tutorial_layout.hpp"
#include "ui/scene_lookup.hpp"
#include "view/button.hpp"
#include "view/drawn_size.hpp"
#include "view/engine.hpp"
#include "view/layer.hpp"

#include <utility>

namespace ww {

namespace {

constexpr const char* kWho = "The tutorial";

// The stages use these keys, not the numbers in the names: "tutorial-1" is 0 because "hour-later"
// takes 1, and from 2 on the two agree.
constexpr std::pair<int, const char*> kObjects[] = {{0, "tutorial-1"}, {1, "hour-later"}, {2, "tutorial-2"},
                                                    {3, "tutorial-3"}, {4, "tutorial-4"}, {5, "tutorial-5"},
                                                    {6, "tutorial-6"}};

void SetLayerOrder(const char* root, int order) {
    if (view::Object* object = FirstNamed(root))
        if (auto* layer = object->Get<view::Layer>()) layer->order = order;
}

// A key that was not bound is passed over, which lets the stages run in a scene without tutorial
// objects.
void SetShown(int key, bool shown) {
    auto it = TutorialController::state_.TutorialGOs.find(key);
    if (it != TutorialController::state_.TutorialGOs.end() && it->second) it->second->SetShown(shown);
}

void SetShown(view::Object* object, bool shown) {
    if (object) object->SetShown(shown);
}

// Hides the pointer `hide` and shows `show`.
void SwapPointers(int hide, int show) {
    SetShown(hide, false);
    SetShown(show, true);
}

// A main scene that says it holds no tutorial (a small test scene) runs its stages with nothing
// to show; any other must have all of its objects.
bool HasTutorialObjects() {
    const auto& scenes = view::Current().Scenes();
    // The first scene in the engine's list is the one asked; with no scene loaded the answer is
    // no.
    return !scenes.empty() && scenes.front()->Holds("tutorial");
}

} // namespace

void TutorialController::LayOutTutorialObjects() {
    if (state_.TutorialGOs.empty()) return;
    std::map<int, view::Object*> pointers;
    for (const auto& [key, object] : state_.TutorialGOs)
        pointers[key] = object;
    view::Object* icon = view::Current().FindIncludingHidden("Money/Canvas/icon");
    TutorialRoom room;
    if (view::Object* pill = view::Current().FindIncludingHidden("Money/Canvas/Pill"))
        room.walletBottom = pill->WorldRect().y;
    for (const view::Object* button : AllTagged("UI-Button-TOP")) {
        const view::Rect r = button->WorldRect();
        // Keeps the leftmost edge, 0 meaning none measured yet: buttons at x 655 and 640 leave
        // 640.
        if (room.columnLeft == 0 || r.x < room.columnLeft) room.columnLeft = r.x;
        // Measured as drawn: the button takes its square shape, hanging from its pivot, only in
        // the layout pass.
        const float pivot = r.y + button->pivot().y * r.height;
        const float drawn = view::DrawnSize(*button).y;
        // From the pivot down to the drawn bottom edge, then up half the drawn height. A rectangle
        // at y 100, 80 high with pivot 1, has its pivot at 180; drawn 60 high, its middle is 150,
        // not 140.
        const float middle = pivot - button->pivot().y * drawn + drawn / 2;
        if (room.columnLowestMiddle == 0 || middle < room.columnLowestMiddle)
            room.columnLowestMiddle = middle;
    }
    LayOutTutorial(pointers, view::Current().screen(), icon ? icon->rect().height : 0.0f, room);
}

view::ViewContract TutorialController::Contract() {
    view::ViewContract contract(kWho);
    contract.AddNamed(&state_.TutorialPanel, "Tutorial", view::Need::Optional);
    // Without tutorial objects only the optional panel is declared, so binding asks nothing more
    // of the scene.
    if (!HasTutorialObjects()) return contract;
    for (const auto& [key, name] : kObjects)
        contract.AddKeyed(&state_.TutorialGOs, key, name);
    for (const char* bubble :
         {"tutorial-1", "tutorial-2", "tutorial-3", "tutorial-4", "tutorial-5", "tutorial-6"})
        contract.Expect("Text", bubble);
    // Only expected, not kept: LayOutTutorialObjects looks both up again each time it measures.
    contract.Expect("Money/Canvas/icon")
        .Expect("Money/Canvas/Pill")
        .Add(&state_.TutorialBG, "Tutorial-BG")
        .Add(&state_.TutorialMask, "Tutorial-Mask")
        .AddCarried(&state_.MaskButton, "Tutorial-Mask", "Button");
    return contract;
}

void TutorialController::InitTutorialData() {
    state_.TutorialGOs.clear();
    Contract().Bind();
    if (HasTutorialObjects()) {
        LayOutTutorialObjects();
        // The mask is first shown at stage 5, so its taps drive stages 6 to 10 and not the earlier
        // ones.
        state_.MaskButton->AddListener([] { ContinueTutorial(); });
    }
    for (const auto& [key, object] : state_.TutorialGOs)
        if (object) object->Hide();
    SetShown(state_.TutorialBG, false);
    SetShown(state_.TutorialMask, false);

    state_.TutorialStage = 0;
    // While this is false ContinueTutorial does nothing, so only BeginTutorial can start the
    // stages.
    state_.IsActive = false;
    SetShown(state_.TutorialPanel, false);
}

void TutorialController::BeginTutorial() {
    state_.TutorialStage = 0;
    // Must be set before the ContinueTutorial call below, which returns at once when inactive and
    // otherwise raises the stage from 0 to 1.
    state_.IsActive = true;
    SaveDataController::state_.SaveData->IsNew = false;
    // Saved before the first notice, so a game closed halfway through is no longer marked as new.
    SaveDataController::Save();
    ContinueTutorial();
}

void TutorialController::ContinueTutorial() {
    // A stray call once the tutorial is over must not start it again.
    if (!state_.IsActive) return;
    ++state_.TutorialStage;
    switch (state_.TutorialStage) {
    case 1:
        // The panel stays shown through all later stages; StopTutorial hides it.
        SetShown(state_.TutorialPanel, true);
        NotificationController::SendNotification(
            "Welcome!",
            "Welcome to your first day at Wildwend! Your job is to find animals from all over the world and "
            "fill up your scrapbook! Let's get started at the Japanese Forest...",
            "Let's Go!");
        break;
    case 2:
        SetShown(0, true);
        break;
    case 3:
        NotificationController::SendNotification(
            "Great!", "We placed food down for the animals to eat. Now we have to wait for them to come...",
            "Alright!");
        SetShown(0, false);
        break;
    case 4:
        SetShown(1, true);
        // Only set here; no later stage clears it.
        StartUp::state_.IsWaiting = true;
        break;
    case 5:
        SwapPointers(1, 2);
        SetShown(state_.TutorialBG, true);
        SetShown(state_.TutorialMask, true);
        // The button and wallet layers go up to 1000 to stand above the backdrop just shown, and
        // stay there through stage 9.
        SetLayerOrder("Buttons", kRaisedOrder);
        SetLayerOrder("Money", kRaisedOrder);
        break;
    case 6:
        SwapPointers(2, 3);
        break;
    case 7:
        SwapPointers(3, 4);
        break;
    case 8:
        SwapPointers(4, 5);
        break;
    case 9:
        SwapPointers(5, 6);
        break;
    case 10:
        // StopTutorial does not touch layer orders, so they return to 100 and 400 here first.
        SetLayerOrder("Buttons", kButtonsOrder);
        SetLayerOrder("Money", kMoneyOrder);
        StopTutorial();
        break;
    default:
        break;
    }
}

void TutorialController::StopTutorial() {
    state_.TutorialStage = 0;
    // Cleared before ShowFinishedJobs below, so IsTutorialActive already answers false while the
    // jobs are shown.
    state_.IsActive = false;
    SaveDataController::state_.SaveData->IsNew = false;
    SaveDataController::Save();
    for (const auto& [key, object] : state_.TutorialGOs)
        object->Hide();
    for (view::Object* object : {state_.TutorialBG, state_.TutorialMask, state_.TutorialPanel})
        SetShown(object, false);
    // The first visit's jobs waited for the pointers to be done with.
    JobController::ShowFinishedJobs();
}

void TutorialController::Reset() {
    // Also returns PointerOpacity to -1 and drops the handles, so InitTutorialData has to bind
    // them again.
    state_ = {};
}

} // namespace ww
