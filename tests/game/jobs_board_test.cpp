// The board on screen and the job-finished bubble.
#include "jobs_fixture.hpp"
#include "view/animator.hpp"

namespace ww::testing {
namespace {

using A = AnimalID;
using D = DestinationID;

void ExpectOffsets(const view::Object& o, view::Vector2 min, view::Vector2 max) {
    constexpr float e = 1e-3f;
    EXPECT_NEAR(o.offsetMin().x, min.x, e) << o.Name();
    EXPECT_NEAR(o.offsetMin().y, min.y, e) << o.Name();
    EXPECT_NEAR(o.offsetMax().x, max.x, e) << o.Name();
    EXPECT_NEAR(o.offsetMax().y, max.y, e) << o.Name();
}

// The canvas is 1034 high: the inner area keeps 108.57 at the sides; each notice (200 high as
// authored) hangs 180 below the previous one's top, and its texts are placed by its own size.
TEST_F(JobsTest, InitJobsLaysOutTheBoardFillsItAndHidesIt) {
    Get("Job Board").Show();
    JobController::InitJobs();
    EXPECT_FALSE(Get("Job Board").IsShownSelf());
    ExpectOffsets(Get("Job-Board-Canvas/Inner-Canvas"), {108.57f, 146.828f}, {-108.57f, -124.08f});
    const float w = 670 - 2 * 108.57f;
    ExpectOffsets(Get("Job-Notice-1"), {0, -180}, {0, 20});
    ExpectOffsets(Get("Job-Notice-2"), {0, -180}, {0, -160});
    ExpectOffsets(Get("Job-Notice-4"), {0, -180}, {0, -520});
    ExpectOffsets(Get("Job-Notice-1/Job-Text"), {0.052f * w, 52.6f}, {-0.052f * w, 146});
    ExpectOffsets(Get("Job-Notice-1/Job-Reward"), {0.017f * w, 14}, {-0.017f * w, 52.6f});
    // Before the layout pass the second notice is only 20 high; its texts follow that height.
    ExpectOffsets(Get("Job-Notice-2/Job-Text"), {0.052f * w, 5.26f}, {-0.052f * w, 14.6f});

    ASSERT_EQ(JobController::state_.JobGOs.size(), 4u);
    for (size_t i = 0; i < kJobSlots; ++i) {
        const std::string notice = "Job-Notice-" + std::to_string(i + 1);
        EXPECT_EQ(TextAt(notice + "/Job-Text"), *Slots()[i]->JobText);
        EXPECT_EQ(TextAt(notice + "/Job-Reward"), "Reward: " + std::to_string(Slots()[i]->Reward) + " Coins");
    }
}

TEST_F(JobsTest, RedrawingTheBoardKeepsItOpenOrClosed) {
    JobController::InitJobs();
    for (bool open : {false, true}) {
        Get("Job Board").SetShown(open);
        Slots()[2] = MakeJob(500, {A::Kappa}, open ? "Open" : "Closed", D::JapaneseForest);
        JobController::UpdateJobBoard();
        EXPECT_EQ(JobController::IsJobBoardOpen(), open);
        EXPECT_EQ(TextAt("Job-Notice-3/Job-Text"), open ? "Open" : "Closed");
        EXPECT_EQ(TextAt("Job-Notice-3/Job-Reward"), "Reward: 500 Coins");
    }
    JobController::CloseJobBoard();
    EXPECT_FALSE(JobController::IsJobBoardOpen());
    JobController::CloseJobBoard(); // closing a closed board does nothing
    EXPECT_FALSE(JobController::IsJobBoardOpen());
}

class JobPopup : public JobsTest {
protected:
    std::shared_ptr<Job> first, second;

    // A Kappa visit completing the jobs of slots 1 and 3.
    void CompleteTwo() {
        JobController::InitJobs();
        first = MakeJob(500, {A::Kappa}, "Find a Rare animal at the Japanese Forest", D::JapaneseForest);
        second = MakeJob(200, {A::Kappa}, "Find a Kappa at the Japanese Forest", D::JapaneseForest);
        Slots() = {MakeJob(200, {A::Lion}, "Find a Lion at the Namibian Safari", D::NamibianSafari), first,
                   MakeJob(1000, {A::Kitsune}, "Find an Ultra Rare animal anywhere", D::Null), second};
        Visit(A::Kappa, D::JapaneseForest);
    }
    bool Shown() { return Get("Job-Finish-Noti").IsShownSelf(); }
    std::string ShownJob() { return TextAt("Job-Finish-Noti/job"); }
};

TEST_F(JobPopup, ShowsTheLastCompletedJobFirstEachForFiveAndAHalfSeconds) {
    CompleteTwo();
    ASSERT_TRUE(Shown());
    EXPECT_EQ(ShownJob(), "Find a Kappa at the Japanese Forest");
    EXPECT_EQ(TextAt("Job-Finish-Noti/payment"), "+ 200 Coins");
    EXPECT_EQ(Get("Job-Finish-Noti").Get<view::Animator>()->CurrentState(), "job-bubble-enter");
    Frames(5.4);
    EXPECT_EQ(ShownJob(), "Find a Kappa at the Japanese Forest");
    Frames(0.2);
    ASSERT_TRUE(Shown());
    EXPECT_EQ(ShownJob(), "Find a Rare animal at the Japanese Forest");
    EXPECT_EQ(TextAt("Job-Finish-Noti/payment"), "+ 500 Coins");
    Frames(5.6);
    EXPECT_FALSE(Shown());
    EXPECT_TRUE(JobFinishPopup::state_.JobsToShow.empty());
}

TEST_F(JobPopup, ATapMovesOnAfterATenthOfASecond) {
    CompleteTwo();
    engine.Frame(0.05);
    engine.registry().Call("JobFinishPopup.QuickExit", "");
    Frames(0.05);
    EXPECT_EQ(ShownJob(), "Find a Kappa at the Japanese Forest");
    Frames(0.1);
    EXPECT_EQ(ShownJob(), "Find a Rare animal at the Japanese Forest");
    engine.registry().Call("JobFinishPopup.QuickExit", "");
    Frames(0.15);
    EXPECT_FALSE(Shown());
    // The tapped-away job's own 5.5 seconds do not come back to hide a later one.
    Frames(6);
    EXPECT_FALSE(Shown());
}

// Laid out once, at its first showing, from the safe area (720 wide, its top edge 74 below the
// screen's top): it hangs below the notch, as high as it is authored (232) on a 750-wide screen.
TEST_F(JobPopup, IsLaidOutFromTheSafeAreaAtItsFirstShowing) {
    CompleteTwo();
    ExpectOffsets(Get("Job-Finish-Noti"), {24, -214 - 232}, {480, -214});
    ExpectOffsets(Get("Job-Finish-Noti/header"), {-172.8f, -72.20811f}, {172.8f, -11.52f});
    ExpectOffsets(Get("Job-Finish-Noti/break"), {19.2f, -77.00811f}, {-19.2f, -72.20811f});
    ExpectOffsets(Get("Job-Finish-Noti/job"), {-172.8f, -165.62349f}, {172.8f, -77.00811f});
    ExpectOffsets(Get("Job-Finish-Noti/payment"), {-124.8f, -165.62349f}, {124.8f, -165.62349f});
    // A second showing lays nothing out again.
    Get("Job-Finish-Noti/header").SetOffsetMax({0, 0});
    Frames(5.6);
    ASSERT_TRUE(Shown());
    ExpectOffsets(Get("Job-Finish-Noti/header"), {-172.8f, -72.20811f}, {0, 0});
}

} // namespace
} // namespace ww::testing
