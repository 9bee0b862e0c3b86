#include "scenery/animal_disabler.hpp"

#include "settings/settings_controller.hpp"
#include "view/object.hpp"

namespace ww {

namespace {
constexpr const char* kRestingState = "New State";
}

void AnimalDisabler::Start() {
    animator_ = object()->Get<view::Animator>();
    audio_ = object()->Get<view::AudioSource>();
}

void AnimalDisabler::Update() {
    if (animator_ && SettingsController::IsOn(SettingsController::DisableAnimations))
        animator_->Play(kRestingState);
    if (audio_) audio_->mute = SettingsController::IsOn(SettingsController::MuteSFX);
}

} // namespace ww
