#pragma once

// Keeps a picture's shape. Acts only in the layout pass before drawing, never inside game calls.

#include "view/component.hpp"

namespace ww::view {

class AspectKeeper : public ComponentT<AspectKeeper> {
 public:
  enum class Mode { WidthControlsHeight, HeightControlsWidth, FitInParent };
  Mode mode = Mode::WidthControlsHeight;
  float aspect = 1;  // width / height
};

}  // namespace ww::view
