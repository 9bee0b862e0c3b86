// The job board: four jobs drawn at random, completed by the visits they ask for and paid at once,
// and the board that shows them.
#pragma once

#include "save/save_data.hpp"
#include "view/object.hpp"
#include "view/services.hpp"
#include "view/view_contract.hpp"

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace ww {

// Everything JobController holds, with its value before start-up; its Reset() assigns a fresh one.
struct JobControllerState {
    view::Random* rnd = nullptr;
    std::vector<view::Handle<view::Object>> JobGOs; // in scene order
    view::Handle<view::Object> JobBoard;
    view::Handle<view::Object> InnerPanel;
    view::Handle<view::Object> JobFinish;      // the job-finished popup, once it registered
    view::Handle<view::Object> AuthoredFinish; // the popup as the screen has it
};

class JobController {
public:
    using State = JobControllerState;
    static inline State state_;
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
    // Brings up the job-finished bubble for the jobs waiting to be shown; held back while the
    // tutorial runs, whose pointers it would cover, or the new-animal alert is up, which would
    // cover the bubble, and brought up when that ends.
    static void ShowFinishedJobs();
    // CheckJobs, PopulateJobs, UpdateJobBoard.
    static void UpdateJobs();
    // Writes each slot's text and reward onto its notice.
    static void UpdateJobBoard();
    static void CloseJobBoard();
    static bool IsJobBoardOpen();
    static void Reset();
    // The board, its inner panel and the notices, each with its text and reward.
    static view::ViewContract Contract();

    // SaveData.Jobs itself (the board's slots).
    static JobArray& Jobs();

    // The one generator of every job draw: the engine's random source, taken at InitJobs or at
    // the first draw before it.

    // The board and its notices from the board's size (start-up, and again for a new screen size).
    static void LayOutBoard();
    static float FitNoticesToBoard(float& overlap);

    // What the jobs ask of the tutorial above them, which the shell connects
    // (ConnectSubsystemEvents). Wiring, not state: Reset keeps it.
    struct Events {
        // Whether the tutorial runs, whose pointers the job bubble would cover.
        std::function<bool()> inTutorial;
    };
    static inline Events events;

private:
    static bool NeedsNewJob(const std::shared_ptr<Job>& job);
};

} // namespace ww
