// What a visit does to the board: the jobs it completes are paid together and queued for the popup.
#include "catalogue/animal.hpp"
#include "jobs/job_controller.hpp"
#include "jobs/job_finish_popup.hpp"
#include "notices/notification_controller.hpp"
#include "save/save_data_controller.hpp"
#include "startup/start_up.hpp"
#include "visits/animal_controller.hpp"
#include "visits/destination_controller.hpp"

#include <algorithm>

namespace ww {

namespace {

bool Completes(const Job& job, AnimalID visitor, DestinationID here) {
    const std::vector<AnimalID> trophies = job.TrophyAnimalIDEnums();
    if (std::find(trophies.begin(), trophies.end(), visitor) == trophies.end()) return false;
    const DestinationID where = job.DestinationIDEnum();
    // A job with a Null destination can be completed anywhere; otherwise the visit must take place
    // at the job's own destination.
    return where == DestinationID::Null || where == here;
}

} // namespace

void JobController::CheckJobs() {
    int64_t sum = 0;
    if (const Animal* visitor = AnimalController::state_.CurrentAnimal) {
        const DestinationID here = DestinationController::CurrentDestinationID();
        JobArray& slots = Jobs();
        for (size_t i = 0; i < std::min(slots.size(), kJobSlots); ++i) {
            if (slots[i] == nullptr || !Completes(*slots[i], visitor->ID(), here)) continue;
            sum += slots[i]->Reward;
            JobFinishPopup::state_.JobsToShow.push_back(slots[i]);
            slots[i] = nullptr;
        }
    }
    ShowFinishedJobs();
    SaveDataController::AddToWallet(sum);
}

void JobController::ShowFinishedJobs() {
    // Held while something covers it; each lifting shows it again with its whole time.
    if ((events.inTutorial && events.inTutorial()) || NotificationController::IsNewAnimalNotiUp() ||
        StartUp::IsLoadingUp())
        return;
    if (!JobFinishPopup::state_.JobsToShow.empty() && state_.JobFinish != nullptr) state_.JobFinish->Show();
}

// The order matters: CheckJobs empties the completed slots, PopulateJobs refills them, and only
// then is the board drawn.
void JobController::UpdateJobs() {
    CheckJobs();
    PopulateJobs();
    UpdateJobBoard();
}

} // namespace ww
