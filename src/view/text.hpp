#pragma once

// A text label. The markup <b>, </b>, <color=#RRGGBB>, </color> is drawn, not shown.

#include <string>

#include "view/component.hpp"
#include "view/geometry.hpp"

namespace ww::view {

enum class HAlign { Left, Center, Right };
enum class VAlign { Top, Middle, Bottom };

class Text : public ComponentT<Text> {
 public:
  std::string text;
  float fontSize = 32;  // pixels at the 750-pixel-wide reference screen
  Color color{0.15f, 0.12f, 0.1f, 1};
  bool bold = false;
  bool wrap = true;
  bool shrinkToFit = true;  // smaller font rather than overflowing its rectangle
  HAlign hAlign = HAlign::Center;
  VAlign vAlign = VAlign::Middle;
};

}  // namespace ww::view
