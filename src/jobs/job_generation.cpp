// Drawing new jobs and filling the board's empty slots.
#include "catalogue/animal.hpp"
#include "catalogue/destination.hpp"
#include "jobs/job_controller.hpp"
#include "save/save_data_controller.hpp"
#include "view/engine.hpp"
#include "visits/animal_controller.hpp"

#include <algorithm>

namespace ww {

namespace {

// The reward is the first value each job is built with, and the finish popup prints it, so a
// find-an-animal job ends as "+ 200 Coins".
constexpr int32_t kAnimalReward = 200;
constexpr int32_t kNewAnimalReward = 200;
constexpr int32_t kTwoAnimalsReward = 300;
constexpr int32_t kRareReward = 500;
constexpr int32_t kUltraRareReward = 1000;

// The engine's random service is fetched on first use and kept in state_. A generator already set
// there is used as it is, so the draws can be steered by setting rnd beforehand.
view::Random& Rnd() {
    if (JobController::state_.rnd == nullptr) JobController::state_.rnd = view::Current().services().random;
    return *JobController::state_.rnd;
}

// Null records are skipped, so a gap in the knowledge list counts as an animal not met.
bool IsKnown(AnimalID id) {
    for (const auto& record : AnimalController::AnimalKnowledges())
        if (record != nullptr && record->AnimalIDEnum() == id) return true;
    return false;
}

// No destination is passed, which leaves the job unbound to a place. GenerateJob can therefore
// fall back on it when the drawn place is no use.
std::shared_ptr<Job> UltraRareJob() {
    std::vector<AnimalID> trophies;
    for (const Animal* a : Animal::GetAnimals(Rarity::UltraRare))
        trophies.push_back(a->ID());
    return std::make_shared<Job>(kUltraRareReward, trophies, "Find an Ultra Rare animal anywhere");
}

std::string FindAnimalText(const Animal& animal, const Destination& where) {
    return "Find a " + animal.Name() + " at the " + where.DisplayName();
}

} // namespace

// Two draws decide the job: an unlocked destination, then one of four kinds. Kind 3 needs no place
// and returns before the place is checked; the other kinds take their animals from that
// destination.
std::shared_ptr<Job> JobController::GenerateJob() {
    view::Random& r = Rnd();
    const auto& unlocked = *SaveDataController::state_.SaveData->UnlockedDestinationIDs;
    const int i = r.Range(unlocked.Count());
    // The emptiness test comes before the index, so unlocked[i] is not read from an empty list;
    // the log message below repeats the test for the same reason.
    const Destination* place = unlocked.Empty() ? nullptr : Destination::GetDestinationByID(unlocked[i]);
    const int kind = r.Range(4);
    if (kind == 3) return UltraRareJob();

    // A destination the catalogue does not know, or one without animals, has nothing to find:
    // the job that can be done anywhere stands in rather than drawing from an empty list.
    if (place == nullptr) {
        view::DebugLog("JobController: unlocked destination " + (unlocked.Empty() ? "<none>" : unlocked[i]) +
                       " is not in the catalogue; an ultra-rare job instead");
        return UltraRareJob();
    }
    const std::vector<const Animal*> animals = Animal::GetAnimalsByDestinationID(place->DestinationID());
    // Kinds 0 and 1 may index the list with r.Range(count), so they must not go on with no
    // animals. Kind 2 filters the list without indexing it.
    if (animals.empty() && kind != 2) {
        view::DebugLog("JobController: " + place->DisplayName() +
                       " has no animals; an ultra-rare job instead");
        return UltraRareJob();
    }
    const int count = static_cast<int>(animals.size());

    if (kind == 0) {
        const Animal& a = *animals[r.Range(count)];
        return std::make_shared<Job>(kAnimalReward, std::vector<AnimalID>{a.ID()}, FindAnimalText(a, *place),
                                     place->DestinationID());
    }
    // One job covers every animal still unmet here: with three animals at the place and one of
    // them known, it lists the other two and pays 200.
    if (kind == 1) {
        std::vector<AnimalID> unmet;
        for (const Animal* a : animals)
            if (!IsKnown(a->ID())) unmet.push_back(a->ID());
        if (!unmet.empty())
            return std::make_shared<Job>(kNewAnimalReward, unmet,
                                         "Find a new animal at the " + place->DisplayName(),
                                         place->DestinationID());
        // Everyone here has been met: two animals to look for, the text naming the first.
        const Animal& first = *animals[r.Range(count)];
        const Animal& second = *animals[r.Range(count)];
        return std::make_shared<Job>(kTwoAnimalsReward, std::vector<AnimalID>{first.ID(), second.ID()},
                                     FindAnimalText(first, *place), place->DestinationID());
    }
    std::vector<AnimalID> rare;
    for (const Animal* a : animals)
        if (a->Rarity() == Rarity::Rare) rare.push_back(a->ID());
    return std::make_shared<Job>(kRareReward, rare, "Find a Rare animal at the " + place->DisplayName(),
                                 place->DestinationID());
}

// A slot is refilled when it is null, when its job has no text, or when the text is
// kBrokenJobText. The order matters: each test makes the next dereference valid.
bool JobController::NeedsNewJob(const std::shared_ptr<Job>& job) {
    return job == nullptr || !job->JobText || *job->JobText == kBrokenJobText;
}

// Jobs that are still good stay untouched. Slots are filled in ascending order, so a job drawn for
// slot 0 already counts when slot 1 looks for a text of its own.
void JobController::PopulateJobs() {
    JobArray& slots = Jobs();
    const size_t n = std::min(slots.size(), kJobSlots);
    for (size_t i = 0; i < n; ++i) {
        if (!NeedsNewJob(slots[i])) continue;
        bool unique = false;
        // Each draw overwrites the slot and is then compared with all the others by text alone, j
        // != i keeping it from matching itself. The ultra-rare text is fixed, so while one such
        // job is on the board another is drawn again. Two jobs with the same text but different
        // rewards clash too.
        for (int draw = 0; draw < kMaxDrawsPerSlot && !unique; ++draw) {
            slots[i] = GenerateJob();
            unique = true;
            for (size_t j = 0; j < slots.size(); ++j)
                if (j != i && slots[j] != nullptr && slots[j]->JobText == slots[i]->JobText) unique = false;
        }
        if (!unique) {
            // Too few different jobs to draw from: the slot stays empty until a later fill.
            view::DebugLog("JobController: no job with a text of its own for slot " + std::to_string(i) +
                           " after " + std::to_string(kMaxDrawsPerSlot) + " draws; the slot stays empty");
            // This drops the last duplicate drawn. NeedsNewJob reports a null slot, so the next
            // PopulateJobs tries it again.
            slots[i] = nullptr;
        }
    }
}

} // namespace ww
