#include "platform/web/web_notifications.hpp"

#include "platform/web/page_calls.hpp"

#include <algorithm>

namespace ww::web {

void WebNotifications::Schedule(const view::SystemNotification& notification) {
    scheduled_.push_back(notification);
    // Asked once, and only in answer to the player (the browser sees the touch's activation).
    if (asked_ || !playerActing_) return;
    if (ww_notify_permission() == -1) ww_notify_ask();
    asked_ = true;
}

int WebNotifications::Fire(view::DateTime now) {
    int shown = 0;
    std::erase_if(scheduled_, [&](const view::SystemNotification& n) {
        if (n.fireTime > now) return false;
        if (ww_notify_permission() == 1)
            ww_notify_show(n.title.c_str(), n.text.c_str());
        else if (log_)
            log_->Write("notification not shown (no permission): " + n.title);
        ++shown;
        return true;
    });
    return shown;
}

} // namespace ww::web
