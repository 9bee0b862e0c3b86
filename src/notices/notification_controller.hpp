// The one in-game notice popup every subsystem talks through, and the new-animal alert.
#pragma once

#include "catalogue/ids.hpp"
#include "ui/ui_templates.hpp"
#include "view/date_time.hpp"
#include "view/object.hpp"
#include "view/text.hpp"
#include "view/view_contract.hpp"

#include <array>
#include <exception>
#include <functional>
#include <string>

namespace ww {

// Everything NotificationController holds, with its value before start-up; its Reset() assigns a fresh one.
struct NotificationControllerState {
    view::Handle<view::Object> notiWrapperPanel;
    view::Handle<view::Object> notiWrapperInside;
    view::Handle<view::Object> notiBackground;
    view::Handle<view::Object> notiHeader;
    view::Handle<view::Object> notiBody;
    view::Handle<view::Object> notiButton;
    view::Handle<view::Text> notiHeaderText;
    view::Handle<view::Text> notiBodyText;
    view::Handle<view::Text> notiButtonText;
    view::Handle<view::Object> NewPhotoAlert;
    view::Handle<view::Object> NewPhotoExample;
    view::Handle<view::Object> NewPhotoInner;
    bool channelRegistered_ = false;
    view::Handle<view::Object> ButtonCaption; // the button's text object
};

class NotificationController {
public:
    using State = NotificationControllerState;
    static inline State state_;
    // Start-up: finds the notice's objects, wires the clicks, sizes the button, hides notice and alert.
    static void InitNotifications();
    // The notice's button from the safe area's width.
    static void LayOutNotices();

    // A new notice overwrites the one on screen; there is no queue.
    static void SendNotification(const std::string& pHeader, const std::string& pBody,
                                 const std::string& pButton);
    // The button keeps the caption of the last three-text notice.
    static void SendNotification(const std::string& pHeader, const std::string& pBody);
    // Only the header changes; what went wrong is not shown to the player.
    static void SendNotification(const std::exception& pexc);

    // Header text, body text, button caption and "Notification-Wrapper", found by name among all
    // objects, hidden ones included; a slot is null when the screen lacks that object.
    static std::array<view::Object*, 4> GetNotiObjects();
    static void DisplayNotification(view::Object* notiWrapper);
    static void HideNotification();
    static void CloseNotification();
    static bool IsNotificationUp();

    static void SendNewAnimalNoti(AnimalID animalID);
    static void CloseNewAnimalNoti();
    // Whether the new-animal alert is on screen (until it has hidden itself after its exit).
    static bool IsNewAnimalNotiUp();

    // Rebuilds the phone's notifications from the placed foods: one per food under 30 minutes old,
    // due 30 minutes after its placement.
    static void ScheduleSystemNotification();
    static void RemovePreviousNotification() { ScheduleSystemNotification(); }

    static void Reset();
    // The notice with its texts and button, and the new-animal alert with its photo's place.
    static view::ViewContract Contract();

    // What the notices ask of the game above them, which the shell connects
    // (ConnectSubsystemEvents): the notices call no controller above them. Wiring, not state:
    // Reset keeps it.
    struct Events {
        // The notice's button, its backdrop or the back key closed it: the tutorial may move on.
        std::function<void()> noticeTapped;
        // The new-animal alert went away: the job bubbles it held back come up.
        std::function<void()> alertClosed;
        // Whether the player turned the new-animal alerts off.
        std::function<bool()> alertsOff;
        // The photograph templates the alert copies the animal's photograph from.
        std::function<const UITemplates&()> photographs;
    };
    static inline Events events;
};

} // namespace ww
