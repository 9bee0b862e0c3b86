// The parts every row of the destination shop has, and where its words go.
#pragma once

#include <string>

namespace ww {

namespace view {
class Object;
}

// The row's child at `path`; a row without it is a fault of the shop screen, named in the error.
view::Object& RowPart(const view::Object& row, const std::string& path);

// The row's Text fills the room between its picture and its buy button.
void PlaceRowText(const view::Object& row);

} // namespace ww
