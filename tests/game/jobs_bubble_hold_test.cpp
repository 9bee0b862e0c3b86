// The job-finished bubble and the new-animal alert: the bubble never runs its seconds behind the
// alert, neither for the first job of a visit nor for the next one waiting in the queue.
#include "jobs_fixture.hpp"
#include "notices/notification_controller.hpp"

namespace ww::testing {
namespace {

using A = AnimalID;
using D = DestinationID;

inline const char* kAlertScene = R"({
  "scene": "Alert",
  "objects": [
    {"name": "New-Photo-Alert", "shown": false, "rect": {"anchors": [0, 0, 1, 1]},
     "animator": {"states": {"alert-enter": "pop-in 0.3"}},
     "behaviours": [{"type": "NewPhotoAlert"}]}
  ]
})";

struct JobBubbleHoldTest : JobsTest {
    view::Object* alert = nullptr;

    void SetUp() override {
        JobsTest::SetUp();
        engine.AddScene(view::LoadScene(view::ParseContentJson(kAlertScene, "alert scene"), "alert scene",
                                        engine.registry()));
        alert = &Get("New-Photo-Alert");
        NotificationController::state_.NewPhotoAlert = alert;
        Slots() = {MakeJob(500, {A::Kappa}, "Find a Rare animal at the Japanese Forest", D::JapaneseForest),
                   MakeJob(200, {A::Lion}, "Find a Lion at the Namibian Safari", D::NamibianSafari),
                   MakeJob(200, {A::Kappa}, "Find a Kappa at the Japanese Forest", D::JapaneseForest),
                   MakeJob(200, {A::Tanuki}, "Find a Tanuki at the Japanese Forest", D::JapaneseForest)};
        JobController::InitJobs();
        StandAt(D::JapaneseForest);
    }

    bool BubbleUp() const { return Get("Job-Finish-Noti").IsShownSelf(); }
    // The player taps the alert; it hides itself once its exit has played.
    void TapAlert() {
        NotificationController::CloseNewAnimalNoti();
        Frames(0.5);
    }
    void CompleteWith(A visitor) {
        AnimalController::state_.CurrentAnimal = Animal::GetAnimalByID(visitor);
        JobController::CheckJobs();
    }
};

TEST_F(JobBubbleHoldTest, TheFirstBubbleWaitsForTheAlertAndThenGetsItsWholeTime) {
    SaveDataController::Wallet(100);
    alert->Show();
    CompleteWith(A::Kappa); // slots 1 and 3
    EXPECT_EQ(SaveDataController::Wallet(), 100 + 700) << "paid at once, shown or not";
    Frames(JobFinishPopup::kShowSeconds + 2);
    EXPECT_FALSE(BubbleUp());
    EXPECT_EQ(JobFinishPopup::state_.JobsToShow.size(), 2u) << "a job was used up behind the alert";

    TapAlert();
    EXPECT_FALSE(alert->IsShownSelf());
    ASSERT_TRUE(BubbleUp());
    EXPECT_EQ(TextAt("Job-Finish-Noti/job"), "Find a Kappa at the Japanese Forest");
    Frames(JobFinishPopup::kShowSeconds - 1);
    EXPECT_TRUE(BubbleUp());
    EXPECT_EQ(TextAt("Job-Finish-Noti/job"), "Find a Kappa at the Japanese Forest");
}

TEST_F(JobBubbleHoldTest, TheNextJobInTheQueueWaitsForAnAlertThatCameMeanwhile) {
    CompleteWith(A::Kappa);
    ASSERT_TRUE(BubbleUp());
    alert->Show(); // another visit's new animal, while the first bubble is up
    JobFinishPopup::QuickExitShown();
    Frames(JobFinishPopup::kShowSeconds + 1);
    EXPECT_FALSE(BubbleUp());
    EXPECT_EQ(JobFinishPopup::state_.JobsToShow.size(), 1u);
    TapAlert();
    ASSERT_TRUE(BubbleUp());
    EXPECT_EQ(TextAt("Job-Finish-Noti/job"), "Find a Rare animal at the Japanese Forest");
    JobFinishPopup::QuickExitShown();
    Frames(0.5);
    EXPECT_FALSE(BubbleUp());
    EXPECT_TRUE(JobFinishPopup::state_.JobsToShow.empty());
}

// Closing an alert with no job waiting brings up nothing.
TEST_F(JobBubbleHoldTest, AnAlertClosedWithNoJobWaitingBringsUpNoBubble) {
    alert->Show();
    CompleteWith(A::SikaDeer);
    TapAlert();
    EXPECT_FALSE(BubbleUp());
}

} // namespace
} // namespace ww::testing
