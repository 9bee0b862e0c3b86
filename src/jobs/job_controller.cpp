// The board on screen: finding and laying out its notices, and writing the slots onto them.
#include "jobs/job_controller.hpp"

#include "jobs/job_finish_popup.hpp"
#include "jobs/object_text.hpp"
#include "save/save_data_controller.hpp"
#include "ui/scene_lookup.hpp"
#include "view/drawn_size.hpp"
#include "view/engine.hpp"

#include <algorithm>
#include <cmath>

namespace ww {

JobArray& JobController::Jobs() {
    return *SaveDataController::state_.SaveData->Jobs;
}

view::ViewContract JobController::Contract() {
    view::ViewContract contract("JobController");
    contract.AddNamed(&state_.JobBoard, "Job Board")
        .Add(&state_.InnerPanel, "Job-Board-Canvas/Inner-Canvas")
        .AddTagged(&state_.JobGOs, "Job-Notice", {"Job-Text", "Job-Reward"})
        .AddNamed(&state_.AuthoredFinish, "Job-Finish-Noti", view::Need::Optional);
    // The finished job's bubble lays these out and writes the job and its payment into them.
    for (const char* part : {"header", "break", "job", "payment"})
        contract.Expect(part, "Job-Finish-Noti");
    return contract;
}

// Notices that keep their shape are as wide as the inner area, so on a screen of another shape
// than the reference phone four of them would fill only part of its height (a narrow phone) or
// hang below it (a wide window). The inner area is widened or narrowed, centred, until the four
// span its height as they do on the reference phone; widened no further than the board's frame
// allows, and the notices then share what is left of the height as gaps. Returns how far each
// notice's top lies below the previous one's, or 0 for the authored stacking. Narrowed notices
// overlap less, so that the one below never covers a reward line.
float JobController::FitNoticesToBoard(float& overlap) {
    if (state_.JobGOs.empty() || !state_.JobGOs[0] ||
        !state_.JobGOs[0]->GetKind(view::ComponentKind::AspectKeeper))
        return 0;
    const view::Vector2 drawn = view::DrawnSize(*state_.JobGOs[0]);
    if (!(drawn.y > 0)) return 0;
    const auto n = static_cast<float>(state_.JobGOs.size());
    const float board = state_.InnerPanel->Parent()->rect().width;
    const float height = state_.InnerPanel->rect().height;
    constexpr float kMostOverlap = 0.105f; // of a notice's height: its paper starts below its reward
    float fill = (height + (n - 1) * overlap) / n;
    if (overlap > kMostOverlap * fill) {
        fill = height / (n - (n - 1) * kMostOverlap);
        overlap = kMostOverlap * fill;
    }
    const float width = std::min(fill * drawn.x / drawn.y, 0.84f * board);
    constexpr float kSlack = 0.5f; // the reference phone's numbers fit to within rounding
    if (std::abs(width - state_.InnerPanel->rect().width) > kSlack) {
        const float side = (board - width) / 2;
        state_.InnerPanel->SetOffsetMin({side, state_.InnerPanel->offsetMin().y});
        state_.InnerPanel->SetOffsetMax({-side, state_.InnerPanel->offsetMax().y});
    }
    const float d = view::DrawnSize(*state_.JobGOs[0]).y;
    overlap = std::min(overlap, kMostOverlap * d);
    if (n < 2 || fill - d <= kSlack) return 0;
    return (height - d) / (n - 1);
}

void JobController::LayOutBoard() {
    if (state_.InnerPanel == nullptr || state_.InnerPanel->Parent() == nullptr) {
        view::DebugLog(
            "JobController: no Job-Board-Canvas/Inner-Canvas; the board keeps its authored layout");
        return;
    }
    const float B = state_.InnerPanel->Parent()->rect().height;
    state_.InnerPanel->SetOffsetMin({0.105f * B, 0.142f * B});
    state_.InnerPanel->SetOffsetMax({-0.105f * B, -0.12f * B});

    // The notices overlap by 20 pixels of the 750-wide screen (scaled with the screen's width, as
    // the notices are), each hanging from the previous one's bottom. A notice keeps
    // its shape, which it only takes in the layout pass before drawing: its height, and the
    // height its texts are placed by, are the ones it is drawn with.
    float overlap = 20 * float(view::Current().screen().width) / 750;
    const float step = FitNoticesToBoard(overlap);
    for (size_t i = 0; i < state_.JobGOs.size(); ++i) {
        if (!state_.JobGOs[i]) continue;
        view::Object& notice = *state_.JobGOs[i];
        notice.SetOffsetMin({0, notice.offsetMin().y});
        notice.SetOffsetMax({0, notice.offsetMax().y});
        const float d = view::DrawnSize(notice).y;
        const float down = step > 0 ? step : d - overlap;
        notice.SetOffsetMax({0, overlap - static_cast<float>(i) * down});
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
    if (state_.JobFinish == nullptr) state_.JobFinish = state_.AuthoredFinish;
    LayOutBoard();
    state_.rnd = view::Current().services().random;
    PopulateJobs();
    UpdateJobBoard();
    if (state_.JobBoard) state_.JobBoard->Hide();
}

void JobController::UpdateJobBoard() {
    const bool wasShown = IsOpen(state_.JobBoard);
    if (state_.JobBoard) state_.JobBoard->Show();
    const JobArray& slots = Jobs();
    for (size_t i = 0; i < std::min(slots.size(), kJobSlots); ++i) {
        const std::string name = "Job-Notice-" + std::to_string(i + 1);
        view::Object* notice = nullptr;
        for (view::Object* candidate : state_.JobGOs)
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
    if (state_.JobBoard) state_.JobBoard->SetShown(wasShown);
}

void JobController::CloseJobBoard() {
    if (IsJobBoardOpen()) state_.JobBoard->Hide();
}

bool JobController::IsJobBoardOpen() {
    return IsOpen(state_.JobBoard);
}

void JobController::Reset() {
    state_ = {};
    JobFinishPopup::Reset();
}

} // namespace ww
