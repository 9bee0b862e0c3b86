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

class SettingsController {
public:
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
    // Five new settings, all off, which also become the controller's five properties.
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

    static inline std::shared_ptr<Setting> HideStore;
    static inline std::shared_ptr<Setting> HideAnimalFX;
    static inline std::shared_ptr<Setting> MuteSFX;
    static inline std::shared_ptr<Setting> MuteMusic;
    static inline std::shared_ptr<Setting> DisableAnimations;

    static inline std::vector<view::Handle<view::Object>> SettingsGOs; // the eight rows, top to bottom
    static inline view::Handle<view::Object> SettingsPanel;
    static inline view::Handle<view::Object> StoreButton;
    static inline view::Handle<view::Object> PrivacyPolicy;
    static inline bool IsTryingToReset = false;

    // The settings screen, the store button it hides, and when the screen has its contents, every
    // row, toggle and button of them.
    static view::ViewContract Contract();

    // True when the setting is bound and on.
    static bool IsOn(const std::shared_ptr<Setting>& setting) { return setting && setting->IsActive; }

private:
    // The reset and close buttons' handlers and the toggles' values and handlers.
    static void WireScreen();
};

// The settings screen's operations that authored buttons may call.
void RegisterSettings(view::Registry& registry);

} // namespace ww
