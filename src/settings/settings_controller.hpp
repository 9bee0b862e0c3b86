// The five saved settings and the settings screen: binding them to the saved game, applying them,
// the toggles, the two-step save reset and the back key.
#pragma once

#include "save/save_data.hpp"
#include "view/object.hpp"
#include "view/registry.hpp"
#include "view/view_contract.hpp"

#include <memory>
#include <vector>

namespace ww {

// Everything SettingsController holds, with its value before start-up; its Reset() assigns a fresh one.
struct SettingsControllerState {
    std::shared_ptr<Setting> HideStore;
    std::shared_ptr<Setting> HideAnimalFX;
    std::shared_ptr<Setting> MuteSFX;
    std::shared_ptr<Setting> MuteMusic;
    std::shared_ptr<Setting> DisableAnimations;
    std::vector<view::Handle<view::Object>> SettingsGOs; // the eight rows, top to bottom
    view::Handle<view::Object> SettingsPanel;
    view::Handle<view::Object> StoreButton;
    view::Handle<view::Object> PrivacyPolicy;
    bool IsTryingToReset = false;
};

class SettingsController {
public:
    using State = SettingsControllerState;
    static inline State state_;
    // Binds the five settings to the saved game's very records, lays the screen out, adds its
    // handlers and hides it.
    static void InitSettings();
    // The settings screen from the safe area, where the screen has its contents.
    static void LayOutSettings();
    static void ApplySettings(const List<std::shared_ptr<Setting>>& settings);
    static void ApplySetting(const Setting& pSetting);
    // Flips the controller's setting of that identifier, writes all five to the saved game, saves
    // and applies.
    static void ChangeSetting(const Setting& pSetting);
    // A new list of the five current objects: HideStore, HideAnimalFX, MuteSFX, MuteMusic,
    // DisableAnimations.
    static ListPtr<std::shared_ptr<Setting>> GetCurrentSettings();
    // Five new settings, all off (Disable animations on where the platform asks for less motion),
    // which also become the controller's five properties.
    static ListPtr<std::shared_ptr<Setting>> GetDefaultSettings();
    // Shows the five settings on their toggles without running the toggles' handlers.
    static void UpdateSettings();
    // The reset button: the first press only warns; a later press with every setting on resets.
    static void TryToReset();
    // One level: the privacy policy page if it is shown, else the screen.
    static void BackOutSettings();
    static void CloseSettings();
    static bool IsSettingsOpen();
    static bool IsPrivacyPolicyOpen();
    static void Reset();

    // The settings screen, the store button it hides, and when the screen has its contents, every
    // row, toggle and button of them.
    static view::ViewContract Contract();

    // True when the setting is bound and on.
    static bool IsOn(const std::shared_ptr<Setting>& setting) { return setting && setting->IsActive; }

private:
    // The reset and close buttons' handlers and the toggles' values and handlers.
    static void WireScreen();
};

} // namespace ww
