#include "settings/contact_button.hpp"

#include "view/engine.hpp"

namespace ww {

std::string ContactButton::ContactUrl() {
    return std::string(WW_MAKER_WEB_HOST) + "/contact/" + "?topic=wildwend";
}

void ContactButton::OpenUrl() {
    // Only ever this one address: nothing from the screen or the save reaches the browser.
    if (auto* web = view::Current().services().web) web->Open(ContactUrl());
}

} // namespace ww
