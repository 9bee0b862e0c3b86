// The first-run tutorial: the least start-up and the notice's handlers need. It greets the player
// and ends at the first tap; the ten stages are a later piece.
#pragma once

#include "view/object.hpp"

namespace ww {

class TutorialController {
public:
    static inline int TutorialStage = 0; // 0 before the first stage and after the last
    static inline bool IsActive = false;
    static inline view::Object* TutorialPanel = nullptr; // "Tutorial"

    // Finds the tutorial's layer and hides it; stage 0, inactive.
    static void InitTutorialData();
    // Clears SaveData.IsNew, saves, and shows the first stage.
    static void BeginTutorial();
    static void ContinueTutorial();
    static void StopTutorial();
    static bool IsTutorialActive() { return IsActive; }
    static void Reset();
};

} // namespace ww
