/*
 * Lays out the destination label and sets its text, holding back a name that arrives before Start
 * has found the text.
 */
#include "travel/loading_location.hpp"

#include "view/engine.hpp"

namespace ww {

void LoadingLocation::Start() {
    rt = object();
    text = object()->Get<view::Text>();
    const int w = view::Current().screen().width;
    // Integer division drops fractions: a width of 750 gives side offsets of 46 and -46, and a top
    // offset of 375 / -4.32864 - 55, about -141.6.
    rt->SetOffsetMin({float(w / 16), 0});
    rt->SetOffsetMax({float(-(w / 16)), float(double(w / 2) / -4.32864 - 55)});
    if (pendingName_ && text) {
        text->text = *pendingName_;
        pendingName_.reset();
    }
}

void LoadingLocation::UpdateLoadingLocation(const std::string& pLocationName) {
    if (text)
        text->text = pLocationName;
    else
        pendingName_ = pLocationName;
}

void LoadingLocation::Reset() {
    state_ = {};
}

} // namespace ww
