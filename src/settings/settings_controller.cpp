#include "settings/settings_controller.hpp"

#include "save/save_data_controller.hpp"
#include "shell/main_controller.hpp"
#include "shell/scene_lookup.hpp"
#include "visits/destination_controller.hpp"

namespace ww {

namespace {

std::shared_ptr<Setting>* PropertyFor(SettingID id) {
    switch (id) {
    case SettingID::HideStore:
        return &SettingsController::HideStore;
    case SettingID::HideAnimalFX:
        return &SettingsController::HideAnimalFX;
    case SettingID::MuteSFX:
        return &SettingsController::MuteSFX;
    case SettingID::MuteMusic:
        return &SettingsController::MuteMusic;
    case SettingID::DisableAnimations:
        return &SettingsController::DisableAnimations;
    default:
        return nullptr;
    }
}

} // namespace

void SettingsController::InitSettings() {
    IsTryingToReset = false;
    if (const auto& saved = SaveDataController::SaveData->Settings) {
        // Of two entries with the same identifier the later one wins.
        for (const auto& setting : *saved)
            if (setting)
                if (auto* property = PropertyFor(setting->SettingIDEnum())) *property = setting;
    }
    if (!DisableAnimations)
        DisableAnimations = std::make_shared<Setting>(SettingID::DisableAnimations, false);

    SettingsPanel = FirstNamed("Settings");
    StoreButton = FirstNamed("store-icon");
    PrivacyPolicy = FirstNamed("PrivacyPolicy");
    if (PrivacyPolicy) PrivacyPolicy->Hide();
    if (SettingsPanel) SettingsPanel->Hide();
}

void SettingsController::ApplySettings(const List<std::shared_ptr<Setting>>& settings) {
    for (const auto& setting : settings)
        if (setting) ApplySetting(*setting);
}

void SettingsController::ApplySetting(const Setting& pSetting) {
    switch (pSetting.SettingIDEnum()) {
    case SettingID::HideStore:
        if (StoreButton) StoreButton->SetShown(!pSetting.IsActive);
        break;
    case SettingID::MuteSFX:
        MainController::MuteSFX();
        break;
    case SettingID::MuteMusic:
        DestinationController::MuteMusic();
        break;
    default:
        break; // read where they take effect
    }
}

ListPtr<std::shared_ptr<Setting>> SettingsController::GetDefaultSettings() {
    HideStore = std::make_shared<Setting>(SettingID::HideStore, false);
    HideAnimalFX = std::make_shared<Setting>(SettingID::HideAnimalFX, false);
    MuteSFX = std::make_shared<Setting>(SettingID::MuteSFX, false);
    MuteMusic = std::make_shared<Setting>(SettingID::MuteMusic, false);
    DisableAnimations = std::make_shared<Setting>(SettingID::DisableAnimations, false);
    return std::make_shared<List<std::shared_ptr<Setting>>>(
        List<std::shared_ptr<Setting>>{HideStore, HideAnimalFX, MuteSFX, MuteMusic, DisableAnimations});
}

void SettingsController::BackOutSettings() {
    if (IsPrivacyPolicyOpen())
        PrivacyPolicy->Hide();
    else if (IsSettingsOpen())
        SettingsPanel->Hide();
}

bool SettingsController::IsSettingsOpen() {
    return IsOpen(SettingsPanel);
}
bool SettingsController::IsPrivacyPolicyOpen() {
    return IsOpen(PrivacyPolicy);
}

void SettingsController::Reset() {
    HideStore.reset();
    HideAnimalFX.reset();
    MuteSFX.reset();
    MuteMusic.reset();
    DisableAnimations.reset();
    SettingsPanel = nullptr;
    StoreButton = nullptr;
    PrivacyPolicy = nullptr;
    IsTryingToReset = false;
}

} // namespace ww
