// Where the settings screen's rows and buttons go, from the safe area's size.
#pragma once

#include "view/object.hpp"

#include <vector>

namespace ww {

// Lays out the screen for a safe area of width `w` and height `h`; `rows` are its eight rows,
// top to bottom.
void LayOutSettingsScreen(const std::vector<view::Object*>& rows, float w, float h);

} // namespace ww
