#include "jobs/job_finish_popup.hpp"

#include "jobs/job_controller.hpp"
#include "jobs/object_text.hpp"
#include "sound/sound_effects.hpp"
#include "view/animator.hpp"
#include "view/engine.hpp"
#include "view/object.hpp"
#include "view/screen_placement.hpp"

#include <string>

namespace ww {

namespace {

void SetOffsets(view::Object* object, view::Vector2 min, view::Vector2 max) {
    if (object == nullptr) return;
    object->SetOffsetMin(min);
    object->SetOffsetMax(max);
}

float HeightOf(const view::Object* object) {
    return object != nullptr ? object->rect().height : 0.0f;
}

} // namespace

// Hangs below the top of the screen, clear of the notch (the top inset), two thirds of the safe
// area wide, its parts stacked from its top edge.
void JobFinishPopup::LayOut() {
    const view::Screen& screen = view::Current().screen();
    const float W = screen.safeArea.width;
    const float Y = view::InsetsOf(screen).top;
    const float t = 0.016f * W;
    view::Object& self = *object();
    // Its height is authored for the 750-wide screen: scaled with the screen's width, as its parts
    // are, it holds them on every screen, and below a notch its lower edge moves down with its top.
    if (!authoredHeight_) authoredHeight_ = self.offsetMax().y - self.offsetMin().y;
    const float S = float(view::Current().screen().width);
    self.SetOffsetMax({2 * W / 3, -W / 6 - 20 - Y});
    self.SetOffsetMin({self.offsetMin().x, self.offsetMax().y - *authoredHeight_ * S / 750});

    view::Object* header = self.Child("header");
    SetOffsets(header, {-0.24f * W, -0.084289044f * W - t}, {0.24f * W, -t});
    const float Hh = HeightOf(header);

    view::Object* rule = self.Child("break");
    SetOffsets(rule, {0.026666667f * W, -t - Hh - 0.006666667f * W}, {-0.026666667f * W, -t - Hh});
    const float Hb = HeightOf(rule);

    view::Object* job = self.Child("job");
    SetOffsets(job, {-0.24f * W, -t - Hh - Hb - 0.48f * W / 3.9f}, {0.24f * W, -t - Hh - Hb});
    const float Hj = HeightOf(job);

    const float paymentY = -t - Hh - Hb - Hj;
    SetOffsets(self.Child("payment"), {-0.17333333f * W, paymentY}, {0.17333333f * W, paymentY});
}

void JobFinishPopup::OnEnable() {
    JobController::state_.JobFinish = object();
    if (!IsInitialized) {
        LayOut();
        IsInitialized = true;
    }
    if (state_.JobsToShow.empty()) {
        object()->Hide();
        return;
    }
    const std::shared_ptr<Job> job = state_.JobsToShow.back();
    state_.JobsToShow.pop_back();
    SetTextOf(object()->Child("job"), job->JobText.value_or(""));
    SetTextOf(object()->Child("payment"), "+ " + std::to_string(job->Reward) + " Coins");
    if (auto* animator = object()->Get<view::Animator>()) animator->Play("job-bubble-enter");
    SoundEffects::PlayArrivalSFX("Tada");
    Invoke("Disable", kShowSeconds, [this] { Disable(); });
}

void JobFinishPopup::Disable() {
    object()->Hide();
    // The next job waits, as the first did, while something that would cover it is up.
    JobController::ShowFinishedJobs();
}

void JobFinishPopup::QuickExit() {
    CancelInvoke("Disable");
    Invoke("Disable", kQuickExitSeconds, [this] { Disable(); });
}

void JobFinishPopup::QuickExitShown() {
    if (JobController::state_.JobFinish == nullptr) return;
    if (auto* popup = JobController::state_.JobFinish->Get<JobFinishPopup>()) popup->QuickExit();
}

void JobFinishPopup::Reset() {
    state_ = {};
}

} // namespace ww
