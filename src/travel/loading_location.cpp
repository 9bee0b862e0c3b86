/*
 * Places the loading screen's destination label from the screen's width, and holds a name that
 * arrives before Start until the label can show it.
 */
#include "travel/loading_location.hpp"

#include "view/engine.hpp"

namespace ww {

void LoadingLocation::Start() {
    state_.rt = object();
    state_.text = object()->Get<view::Text>();
    const int w = view::Current().screen().width;
    state_.rt->SetOffsetMin({float(w / 16), 0});
    // Whole-number division: at width 750 the sides are 46 in and this is 375 / -4.32864 - 55,
    // about -141.6.
    state_.rt->SetOffsetMax({float(-(w / 16)), float(double(w / 2) / -4.32864 - 55)});
    if (state_.pendingName_ && state_.text) {
        state_.text->text = *state_.pendingName_;
        state_.pendingName_.reset();
    }
}

void LoadingLocation::UpdateLoadingLocation(const std::string& pLocationName) {
    if (state_.text)
        state_.text->text = pLocationName;
    else
        state_.pendingName_ = pLocationName;
}

void LoadingLocation::Reset() {
    state_ = {};
}

} // namespace ww
