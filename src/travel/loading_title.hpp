// The loading screen's title, placed once from the screen's width.
#pragma once

#include "view/behaviour.hpp"

namespace ww {

class LoadingTitle : public view::BehaviourT<LoadingTitle> {
public:
    void Start() override;
    void OnScreenChanged() override { Start(); } // laid out again from the new size
};

} // namespace ww
