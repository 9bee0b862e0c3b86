#pragma once

// A viewport (this object, which clips) over a content child that a drag scrolls.

#include <string>

#include "view/component.hpp"
#include "view/geometry.hpp"

namespace ww::view {

class ScrollView : public ComponentT<ScrollView> {
 public:
  ComponentKind kind() const override { return ComponentKind::ScrollView; }
  std::string content;  // path of the content below this object
  bool horizontal = false;
  bool vertical = true;
  // Moves the content by a drag of `delta` screen pixels, kept inside its bounds.
  void Scroll(Vector2 delta);
};

}  // namespace ww::view
