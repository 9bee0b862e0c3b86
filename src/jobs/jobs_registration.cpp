/*
 * Makes the job board known to the view registry, with operations that ignore their string
 * argument and call static methods. ResetJobs clears the controller's state and does not touch
 * what was registered.
 */
#include "jobs/jobs_registration.hpp"

#include "jobs/job_controller.hpp"
#include "jobs/job_finish_popup.hpp"

namespace ww {

void RegisterJobs(view::Registry& registry) {
    registry.RegisterBehaviour<JobFinishPopup>("JobFinishPopup");
    registry.AddContract(&JobController::Contract);
    registry.AddOperation("JobFinishPopup.QuickExit",
                          [](const std::string&) { JobFinishPopup::QuickExitShown(); });
    registry.AddOperation("JobController.CloseJobBoard",
                          [](const std::string&) { JobController::CloseJobBoard(); });
    registry.AddTag("Job-Notice");
}

void ResetJobs() {
    JobController::Reset();
}

} // namespace ww
