/*
 * Sets the title's side offsets to a quarter of the screen's width, rounded down.
 */
#include "travel/loading_title.hpp"

#include "view/engine.hpp"

namespace ww {

void LoadingTitle::Start() {
    const int w = view::Current().screen().width;
    object()->SetOffsetMin({float(w / 4), -40});
    object()->SetOffsetMax({float(-(w / 4)), -40});
}

} // namespace ww
