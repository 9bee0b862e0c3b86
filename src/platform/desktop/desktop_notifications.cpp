/*
 * Keeps scheduled notifications in a list until their time comes, then logs them and, where a
 * service answers, shows them through libnotify. Fire takes the due entries out and passes them to
 * Show, which asks Available first. The handles of shown notifications stay in shown_, with one
 * reference held for each, until CancelAll closes them or the destructor lets them go.
 */
#include "platform/desktop/desktop_notifications.hpp"

#include <algorithm>
#include <cstdlib>
#include <libnotify/notify.h>

namespace ww::desktop {

DesktopNotifications::~DesktopNotifications() {
    for (NotifyNotification* shown : shown_)
        g_object_unref(G_OBJECT(shown));
    if (service_ == Service::Present) notify_uninit();
}

void DesktopNotifications::CancelAll() {
    scheduled_.clear();
    for (NotifyNotification* shown : shown_) {
        // A failed close is logged and its error freed; the reference is dropped either way, so
        // the handle must not be used afterwards.
        GError* error = nullptr;
        if (!notify_notification_close(shown, &error) && error) {
            if (log_) log_->Write(std::string("notification not withdrawn: ") + error->message);
            g_error_free(error);
        }
        g_object_unref(G_OBJECT(shown));
    }
    shown_.clear();
}

void DesktopNotifications::RegisterChannel(const std::string& id, const std::string& name,
                                           const std::string&) {
    channels_[id] = name;
}

void DesktopNotifications::Schedule(const view::SystemNotification& notification) {
    scheduled_.push_back(notification);
}

bool DesktopNotifications::Available() {
    // The desktop is asked once and the answer kept, so a service that starts later is not
    // noticed.
    if (service_ == Service::Unknown) {
        // Without a session bus, asking would start one (or hang): then there is no service.
        const char* bus = std::getenv("DBUS_SESSION_BUS_ADDRESS");
        char* name = nullptr;
        char* vendor = nullptr;
        char* version = nullptr;
        char* spec = nullptr;
        const bool answers =
            bus && *bus && notify_init("Wildwend") && notify_get_server_info(&name, &vendor, &version, &spec);
        g_free(name), g_free(vendor), g_free(version), g_free(spec);
        // Initialising can succeed and the server still not answer. Undoing it here lets the
        // destructor call notify_uninit for Present alone.
        if (!answers && notify_is_initted()) notify_uninit();
        service_ = answers ? Service::Present : Service::Absent;
        if (!answers && log_) log_->Write("no desktop notification service: notifications are only logged");
    }
    return service_ == Service::Present;
}

void DesktopNotifications::Show(const view::SystemNotification& n) {
    if (log_) log_->Write("notification (" + n.channel + "): " + n.title + ": " + n.text);
    if (!Available()) return;
    NotifyNotification* shown = notify_notification_new(n.title.c_str(), n.text.c_str(), nullptr);
    // The category sent is the channel's id; an unregistered channel sends none.
    if (auto channel = channels_.find(n.channel); channel != channels_.end())
        notify_notification_set_category(shown, channel->first.c_str());
    GError* error = nullptr;
    if (!notify_notification_show(shown, &error)) {
        if (error) {
            if (log_) log_->Write(std::string("notification not shown: ") + error->message);
            g_error_free(error);
        }
        g_object_unref(G_OBJECT(shown));
        return;
    }
    shown_.push_back(shown); // kept, so that the next rebuild can withdraw it
}

int DesktopNotifications::Fire(view::DateTime now) {
    std::vector<view::SystemNotification> due;
    // A time equal to now counts as due: with now at 10, entries for 5 and 10 go and 11 stays.
    std::erase_if(scheduled_, [&](const view::SystemNotification& n) {
        if (n.fireTime.ticks > now.ticks) return false;
        due.push_back(n);
        return true;
    });
    for (const auto& n : due)
        Show(n);
    // Counts the due ones, even those that were only logged.
    return int(due.size());
}

} // namespace ww::desktop
