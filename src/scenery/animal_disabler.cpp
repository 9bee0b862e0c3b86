#include "scenery/animal_disabler.hpp"

#include "settings/settings_controller.hpp"
#include "sound/sound_effects.hpp"
#include "view/object.hpp"

namespace ww {

namespace {
constexpr const char* kRestingState = "New State";
}

void AnimalDisabler::Start() {
    animator_ = object()->Get<view::Animator>();
    audio_ = object()->Get<view::AudioSource>();
}

// An animal that arrives calls once, through its own sound, which the sound setting silences; one
// that arrives under the loading screen calls when it lifts.
void AnimalDisabler::OnEnable() {
    audio_ = object()->Get<view::AudioSource>();
    if (!audio_) return;
    audio_->mute = SettingsController::IsOn(SettingsController::state_.MuteSFX);
    SoundEffects::PlayWhenSeen(*audio_);
}

void AnimalDisabler::Update() {
    if (animator_ && SettingsController::IsOn(SettingsController::state_.DisableAnimations))
        animator_->Play(kRestingState);
    if (audio_) audio_->mute = SettingsController::IsOn(SettingsController::state_.MuteSFX);
}

} // namespace ww
