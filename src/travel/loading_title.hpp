// The loading screen's title, placed once from the screen's width.
#pragma once

#include "view/behaviour.hpp"

namespace ww {

class LoadingTitle : public view::BehaviourT<LoadingTitle> {
public:
    void Start() override;
};

} // namespace ww
