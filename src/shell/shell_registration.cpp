#include "shell/shell_registration.hpp"

#include "shell/call_log.hpp"
#include "shell/main_controller.hpp"

namespace ww {

void RegisterShell(view::Registry& registry) {
    registry.RegisterBehaviour<MainController>("MainController");
    registry.AddContract(&MainController::Contract);
    // What the buttons show and hide by path, found when pressed.
    registry.AddContract([] { return view::ViewContract("The buttons").ExpectButtonTargets(); });
    registry.AddOperation("MainController.PlaySFX",
                          [](const std::string& name) { MainController::PlaySFX(name); });
    for (const char* tag : {"Safe-Space", "Close-Button", "UI-Button-TOP", "UI-Button-BOT", "Sound-Effect"})
        registry.AddTag(tag);
}

void ResetShell() {
    MainController::Reset();
    CallLog::Reset();
}

} // namespace ww
