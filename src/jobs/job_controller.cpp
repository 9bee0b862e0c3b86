#include "jobs/job_controller.hpp"

#include "shell/scene_lookup.hpp"

namespace ww {

void JobController::InitJobs() {
    JobBoard = FirstNamed("Job Board");
    PopulateJobs();
    UpdateJobBoard();
    if (JobBoard) JobBoard->Hide();
}

void JobController::CheckJobs() {}
void JobController::PopulateJobs() {}
void JobController::UpdateJobBoard() {}

void JobController::CloseJobBoard() {
    if (IsJobBoardOpen()) JobBoard->Hide();
}

bool JobController::IsJobBoardOpen() {
    return IsOpen(JobBoard);
}

void JobController::Reset() {
    JobBoard = nullptr;
}

} // namespace ww
