// The five saved settings and the settings screen: the least start-up, the destination load, the
// back key and the new saved game need (the screen's layout, toggles and reset are a later piece).
#pragma once

#include "save/save_data.hpp"
#include "view/object.hpp"

#include <memory>

namespace ww {

class SettingsController {
public:
    // Binds the five settings to the saved game's very records, finds the screen and hides it.
    static void InitSettings();
    static void ApplySettings(const List<std::shared_ptr<Setting>>& settings);
    static void ApplySetting(const Setting& pSetting);
    // Five new settings, all off, which also become the controller's five properties.
    static ListPtr<std::shared_ptr<Setting>> GetDefaultSettings();
    // One level: the privacy policy page if it is shown, else the screen.
    static void BackOutSettings();
    static bool IsSettingsOpen();
    static bool IsPrivacyPolicyOpen();
    static void Reset();

    static inline std::shared_ptr<Setting> HideStore;
    static inline std::shared_ptr<Setting> HideAnimalFX;
    static inline std::shared_ptr<Setting> MuteSFX;
    static inline std::shared_ptr<Setting> MuteMusic;
    static inline std::shared_ptr<Setting> DisableAnimations;

    static inline view::Object* SettingsPanel = nullptr; // "Settings"
    static inline view::Object* StoreButton = nullptr;   // "store-icon"
    static inline view::Object* PrivacyPolicy = nullptr; // "PrivacyPolicy"
    static inline bool IsTryingToReset = false;

    // True when the setting is bound and on.
    static bool IsOn(const std::shared_ptr<Setting>& setting) { return setting && setting->IsActive; }
};

} // namespace ww
