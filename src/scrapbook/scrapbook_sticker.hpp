// A sticker on the scrapbook's pages that sways between two poses on the music's beat.
#pragma once

#include "view/animator.hpp"
#include "view/behaviour.hpp"

#include <string>

namespace ww {

class ScrapbookSticker : public view::BehaviourT<ScrapbookSticker> {
public:
    // Path below the sticker of the object whose animator it drives; "" for the sticker itself.
    std::string animator;

    void BindFields(view::FieldBinder& binder) override { binder.Bind("animator", animator); }
    // Every showing starts in the pose of the beat it falls in.
    void OnEnable() override;
    // Follows the beat as it flips.
    void Update() override;

private:
    view::Animator* Animator();
    view::Animator* animator_ = nullptr;
};

} // namespace ww
