/*
 * Keeps a sticker's animator in step with a flag shared by the music. Enabling plays the matching
 * pose at once; after that each update compares the flag with the bool kept on the animator, so a
 * pose restarts only when the flag flips.
 */
#include "scrapbook/scrapbook_sticker.hpp"

#include "sound/music_beat.hpp"
#include "view/object.hpp"

namespace ww {

namespace {
constexpr const char* kFirstState = "FirstState";
}

view::Animator* ScrapbookSticker::Animator() {
    // A look-up that finds nothing is not remembered and runs again on the next call.
    if (!animator_) {
        view::Object* holder = animator.empty() ? object() : object()->Child(animator);
        if (holder) animator_ = holder->Get<view::Animator>();
    }
    return animator_;
}

void ScrapbookSticker::OnEnable() {
    view::Animator* a = Animator();
    if (!a) return;
    a->Play(MusicBeat::state_.IsFirstFrame ? "State1" : "State2");
    a->SetBool(kFirstState, MusicBeat::state_.IsFirstFrame);
}

void ScrapbookSticker::Update() {
    view::Animator* a = Animator();
    if (!a) return;
    const bool first = MusicBeat::state_.IsFirstFrame;
    if (first == a->GetBool(kFirstState)) return;
    a->SetBool(kFirstState, first);
    // The engine's animators have no transitions of their own: the flag's transition is played here.
    a->Play(first ? "State1" : "State2");
}

} // namespace ww
