/*
 * Adds the settings screen's contract and its two operations to a registry, and passes a reset on
 * to SettingsController.
 */
#include "settings/settings_registration.hpp"

#include "settings/contact_button.hpp"
#include "settings/settings_controller.hpp"

namespace ww {

void RegisterSettings(view::Registry& registry) {
    // Hands over the function itself, uncalled, so the contract is built when asked for.
    registry.AddContract(&SettingsController::Contract);
    registry.AddOperation("ContactButton.OpenUrl", [](const std::string&) { ContactButton::OpenUrl(); });
    registry.AddOperation("SettingsController.BackOutSettings",
                          [](const std::string&) { SettingsController::BackOutSettings(); });
}

void ResetSettings() {
    SettingsController::Reset();
}

} // namespace ww
