#include "tutorial/tutorial_controller.hpp"

#include "notices/notification_controller.hpp"
#include "save/save_data_controller.hpp"
#include "shell/scene_lookup.hpp"

namespace ww {

void TutorialController::InitTutorialData() {
    TutorialPanel = FirstNamed("Tutorial");
    TutorialStage = 0;
    IsActive = false;
    if (TutorialPanel) TutorialPanel->Hide();
}

void TutorialController::BeginTutorial() {
    TutorialStage = 0;
    IsActive = true;
    SaveDataController::SaveData->IsNew = false;
    SaveDataController::Save();
    ContinueTutorial();
}

void TutorialController::ContinueTutorial() {
    if (!IsActive) return;
    ++TutorialStage;
    if (TutorialStage == 1) {
        NotificationController::SendNotification(
            "Welcome!",
            "Welcome to your first day at Wildwend! Your job is to find animals from all over the world and "
            "fill up your scrapbook! Let's get started at the Japanese Forest...",
            "Let's Go!");
        return;
    }
    StopTutorial();
}

void TutorialController::StopTutorial() {
    TutorialStage = 0;
    IsActive = false;
    SaveDataController::SaveData->IsNew = false;
    SaveDataController::Save();
    if (TutorialPanel) TutorialPanel->Hide();
}

void TutorialController::Reset() {
    TutorialStage = 0;
    IsActive = false;
    TutorialPanel = nullptr;
}

} // namespace ww
