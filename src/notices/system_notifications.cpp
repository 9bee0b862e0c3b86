// The phone's own notifications: one per fresh food, rebuilt whenever the placed foods change.
#include "catalogue/destination.hpp"
#include "notices/notification_controller.hpp"
#include "save/save_data_controller.hpp"
#include "view/engine.hpp"

namespace ww {

namespace {

constexpr const char* kChannel = "wildwend_animals";
// The fire time below writes the same 30 minutes out again, so the two must change together.
constexpr double kMinutesUntilNotice = 30.0;

} // namespace

// Everything pending is cancelled and built again from the placed foods, so repeated calls leave
// no duplicates. The cancel comes before the check for a missing food list, so old notices go even
// when there is nothing to schedule.
void NotificationController::ScheduleSystemNotification() {
    view::Engine& engine = view::Current();
    view::Notifications* service = engine.services().notifications;
    if (!service) return; // a platform without notifications
    if (!state_.channelRegistered_) {
        service->RegisterChannel(kChannel, "Animal Appearances", "When an animal visits");
        state_.channelRegistered_ = true;
    }
    service->CancelAll();

    const auto& foods = SaveDataController::state_.SaveData->FoodsPlaced;
    if (!foods) return;
    // The clock is read once, so all foods are measured against the same moment.
    const view::DateTime now = engine.services().clock->Now();
    for (const auto& food : *foods) {
        if (!food) continue;
        const double m = (now - food->PlacementTime).TotalMinutes();
        // A food placed 12 minutes ago gets a notice due in 18 minutes; one placed exactly 30
        // minutes ago gets none.
        if (m >= kMinutesUntilNotice) continue;
        const Destination* destination = Destination::FindDestinationByID(food->DestinationIDEnum());
        if (!destination) {
            engine.LogLine("system notification: no destination named " +
                           food->DestinationID.value_or("(none)"));
            continue;
        }
        // Antarctica takes no article: "at Antarctica", but "at the" before any other place's
        // name.
        const std::string place = destination->DestinationID() == DestinationID::Antarctica
                                      ? destination->DisplayName()
                                      : "the " + destination->DisplayName();
        view::SystemNotification notice;
        notice.channel = kChannel;
        notice.title = "Wildwend";
        notice.text = "An animal has been spotted at " + place + "!";
        // now + (30 - m) minutes, in whole ticks: exactly 30 minutes after the placement.
        notice.fireTime = now + ((food->PlacementTime + view::TimeSpan::FromMinutes(30)) - now);
        service->Schedule(notice);
    }
}

} // namespace ww
