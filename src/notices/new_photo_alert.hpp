// The new-animal alert's own behaviour: once its exit has begun, it hides the alert a third of a
// second later, when the exit animation is over.
#pragma once

#include "view/animator.hpp"
#include "view/behaviour.hpp"

#include <string>

namespace ww {

class NewPhotoAlert : public view::BehaviourT<NewPhotoAlert> {
public:
    static constexpr double kCloseDelay = 0.333;

    // Path below the alert of the object whose animator plays the alert; "" for the alert itself.
    std::string animator;

    void BindFields(view::FieldBinder& binder) override { binder.Bind("animator", animator); }
    void OnEnable() override;
    void Update() override;
    void Close();

    view::Animator* Animator() const;
    // The animator of the alert object's NewPhotoAlert, or the object's own when it has none.
    static view::Animator* AnimatorOf(view::Object& alert);
};

} // namespace ww
