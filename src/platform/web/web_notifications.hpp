#pragma once

// System notifications through the browser's Notification API while the page is open. The page
// asks for permission when the first notification is scheduled (the first food placed), never
// at load; without permission they are only logged.

#include "view/services.hpp"

#include <vector>

namespace ww::web {

class WebNotifications : public view::Notifications {
public:
    explicit WebNotifications(view::Log* log) : log_(log) {}

    void RegisterChannel(const std::string&, const std::string&, const std::string&) override {}
    void Schedule(const view::SystemNotification& notification) override;
    void CancelAll() override { scheduled_.clear(); }

    // Shows the ones whose time has come; returns how many. Once per frame.
    int Fire(view::DateTime now);

private:
    view::Log* log_;
    std::vector<view::SystemNotification> scheduled_;
    bool asked_ = false;
};

} // namespace ww::web
