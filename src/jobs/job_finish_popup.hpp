// The job-finished bubble: shows each completed job with its payment, the most recent first, one
// after another, each for 5.5 seconds or until the player taps it away.
#pragma once

#include "save/save_data.hpp"
#include "view/behaviour.hpp"

#include <memory>
#include <optional>
#include <vector>

namespace ww {

// Everything JobFinishPopup holds, with its value before start-up; its Reset() assigns a fresh one.
struct JobFinishPopupState {
    // Completed jobs waiting to be shown; CheckJobs appends, the popup takes from the back.
    std::vector<std::shared_ptr<Job>> JobsToShow;
};

class JobFinishPopup : public view::BehaviourT<JobFinishPopup> {
public:
    using State = JobFinishPopupState;
    static inline State state_;
    static constexpr double kShowSeconds = 5.5;
    static constexpr double kQuickExitSeconds = 0.1;

    bool IsInitialized = false;

    void OnEnable() override;
    // Laid out again from the new size, once it has been laid out at all.
    void OnScreenChanged() override {
        if (IsInitialized) LayOut();
    }
    // Hides the popup, and shows it again for the next job if one waits.
    void Disable();
    // The player tapped it: the next job (or nothing) in a tenth of a second.
    void QuickExit();

    // QuickExit on the registered popup (what the popup's own button calls).
    static void QuickExitShown();
    static void Reset();

private:
    void LayOut();
    std::optional<float> authoredHeight_;
};

} // namespace ww
