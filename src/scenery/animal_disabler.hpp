// An animated animal picture that keeps still while animations are disabled, calls when it
// arrives, and is silent while sound effects are muted.
#pragma once

#include "view/animator.hpp"
#include "view/audio_source.hpp"
#include "view/behaviour.hpp"

namespace ww {

class AnimalDisabler : public view::BehaviourT<AnimalDisabler> {
public:
    void Start() override;
    void OnEnable() override;
    void Update() override;

private:
    view::Animator* animator_ = nullptr;
    view::AudioSource* audio_ = nullptr; // absent on silent animals
};

} // namespace ww
