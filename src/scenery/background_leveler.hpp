// Scales a scenery background authored for a 2048-pixel-tall screen to the screen's height.
#pragma once

#include "view/behaviour.hpp"

#include <string>

namespace ww {

class BackgroundLeveler : public view::BehaviourT<BackgroundLeveler> {
public:
    // In pixels of the 2048-pixel-tall reference screen.
    int OffsetX = 0;
    int OffsetY = 0;
    int RelativeXSize = 0;
    int RelativeYSize = 0;
    std::string rt; // path below this object of the placement to set; "" for this object

    void BindFields(view::FieldBinder& binder) override {
        binder.Bind("OffsetX", OffsetX);
        binder.Bind("OffsetY", OffsetY);
        binder.Bind("RelativeXSize", RelativeXSize);
        binder.Bind("RelativeYSize", RelativeYSize);
        binder.Bind("rt", rt);
    }
    void Start() override;
};

} // namespace ww
