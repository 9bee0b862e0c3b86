#pragma once

// System notifications shown through the desktop's notification service (libnotify) when their
// time comes, while the game runs. Where no service answers, they are only logged.

#include "view/services.hpp"

#include <map>
#include <string>
#include <vector>

// libnotify's handle, declared as its header does.
typedef struct _NotifyNotification NotifyNotification;

namespace ww::desktop {

class DesktopNotifications : public view::Notifications {
public:
    explicit DesktopNotifications(view::Log* log) : log_(log) {}
    ~DesktopNotifications() override;

    void RegisterChannel(const std::string& id, const std::string& name,
                         const std::string& description) override;
    void Schedule(const view::SystemNotification& notification) override;
    // The scheduled ones and those already shown, as a phone withdraws them from its tray.
    void CancelAll() override;

    // Shows the ones whose time has come; returns how many. Once per frame.
    int Fire(view::DateTime now);
    const std::vector<view::SystemNotification>& scheduled() const { return scheduled_; }

private:
    bool Available();
    void Show(const view::SystemNotification& n);

    view::Log* log_;
    std::map<std::string, std::string> channels_; // id -> name
    std::vector<view::SystemNotification> scheduled_;
    std::vector<NotifyNotification*> shown_; // held until withdrawn
    enum class Service { Unknown, Present, Absent } service_ = Service::Unknown;
};

} // namespace ww::desktop
