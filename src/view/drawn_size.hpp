#pragma once

// The size an object is drawn with. An aspect keeper gives a picture its shape only in the layout
// pass before drawing, so layout code that stacks or centres such an object measures this rather
// than the rectangle its offsets give it before that pass.

#include "view/object.hpp"

namespace ww::view {

// Width and height after the object's own aspect keeper (width-controls-height or
// height-controls-width) has acted; the rectangle's size for any other object.
Vector2 DrawnSize(const Object& object);

// Gives the object the size it will be drawn with now (around its pivot, as the layout pass
// would), so that what is measured from it before that pass is measured as drawn.
void TakeDrawnSize(Object& object);

} // namespace ww::view
