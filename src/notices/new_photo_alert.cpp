#include "notices/new_photo_alert.hpp"

#include "notices/notification_controller.hpp"
#include "sound/sound_effects.hpp"
#include "startup/start_up.hpp"
#include "view/object.hpp"

namespace ww {

view::Animator* NewPhotoAlert::Animator() const {
    view::Object* holder = animator.empty() ? object() : object()->Child(animator);
    return holder ? holder->Get<view::Animator>() : nullptr;
}

view::Animator* NewPhotoAlert::AnimatorOf(view::Object& alert) {
    if (auto* behaviour = alert.Get<NewPhotoAlert>()) return behaviour->Animator();
    return alert.Get<view::Animator>();
}

// Every showing starts the entry afresh.
void NewPhotoAlert::OnEnable() {
    if (view::Animator* a = Animator()) {
        a->SetBool("Exit", false);
        if (!a->defaultState.empty()) a->Play(a->defaultState);
    }
    // A new animal is celebrated; the scene's own start-up showing it is not one.
    if (StartUp::state_.IsSaveDataLoaded) SoundEffects::PlayArrivalSFX("Fanfare");
}

void NewPhotoAlert::Update() {
    view::Animator* a = Animator();
    if (a && a->GetBool("Exit") && !IsInvoking("Close")) Invoke("Close", kCloseDelay, [this] { Close(); });
}

void NewPhotoAlert::Close() {
    object()->Hide();
    // The job bubbles of the visit waited behind the alert; their seconds start now.
    if (NotificationController::events.alertClosed) NotificationController::events.alertClosed();
}

} // namespace ww
