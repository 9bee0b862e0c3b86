#pragma once

// System notifications through the browser's Notification API while the page is open, also in a
// tab in the background (the page looks for due ones on a timer, which runs there). The page
// asks for permission when the player's own touch first schedules one (a food placed), never at
// load; without permission they are only logged.

#include "view/services.hpp"

#include <vector>

namespace ww::web {

class WebNotifications : public view::Notifications {
public:
    explicit WebNotifications(view::Log* log) : log_(log) {}

    void RegisterChannel(const std::string&, const std::string&, const std::string&) override {}
    void Schedule(const view::SystemNotification& notification) override;
    void CancelAll() override { scheduled_.clear(); }
    // Whether the frame about to run answers a touch of the player's (one that just ended).
    void SetPlayerActing(bool acting) { playerActing_ = acting; }

    // Shows the ones whose time has come; returns how many. Once per frame.
    int Fire(view::DateTime now);

private:
    view::Log* log_;
    std::vector<view::SystemNotification> scheduled_;
    bool asked_ = false;
    bool playerActing_ = false;
};

} // namespace ww::web
