// Interface sounds: objects tagged "Sound-Effect", found once at start-up and played by name;
// those of arrivals made under the loading screen wait until it lifts.
#include "jobs/job_controller.hpp"
#include "settings/settings_controller.hpp"
#include "shell/main_controller.hpp"
#include "view/audio_source.hpp"

namespace ww {

namespace {

view::AudioSource* EffectNamed(const std::string& name) {
    for (view::Object* effect : MainController::state_.SoundEffects)
        if (effect != nullptr && effect->Name() == name) return effect->Get<view::AudioSource>();
    return nullptr;
}

} // namespace

void MainController::PlaySFX(const std::string& pName) {
    // A muted sound still plays, unheard.
    if (view::AudioSource* source = EffectNamed(pName)) source->Play();
}

void MainController::PlayArrivalSFX(const std::string& pName) {
    if (view::AudioSource* source = EffectNamed(pName)) PlayWhenSeen(*source);
}

bool MainController::IsLoadingUp() {
    return state_.Loading != nullptr && state_.Loading->IsShownInHierarchy();
}

void MainController::PlayWhenSeen(view::AudioSource& source) {
    if (!IsLoadingUp()) {
        source.Play();
        return;
    }
    for (const auto& held : state_.HeldSounds)
        if (held == &source) return;
    state_.HeldSounds.emplace_back(source);
}

void MainController::ShowArrivals() {
    const std::vector<view::Handle<view::AudioSource>> held = std::move(state_.HeldSounds);
    state_.HeldSounds.clear();
    for (const auto& sound : held)
        if (view::AudioSource* source = sound.Get()) source->Play();
    JobController::ShowFinishedJobs();
}

void MainController::MuteSFX() {
    const bool mute = SettingsController::IsOn(SettingsController::state_.MuteSFX);
    for (view::Object* effect : state_.SoundEffects)
        if (effect != nullptr)
            if (auto* source = effect->Get<view::AudioSource>()) source->mute = mute;
}

} // namespace ww
