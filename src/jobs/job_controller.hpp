// The job board: the least start-up, the visit check and the back key need (job generation,
// completion and the board's texts are a later piece).
#pragma once

#include "view/object.hpp"

namespace ww {

class JobController {
public:
    // Finds the board, fills the empty slots, draws them and hides the board.
    static void InitJobs();
    static void CheckJobs();
    static void PopulateJobs();
    static void UpdateJobBoard();
    static void CloseJobBoard();
    static bool IsJobBoardOpen();
    static void Reset();

    static inline view::Object* JobBoard = nullptr; // "Job Board"
};

} // namespace ww
