/*
 * Plays interface sounds by looking their object names up in the list that FindEffects fills, so a
 * name plays nothing before that has run. Arrival sounds requested during loading queue up until
 * PlayHeldSounds empties the queue.
 */
#include "sound/sound_effects.hpp"

#include "startup/start_up.hpp"
#include "view/engine.hpp"

namespace ww {

namespace {

// The first object of that name decides; null without a match or an audio source, and callers then
// stay silent.
view::AudioSource* EffectNamed(const std::string& name) {
    for (view::Object* effect : SoundEffects::state_.Effects)
        if (effect != nullptr && effect->Name() == name) return effect->Get<view::AudioSource>();
    return nullptr;
}

} // namespace

void SoundEffects::FindEffects() {
    state_.Effects.clear();
    for (view::Object* effect : view::Current().FindAllWithTag("Sound-Effect"))
        state_.Effects.emplace_back(*effect);
}

void SoundEffects::PlaySFX(const std::string& pName) {
    if (view::AudioSource* source = EffectNamed(pName)) source->Play();
}

void SoundEffects::PlayArrivalSFX(const std::string& pName) {
    if (view::AudioSource* source = EffectNamed(pName)) PlayWhenSeen(*source);
}

void SoundEffects::PlayWhenSeen(view::AudioSource& source) {
    if (!StartUp::IsLoadingUp()) {
        source.Play();
        return;
    }
    // A source already waiting is not queued again, so repeated arrivals sound once.
    for (const auto& held : state_.HeldSounds)
        if (held == &source) return;
    state_.HeldSounds.emplace_back(source);
}

void SoundEffects::PlayHeldSounds() {
    // The queue is emptied before anything plays, so a second call repeats nothing.
    const std::vector<view::Handle<view::AudioSource>> held = std::move(state_.HeldSounds);
    state_.HeldSounds.clear();
    for (const auto& sound : held)
        if (view::AudioSource* source = sound.Get()) source->Play();
}

// Reaches only the effects found so far.
void SoundEffects::MuteSFX(bool mute) {
    for (view::Object* effect : state_.Effects)
        if (effect != nullptr)
            if (auto* source = effect->Get<view::AudioSource>()) source->mute = mute;
}

} // namespace ww
