// The board on screen: finding and laying out its notices, and writing the slots onto them.
#include "jobs/job_controller.hpp"

#include "jobs/job_finish_popup.hpp"
#include "jobs/object_text.hpp"
#include "save/save_data_controller.hpp"
#include "ui/scene_lookup.hpp"
#include "view/drawn_size.hpp"
#include "view/engine.hpp"

namespace ww {

JobArray& JobController::Jobs() {
    return *SaveDataController::SaveData->Jobs;
}

view::ViewContract JobController::Contract() {
    view::ViewContract contract("JobController");
    contract.AddNamed(&JobBoard, "Job Board")
        .Add(&InnerPanel, "Job-Board-Canvas/Inner-Canvas")
        .AddTagged(&JobGOs, "Job-Notice", {"Job-Text", "Job-Reward"})
        .AddNamed(&AuthoredFinish, "Job-Finish-Noti", view::Need::Optional);
    return contract;
}

void JobController::LayOutBoard() {
    if (InnerPanel == nullptr || InnerPanel->Parent() == nullptr) {
        view::DebugLog(
            "JobController: no Job-Board-Canvas/Inner-Canvas; the board keeps its authored layout");
        return;
    }
    const float B = InnerPanel->Parent()->rect().height;
    InnerPanel->SetOffsetMin({0.105f * B, 0.142f * B});
    InnerPanel->SetOffsetMax({-0.105f * B, -0.12f * B});

    // The notices overlap by 20 pixels of the 750-wide screen (scaled with the screen's width, as
    // the notices are), each hanging from the previous one's bottom. A notice keeps
    // its shape, which it only takes in the layout pass before drawing: its height, and the
    // height its texts are placed by, are the ones it is drawn with.
    const float overlap = 20 * float(view::Current().screen().width) / 750;
    // On a screen wider for its height than a phone the notices, as wide as the board, would hang
    // below it: they are narrowed, keeping their shape, until the four fit.
    float inset = 0;
    if (!JobGOs.empty() && JobGOs[0]) {
        const view::Vector2 drawn = view::DrawnSize(*JobGOs[0]);
        const float most = InnerPanel->rect().height / float(JobGOs.size()) + overlap;
        if (drawn.y > most && drawn.y > 0) inset = drawn.x * (1 - most / drawn.y) / 2;
    }
    for (size_t i = 0; i < JobGOs.size(); ++i) {
        if (!JobGOs[i]) continue;
        view::Object& notice = *JobGOs[i];
        notice.SetOffsetMin({inset, notice.offsetMin().y});
        notice.SetOffsetMax({-inset, notice.offsetMax().y});
        const float d = view::DrawnSize(notice).y;
        notice.SetOffsetMax({-inset, overlap - static_cast<float>(i) * (d - overlap)});
        const float w = notice.rect().width;
        const float h = view::DrawnSize(notice).y;
        if (view::Object* reward = notice.Child("Job-Reward")) {
            reward->SetOffsetMin({0.017f * w, 0.07f * h});
            reward->SetOffsetMax({-0.017f * w, 0.263f * h});
        }
        if (view::Object* text = notice.Child("Job-Text")) {
            text->SetOffsetMin({0.052f * w, 0.263f * h});
            text->SetOffsetMax({-0.052f * w, 0.73f * h});
        }
    }
}

void JobController::InitJobs() {
    Contract().Bind();
    // The popup registers itself whenever it is shown; one authored hidden is found here instead.
    if (JobFinish == nullptr) JobFinish = AuthoredFinish;
    LayOutBoard();
    rnd = view::Current().services().random;
    PopulateJobs();
    UpdateJobBoard();
    if (JobBoard) JobBoard->Hide();
}

void JobController::UpdateJobBoard() {
    const bool wasShown = IsOpen(JobBoard);
    if (JobBoard) JobBoard->Show();
    const JobArray& slots = Jobs();
    for (size_t i = 0; i < std::min(slots.size(), kJobSlots); ++i) {
        const std::string name = "Job-Notice-" + std::to_string(i + 1);
        view::Object* notice = nullptr;
        for (view::Object* candidate : JobGOs)
            if (candidate != nullptr && candidate->Name() == name) {
                notice = candidate;
                break;
            }
        if (notice == nullptr) continue;
        // A slot a fill could not give a job of its own shows a blank notice.
        const std::shared_ptr<Job>& job = slots[i];
        SetTextOf(notice->Child("Job-Text"), job ? job->JobText.value_or("") : "");
        SetTextOf(notice->Child("Job-Reward"),
                  job ? "Reward: " + std::to_string(job->Reward) + " Coins" : "");
    }
    if (JobBoard) JobBoard->SetShown(wasShown);
}

void JobController::CloseJobBoard() {
    if (IsJobBoardOpen()) JobBoard->Hide();
}

bool JobController::IsJobBoardOpen() {
    return IsOpen(JobBoard);
}

void JobController::Reset() {
    state_ = {};
    JobFinishPopup::Reset();
}

} // namespace ww
