// The job board: four jobs drawn at random, completed by the visits they ask for and paid at once,
// and the board that shows them.
#pragma once

#include "save/save_data.hpp"
#include "view/object.hpp"
#include "view/services.hpp"

#include <memory>
#include <string>
#include <vector>

namespace ww {

class JobController {
public:
    // A saved job with this text is broken and is replaced like an empty slot.
    static constexpr const char* kBrokenJobText =
        "An error has occured with this job, and hopefully it will go away soon.";
    // Draws a fill may try for one slot before it gives up on a text no other slot has.
    static constexpr int kMaxDrawsPerSlot = 1000;

    // Start-up: finds and lays out the board, fills the empty slots, draws them, hides the board.
    static void InitJobs();
    // Fills every empty (or broken) slot with a generated job whose text no other slot has.
    static void PopulateJobs();
    static std::shared_ptr<Job> GenerateJob();
    // Pays and queues for the popup every job AnimalController::CurrentAnimal completes here, and
    // empties their slots. The wallet change (and so the save) happens even when nothing is paid.
    static void CheckJobs();
    // CheckJobs, PopulateJobs, UpdateJobBoard.
    static void UpdateJobs();
    // Writes each slot's text and reward onto its notice.
    static void UpdateJobBoard();
    static void CloseJobBoard();
    static bool IsJobBoardOpen();
    static void Reset();

    // SaveData.Jobs itself (the board's slots).
    static JobArray& Jobs();

    // The one generator of every job draw: the engine's random source, taken at InitJobs or at
    // the first draw before it.
    static inline view::Random* rnd = nullptr;

    static inline std::vector<view::Object*> JobGOs;  // tag "Job-Notice", in scene order
    static inline view::Object* JobBoard = nullptr;   // "Job Board"
    static inline view::Object* InnerPanel = nullptr; // "Job-Board-Canvas/Inner-Canvas"
    static inline view::Object* JobFinish = nullptr;  // the job-finished popup, once it registered

    // The board and its notices from the board's size (start-up, and again for a new screen size).
    static void LayOutBoard();

private:
    static bool NeedsNewJob(const std::shared_ptr<Job>& job);
};

} // namespace ww
