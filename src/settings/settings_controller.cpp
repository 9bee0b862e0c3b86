/*
 * Keeps five on/off settings in step between the saved game, the Setting objects held in state_
 * and the toggles on screen. Start-up fills all five pointers before it wires the screen, because
 * the toggle listeners dereference them. From then on a tap flips the held object, saves the list,
 * applies the effect and redraws the toggle. The screen also carries a save reset in two steps,
 * which replaces the save first and then refreshes the controllers that draw from it.
 */
#include "settings/settings_controller.hpp"

#include "jobs/job_controller.hpp"
#include "notices/notification_controller.hpp"
#include "save/save_data_controller.hpp"
#include "scrapbook/scrapbook_controller.hpp"
#include "settings/contact_button.hpp"
#include "settings/settings_layout.hpp"
#include "shop/food_store_controller.hpp"
#include "sound/sound_effects.hpp"
#include "travel/travel_controller.hpp"
#include "ui/scene_lookup.hpp"
#include "view/button.hpp"
#include "view/engine.hpp"
#include "view/screen_row.hpp"
#include "view/toggle.hpp"
#include "visits/animal_controller.hpp"
#include "visits/destination_controller.hpp"
#include "visits/food_controller.hpp"

#include <array>
#include <utility>

namespace ww {

namespace {

constexpr const char* kWho = "The settings screen";

// Gives the address of the pointer in state_, so a caller can replace the object as well as read
// it. An identifier without a place here gives nullptr, and InitSettings skips such a saved entry.
// Code that walks kToggles dereferences the result unchecked, so a new toggle needs a case here
// too.
std::shared_ptr<Setting>* PropertyFor(SettingID id) {
    switch (id) {
    case SettingID::HideStore:
        return &SettingsController::state_.HideStore;
    case SettingID::HideAnimalFX:
        return &SettingsController::state_.HideAnimalFX;
    case SettingID::MuteSFX:
        return &SettingsController::state_.MuteSFX;
    case SettingID::MuteMusic:
        return &SettingsController::state_.MuteMusic;
    case SettingID::DisableAnimations:
        return &SettingsController::state_.DisableAnimations;
    default:
        return nullptr;
    }
}

// The five toggles with the setting each shows.
constexpr std::array<std::pair<const char*, SettingID>, 5> kToggles{
    {{"hide-store", SettingID::HideStore},
     {"new-animal-fx", SettingID::HideAnimalFX},
     {"mute-sfx", SettingID::MuteSFX},
     {"mute-music", SettingID::MuteMusic},
     {"disable-animations", SettingID::DisableAnimations}}};

constexpr std::array<const char*, 8> kRows{
    "Settings-Content/Visual-Header",      "Settings-Content/new-animal-fx",
    "Settings-Content/disable-animations", "Settings-Content/Audio-Header",
    "Settings-Content/mute-music",         "Settings-Content/mute-sfx",
    "Settings-Content/Support-Header",     "Settings-Content/hide-store"};

constexpr const char* kResetHeader = "Reset Save?";
// These words state the condition TryToReset checks, so the two must change together.
constexpr const char* kResetBody =
    "If you're absolutely sure you want to reset your save, turn on all the settings "
    "and hit the reset save button again.";
constexpr const char* kResetButton = "Okay...";

view::Toggle& ToggleAt(const char* name) {
    view::Object& object = RequireObject(name, kWho);
    if (auto* toggle = object.Get<view::Toggle>()) return *toggle;
    throw MissingObjectError(std::string(kWho) + ": \"" + name + "\" has no Toggle");
}

// Shows `on` on the toggle without running its handlers; the box's check mark follows it.
void ShowOnToggle(const char* name, bool on) {
    // Notifying would run the listener from WireScreen, which flips the setting: merely drawing
    // the toggle would then change it.
    ToggleAt(name).SetWithoutNotify(on);
    if (view::Object* mark = RequireObject(name, kWho).Child("Background/Checkmark")) mark->SetShown(on);
}

view::Button& ButtonAt(const char* path) {
    view::Object& object = RequireObject(path, kWho);
    if (auto* button = object.Get<view::Button>()) return *button;
    throw MissingObjectError(std::string(kWho) + ": \"" + path + "\" has no Button");
}

// Where the player has not chosen, the platform's wish for less motion decides.
bool MotionOffByDefault() {
    // With no engine running the answer is false, so default settings can be made before there is
    // one.
    return view::HasCurrent() && view::Current().prefersReducedMotion;
}

// A main scene that says it holds no settings screen (a small test scene) has nothing to lay
// out or wire; any other must have all of it.
bool HasScreenContents() {
    const auto& scenes = view::Current().Scenes();
    return !scenes.empty() && scenes.front()->Holds("settings");
}

} // namespace

void SettingsController::InitSettings() {
    state_.IsTryingToReset = false;
    if (const auto& saved = SaveDataController::state_.SaveData->Settings) {
        // Of two entries with the same identifier the later one wins.
        for (const auto& setting : *saved)
            if (setting)
                if (auto* property = PropertyFor(setting->SettingIDEnum())) *property = setting;
    }
    // Older saved games lack it; it joins the saved list at the next change.
    if (!state_.DisableAnimations)
        state_.DisableAnimations =
            std::make_shared<Setting>(SettingID::DisableAnimations, MotionOffByDefault());
    // The other four are in every saved game the loader repairs; a damaged one still gets them.
    for (const auto& [name, id] : kToggles)
        if (auto* property = PropertyFor(id); !*property) *property = std::make_shared<Setting>(id, false);

    // Emptied so that no row from an earlier start-up stays in the list that LayOutSettings
    // places.
    state_.SettingsGOs.clear();
    // Binding has to come before the layout, which returns at once while SettingsGOs is empty.
    Contract().Bind();
    if (HasScreenContents()) {
        LayOutSettings();
        WireScreen();
    }
    if (state_.PrivacyPolicy) state_.PrivacyPolicy->Hide();
    if (state_.SettingsPanel) state_.SettingsPanel->Hide();
}

void SettingsController::LayOutSettings() {
    if (state_.SettingsGOs.empty()) return;
    view::Object* panel = state_.SettingsPanel;
    // The panel is shown for the layout and then put back as it was, so a new layout while the
    // settings are closed does not open them.
    const bool shown = panel && panel->IsShownSelf();
    if (panel) panel->Show();
    const view::Rect& safe = view::Current().screen().safeArea;
    LayOutSettingsScreen(view::Living(state_.SettingsGOs), safe.width, safe.height);
    if (panel) panel->SetShown(shown);
}

view::ViewContract SettingsController::Contract() {
    view::ViewContract contract(kWho);
    contract.AddNamed(&state_.SettingsPanel, "Settings")
        .AddNamed(&state_.StoreButton, "store-icon")
        .AddNamed(&state_.PrivacyPolicy, "PrivacyPolicy", view::Need::Optional);
    // Without the screen's contents only the three objects above are asked for; the rows, toggles
    // and buttons below would be reported missing in a small test scene.
    if (!HasScreenContents()) return contract;
    for (const char* row : kRows)
        contract.AddListed(&state_.SettingsGOs, row);
    // Each toggle row: its box with the check mark, and the words laid out after the box.
    for (const auto& [name, id] : kToggles)
        contract.Expect(name).Expect("Background/Checkmark", name).Expect("Label", name);
    contract.Expect("Settings-Content/Reset-Save-Button").Expect("Settings-Wrapper/Close-Button");
    // What the screen's layout places.
    for (const char* placed : {"setting-header/Version-Number", "PrivacyPolicy/PrivacyPolicyButton",
                               "Settings-Wrapper/setting-header", "Settings-Wrapper/Scroll View",
                               "Settings-Wrapper/Scroll View/Viewport/Settings-Content",
                               "Settings-Content/PrivacyPolicyButton", "Settings-Content/Support-Button"})
        contract.Expect(placed);
    return contract;
}

// Run this once for a given set of screen objects. Listeners are added and none removed, and two
// on one toggle would flip its setting twice per tap, leaving it unchanged.
void SettingsController::WireScreen() {
    ButtonAt("Settings-Content/Reset-Save-Button").AddListener([] { TryToReset(); });
    ButtonAt("Settings-Wrapper/Close-Button").AddListener([] { state_.IsTryingToReset = false; });

    for (const auto& [name, id] : kToggles) {
        ShowOnToggle(name, (*PropertyFor(id))->IsActive);
        // Every change flips the setting once, whatever the toggle's new value.
        const char* toggleName = name;
        const SettingID settingId = id;
        // The setting is looked up by identifier at each tap instead of being captured as a
        // pointer, because GetDefaultSettings replaces all five objects and a captured one would
        // then be out of date.
        ToggleAt(name).AddListener([toggleName, settingId](bool) {
            ChangeSetting(**PropertyFor(settingId));
            // Redrawn from the setting and not from the toggle's new value, so the two agree again
            // even if they had drifted apart.
            ShowOnToggle(toggleName, (*PropertyFor(settingId))->IsActive);
        });
    }
}

void SettingsController::ApplySettings(const List<std::shared_ptr<Setting>>& settings) {
    for (const auto& setting : settings)
        if (setting) ApplySetting(*setting);
}

// The argument only says which setting to apply. The value comes from state_, so the change must
// be made there before this is called.
void SettingsController::ApplySetting(const Setting& pSetting) {
    switch (pSetting.SettingIDEnum()) {
    case SettingID::HideStore:
        if (state_.StoreButton) state_.StoreButton->SetShown(!IsOn(state_.HideStore));
        break;
    case SettingID::MuteSFX:
        SoundEffects::MuteSFX(IsOn(state_.MuteSFX));
        break;
    case SettingID::MuteMusic:
        DestinationController::MuteMusic();
        break;
    default:
        break; // read where they take effect
    }
}

// The flip is made on the object in state_ with the same identifier, not on the argument. The
// order matters: flip, put the list in the save, write it, then apply the new value.
void SettingsController::ChangeSetting(const Setting& pSetting) {
    if (auto* property = PropertyFor(pSetting.SettingIDEnum()); property && *property)
        (*property)->IsActive = !(*property)->IsActive;
    // The whole list is replaced, so null or repeated entries read at start-up drop out of the
    // save here.
    SaveDataController::state_.SaveData->Settings = GetCurrentSettings();
    SaveDataController::Save();
    ApplySetting(pSetting);
}

// The list is new but its entries are the same shared objects as in state_, so a later flip shows
// in a save that holds this list.
ListPtr<std::shared_ptr<Setting>> SettingsController::GetCurrentSettings() {
    return std::make_shared<List<std::shared_ptr<Setting>>>(List<std::shared_ptr<Setting>>{
        state_.HideStore, state_.HideAnimalFX, state_.MuteSFX, state_.MuteMusic, state_.DisableAnimations});
}

// This also replaces the five objects in state_, so a pointer kept from before no longer follows
// the settings. It neither applies nor draws the new values; UpdateSettings redraws the toggles.
ListPtr<std::shared_ptr<Setting>> SettingsController::GetDefaultSettings() {
    state_.HideStore = std::make_shared<Setting>(SettingID::HideStore, false);
    state_.HideAnimalFX = std::make_shared<Setting>(SettingID::HideAnimalFX, false);
    state_.MuteSFX = std::make_shared<Setting>(SettingID::MuteSFX, false);
    state_.MuteMusic = std::make_shared<Setting>(SettingID::MuteMusic, false);
    state_.DisableAnimations = std::make_shared<Setting>(SettingID::DisableAnimations, MotionOffByDefault());
    return GetCurrentSettings();
}

void SettingsController::UpdateSettings() {
    if (!HasScreenContents()) return;
    view::Object& screen = RequireObject("Settings", kWho);
    const bool wasShown = screen.IsShownSelf();
    screen.Show();
    for (const auto& [name, id] : kToggles)
        ShowOnToggle(name, IsOn(*PropertyFor(id)));
    screen.SetShown(wasShown);
}

// The first press only arms the reset and shows the notice. A later press goes through once every
// saved setting is active; closing the screen in between disarms it.
void SettingsController::TryToReset() {
    const SaveDataController::OneSave once;
    if (!state_.IsTryingToReset) {
        NotificationController::SendNotification(kResetHeader, kResetBody, kResetButton);
        state_.IsTryingToReset = true;
        return;
    }
    if (const auto& settings = SaveDataController::state_.SaveData->Settings)
        for (const auto& setting : *settings)
            if (!setting || !setting->IsActive) {
                // The reset stays armed here. With four of the five settings on, a press repeats
                // the notice; after the fifth is turned on, the next press resets.
                NotificationController::SendNotification(kResetHeader, kResetBody, kResetButton);
                return;
            }

    // Read before the save is replaced, so that Travel is given the place the player is leaving.
    const DestinationID from = DestinationController::CurrentDestinationID();
    SaveDataController::ResetSave();
    // The old game's foods are gone: the phone must not announce animals for them.
    NotificationController::ScheduleSystemNotification();
    // The calls from here on redraw from the new game, so they must stay after ResetSave.
    TravelController::Travel(DestinationID::JapaneseForest, from);
    FoodStoreController::UpdateFoodStore();
    TravelController::UpdateButtons();
    JobController::UpdateJobBoard();
    SaveDataController::Wallet(SaveDataController::state_.SaveData->Wallet());
    ScrapbookController::UpdateCollections();
    // Cleared before the refresh below, so that it does not find the old game's animal still set.
    AnimalController::state_.CurrentAnimal = nullptr;
    AnimalController::UpdateAnimalGOs();
    FoodController::UpdateFoodGOs();
    // Each saved setting had to be on to get this far, so the toggles are redrawn from the values
    // now in state_.
    UpdateSettings();
    // Closing also disarms the reset, so another one starts again from the notice.
    CloseSettings();
}

// The screen's back levels, from the bottom up: the back key closes the topmost open one.
void SettingsController::BackOutSettings() {
    // Built once, on the first call. The entries hold functions that read state_ when they run, so
    // the list stays valid after Reset or a new start-up.
    static const std::vector<view::BackLevel> kLevels = {
        {"Settings", &IsSettingsOpen, &CloseSettings},
        {"PrivacyPolicy", &IsPrivacyPolicyOpen, [] { state_.PrivacyPolicy->Hide(); }},
    };
    view::BackOutTopLevel(kLevels);
}

// However the screen closes, a reset armed on it is disarmed: one press days later must not reset.
void SettingsController::CloseSettings() {
    if (state_.SettingsPanel) state_.SettingsPanel->Hide();
    state_.IsTryingToReset = false;
}

bool SettingsController::IsSettingsOpen() {
    return IsOpen(state_.SettingsPanel);
}
bool SettingsController::IsPrivacyPolicyOpen() {
    return IsOpen(state_.PrivacyPolicy);
}

void SettingsController::Reset() {
    // Setting objects that the save's list shares live on. InitSettings must run again before a
    // toggle is used, since the listeners dereference the pointers emptied here.
    state_ = {};
}

} // namespace ww
