/*
 * Hands the registry the alert's behaviour, the controller's contract and two operations that
 * ignore their string argument. ResetNotices clears the controller's state only, so what
 * RegisterNotices added to the registry is not withdrawn by it.
 */
#include "notices/notices_registration.hpp"

#include "notices/new_photo_alert.hpp"
#include "notices/notification_controller.hpp"

namespace ww {

void RegisterNotices(view::Registry& registry) {
    registry.RegisterBehaviour<NewPhotoAlert>("NewPhotoAlert");
    registry.AddOperation("NotificationController.HideNotification",
                          [](const std::string&) { NotificationController::HideNotification(); });
    registry.AddOperation("NotificationController.CloseNewAnimalNoti",
                          [](const std::string&) { NotificationController::CloseNewAnimalNoti(); });
    registry.AddContract(&NotificationController::Contract);
}

void ResetNotices() {
    NotificationController::Reset();
}

} // namespace ww
