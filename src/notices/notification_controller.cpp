/*
 * Fills and shows a single shared notice, and an alert carrying a copied photograph of a new
 * animal. InitNotifications binds the scene's objects to handles in state_ and must run before the
 * alert or CloseNotification can work; the SendNotification overloads look their objects up by
 * name on each call instead. Taps leave through the callbacks in events, and a callback that is
 * not connected is skipped. Closing the alert merely raises its animator's Exit flag, and the
 * alert's own behaviour hides it later.
 */
#include "notices/notification_controller.hpp"

#include "notices/new_photo_alert.hpp"
#include "ui/scene_lookup.hpp"
#include "view/animator.hpp"
#include "view/button.hpp"
#include "view/engine.hpp"
#include "view/markup.hpp"

namespace ww {

namespace {

constexpr const char* kWho = "NotificationController";

view::Text* TextOf(view::Object* object) {
    return object ? object->Get<view::Text>() : nullptr;
}

// A missing object, or one without a Text, is passed over, so a notice still shows with whatever
// parts the screen has.
void SetText(view::Object* object, const std::string& text) {
    if (view::Text* t = TextOf(object)) t->text = text;
}

// The notice's OK button and backdrop move the tutorial on at the two stages that show a notice.
void OnNoticeTapped() {
    // This reports the tap and hides nothing itself.
    if (NotificationController::events.noticeTapped) NotificationController::events.noticeTapped();
}

} // namespace

// Each entry pairs the address of a handle in state_ with the object's name, or with a path where
// the object is looked for below New-Photo-Alert. A renamed scene object must be renamed here, and
// the four texts' objects in GetNotiObjects as well.
view::ViewContract NotificationController::Contract() {
    view::ViewContract contract(kWho);
    contract.Add(&state_.notiWrapperPanel, "Notification-Wrapper")
        .Add(&state_.notiWrapperInside, "Notification-Inside")
        .Add(&state_.notiBackground, "notification-background")
        .Add(&state_.notiHeader, "notification-header-text")
        .Add(&state_.notiBody, "notification-body-text")
        .Add(&state_.notiButton, "notification-ok-button")
        .Add(&state_.ButtonCaption, "notification-ok-button-text")
        .Add(&state_.NewPhotoAlert, "New-Photo-Alert")
        .Add(&state_.NewPhotoExample, "New-Photo-Alert/Inner/New-Photo-Example")
        .Add(&state_.NewPhotoInner, "New-Photo-Alert/Inner/Photo");
    return contract;
}

void NotificationController::InitNotifications() {
    // Binding comes first because the steps below read the handles, several of them without a null
    // check.
    Contract().Bind();
    // Texts as authored: an object without one shows none.
    state_.notiHeaderText = TextOf(state_.notiHeader);
    state_.notiBodyText = TextOf(state_.notiBody);
    state_.notiButtonText = TextOf(state_.ButtonCaption);

    state_.NewPhotoAlert->GetOrAdd<view::Button>().AddListener(&CloseNewAnimalNoti);

    LayOutNotices();

    state_.notiButton->GetOrAdd<view::Button>().AddListener(&OnNoticeTapped);
    state_.notiBackground->GetOrAdd<view::Button>().AddListener(&OnNoticeTapped);

    state_.notiWrapperPanel->Hide();
    state_.NewPhotoAlert->Hide();
}

// Callers pick the objects by position, 0 to 3, so the order here is part of the contract with
// every SendNotification overload.
std::array<view::Object*, 4> NotificationController::GetNotiObjects() {
    return {FirstNamed("notification-header-text"), FirstNamed("notification-body-text"),
            FirstNamed("notification-ok-button-text"), FirstNamed("Notification-Wrapper")};
}

// The texts are written before the wrapper is shown, so the notice does not come up with the
// previous words. Header and body are announced as one line joined by a space.
void NotificationController::SendNotification(const std::string& pHeader, const std::string& pBody,
                                              const std::string& pButton) {
    auto objects = GetNotiObjects();
    SetText(objects[0], pHeader);
    SetText(objects[1], pBody);
    SetText(objects[2], pButton);
    DisplayNotification(objects[3]);
    view::Announce(view::PlainText(pHeader + " " + pBody));
}

void NotificationController::SendNotification(const std::string& pHeader, const std::string& pBody) {
    auto objects = GetNotiObjects();
    SetText(objects[0], pHeader);
    SetText(objects[1], pBody);
    DisplayNotification(objects[3]);
    view::Announce(view::PlainText(pHeader + " " + pBody));
}

// The exception's text goes to the debug log alone; the body and caption of the previous notice
// stay in place.
void NotificationController::SendNotification(const std::exception& pexc) {
    view::DebugLog(std::string("notice for a failure: ") + pexc.what());
    auto objects = GetNotiObjects();
    SetText(objects[0], "Something went wrong!");
    DisplayNotification(objects[3]);
    view::Announce("Something went wrong!");
}

void NotificationController::DisplayNotification(view::Object* notiWrapper) {
    if (notiWrapper) notiWrapper->Show();
}

// Unlike CloseNotification, this finds the wrapper by name and reports no tap, so it does not move
// the tutorial on.
void NotificationController::HideNotification() {
    if (view::Object* shown = view::Find("Notification-Wrapper")) shown->Hide();
}

void NotificationController::CloseNotification() {
    // Without this test, closing when no notice is up would still report a tap and could advance
    // the tutorial.
    if (!IsNotificationUp()) return;
    // The panel is hidden before the tap is reported: if the callback sends another notice, that
    // one stays on screen.
    state_.notiWrapperPanel->Hide();
    // At the tutorial's two notices the back key is their button: the tutorial must not stall.
    OnNoticeTapped();
}

bool NotificationController::IsNotificationUp() {
    return IsOpen(state_.notiWrapperPanel);
}

// An unconnected alertsOff counts as alerts being on. The template is looked up before the old
// photograph is removed, so a failed lookup leaves the alert as it was.
void NotificationController::SendNewAnimalNoti(AnimalID animalID) {
    if (events.alertsOff && events.alertsOff()) return;
    if (!state_.NewPhotoAlert || !state_.NewPhotoInner || !state_.NewPhotoExample) return;

    const view::Object* photoTemplate =
        events.photographs ? FirstTemplateContaining(events.photographs(), ToString(animalID)) : nullptr;
    if (!photoTemplate) {
        // The visit that asked goes on without its alert.
        view::DebugLog("new-animal alert: no photograph template names " + std::string(ToString(animalID)));
        return;
    }
    // The previous copy goes first, otherwise photographs would pile up with each new animal.
    state_.NewPhotoInner->RemoveChildren();
    view::Object& photo = photoTemplate->CopyUnder(*state_.NewPhotoInner);
    // The copy gives up the template's button, so it brings no click action of its own into the
    // alert, whose own button closes it.
    photo.Remove<view::Button>();
    photo.SetAnchorMin(state_.NewPhotoExample->anchorMin());
    photo.SetAnchorMax(state_.NewPhotoExample->anchorMax());
    photo.SetPivot(state_.NewPhotoExample->pivot());
    // The example object supplies anchors and pivot, and the offsets pull each side in by a
    // seventh of the screen width: at 700 wide, q is 100, giving offsets of 100 and -100.
    const float q = float(view::Current().screen().width / 7);
    photo.SetOffsetMin({q, q});
    photo.SetOffsetMax({-q, -q});
    state_.NewPhotoAlert->Show();
}

void NotificationController::LayOutNotices() {
    if (state_.notiButton == nullptr) return;
    const float w = view::Current().screen().safeArea.width;
    // The width is 240 at a safe area of 750 and scales with it, so 375 gives 120; the second
    // value stays 5.
    state_.notiButton->SetSizeDelta({w / 750.0f * 240.0f, 5.0f});
}

// The alert is still open after this call. NewPhotoAlert::Update notices the flag and calls Close
// 0.333 seconds later, which hides the alert and fires alertClosed; until then IsNewAnimalNotiUp
// stays true.
void NotificationController::CloseNewAnimalNoti() {
    if (!state_.NewPhotoAlert) return;
    if (view::Animator* animator = ww::NewPhotoAlert::AnimatorOf(*state_.NewPhotoAlert))
        animator->SetBool("Exit", true);
}

bool NotificationController::IsNewAnimalNotiUp() {
    return IsOpen(state_.NewPhotoAlert);
}

void NotificationController::Reset() {
    // This also clears channelRegistered_, so the next ScheduleSystemNotification registers the
    // channel again.
    state_ = {};
}

} // namespace ww
