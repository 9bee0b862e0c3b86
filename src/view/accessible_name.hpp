#pragma once

// What a screen reader calls a pressable object: its authored label, else its own words, with
// the words of what holds it in front where its own are only a number (a price beside its food).

#include "view/object.hpp"

#include <string>

namespace ww::view {

std::string AccessibleName(const Object& object);

} // namespace ww::view
