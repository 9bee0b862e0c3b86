/*
 * Each update walks the object's whole subtree and sets the enabled flag of every animator found
 * from the setting, so scenery resumes once animations are allowed again.
 */
#include "scenery/ambient_motion.hpp"

#include "settings/settings_controller.hpp"
#include "view/animator.hpp"
#include "view/object.hpp"

namespace ww {

namespace {
void EnableAnimators(view::Object& o, bool enabled) {
    if (auto* animator = o.Get<view::Animator>()) animator->enabled = enabled;
    for (size_t i = 0; i < o.ChildCount(); ++i)
        EnableAnimators(*o.ChildAt(i), enabled);
}
} // namespace

void AmbientMotion::Update() {
    EnableAnimators(*object(), !SettingsController::IsOn(SettingsController::state_.DisableAnimations));
}

} // namespace ww
