// Interface sounds: objects tagged "Sound-Effect", found once at start-up and played by name.
#include "settings/settings_controller.hpp"
#include "shell/main_controller.hpp"
#include "view/audio_source.hpp"

namespace ww {

void MainController::PlaySFX(const std::string& pName) {
    for (view::Object* effect : SoundEffects) {
        if (effect == nullptr || effect->Name() != pName) continue;
        // A muted sound still plays, unheard.
        if (auto* source = effect->Get<view::AudioSource>()) source->Play();
        return;
    }
}

void MainController::MuteSFX() {
    const bool mute = SettingsController::IsOn(SettingsController::MuteSFX);
    for (view::Object* effect : SoundEffects)
        if (effect != nullptr)
            if (auto* source = effect->Get<view::AudioSource>()) source->mute = mute;
}

} // namespace ww
