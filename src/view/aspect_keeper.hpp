#pragma once

// Keeps a picture's shape. Acts only in the layout pass before drawing, never inside game calls.

#include "view/component.hpp"

namespace ww::view {

class AspectKeeper : public ComponentT<AspectKeeper> {
public:
    ComponentKind kind() const override { return ComponentKind::AspectKeeper; }
    enum class Mode { WidthControlsHeight, HeightControlsWidth, FitInParent };
    Mode mode = Mode::WidthControlsHeight;
    float aspect = 1; // width / height
};

} // namespace ww::view
