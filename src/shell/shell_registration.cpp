#include "shell/shell_registration.hpp"

#include "shell/call_log.hpp"
#include "shell/main_controller.hpp"
#include "sound/sound_effects.hpp"
#include "startup/main_screen.hpp"

namespace ww {

void RegisterShell(view::Registry& registry) {
    registry.RegisterBehaviour<MainController>("MainController");
    // The subsystems ask whether the main screen is in front; only the shell knows every screen.
    MainScreen::isShown = &MainController::IsOnMainScreen;
    registry.AddContract(&MainController::Contract);
    // What the buttons show and hide by path, found when pressed.
    registry.AddContract([] { return view::ViewContract("The buttons").ExpectButtonTargets(); });
    registry.AddOperation("MainController.PlaySFX",
                          [](const std::string& name) { SoundEffects::PlaySFX(name); });
    for (const char* tag : {"Safe-Space", "Close-Button", "UI-Button-TOP", "UI-Button-BOT", "Sound-Effect"})
        registry.AddTag(tag);
}

void ResetShell() {
    MainController::Reset();
    CallLog::Reset();
}

} // namespace ww
