#include "view/toggle.hpp"

namespace ww::view {

void Toggle::Set(bool on) {
    if (on_ == on) return;
    on_ = on;
    // A copy: a handler may change the handlers.
    const auto handlers = handlers_;
    for (const auto& handler : handlers)
        handler(on);
}

} // namespace ww::view
