// What a visit does to the board: completion, payment, the popup's queue and the refill.
#include "jobs_fixture.hpp"

namespace ww::testing {
namespace {

using A = AnimalID;
using D = DestinationID;

struct CompletionCase {
    const char* name;
    std::vector<AnimalID> trophies;
    DestinationID jobAt;
    AnimalID visitor;
    DestinationID visitAt;
    bool completes;
};

void PrintTo(const CompletionCase& c, std::ostream* os) {
    *os << c.name;
}

class JobCompletion : public JobsTest, public ::testing::WithParamInterface<CompletionCase> {};

TEST_P(JobCompletion, PaysOnlyForTheRightAnimalAtTheRightPlace) {
    const CompletionCase& c = GetParam();
    const auto job = MakeJob(500, c.trophies, "The job", c.jobAt);
    Slots() = {nullptr, job, nullptr, nullptr};
    SaveDataController::Wallet(1000);
    StandAt(c.visitAt);
    AnimalController::state_.CurrentAnimal = Animal::GetAnimalByID(c.visitor);
    JobController::CheckJobs();
    EXPECT_EQ(SaveDataController::Wallet(), c.completes ? 1500 : 1000);
    EXPECT_EQ(Slots()[1] == nullptr, c.completes);
    EXPECT_EQ(JobFinishPopup::state_.JobsToShow.size(), c.completes ? 1u : 0u);
}

INSTANTIATE_TEST_SUITE_P(
    Visits, JobCompletion,
    ::testing::Values(
        CompletionCase{"TheAnimalThere", {A::Kappa}, D::JapaneseForest, A::Kappa, D::JapaneseForest, true},
        CompletionCase{"AnotherAnimal", {A::Kappa}, D::JapaneseForest, A::Tanuki, D::JapaneseForest, false},
        CompletionCase{"TheAnimalElsewhere", {A::Lion}, D::NamibianSafari, A::Lion, D::JapaneseForest, false},
        // A new-animal job made while the Sika Deer was already known.
        CompletionCase{"AnAnimalNotMetThen",
                       {A::Kitsune, A::Kappa, A::Tanuki},
                       D::JapaneseForest,
                       A::Tanuki,
                       D::JapaneseForest,
                       true},
        CompletionCase{"AnAnimalMetThen",
                       {A::Kitsune, A::Kappa, A::Tanuki},
                       D::JapaneseForest,
                       A::SikaDeer,
                       D::JapaneseForest,
                       false},
        // The 300-coin job names the Kappa only; its second trophy completes it too.
        CompletionCase{"TheUnnamedSecondTrophy",
                       {A::Kappa, A::SikaDeer},
                       D::JapaneseForest,
                       A::SikaDeer,
                       D::JapaneseForest,
                       true},
        CompletionCase{
            "UltraRareAnywhere", {A::Kitsune, A::Impundulu}, D::Null, A::Impundulu, D::NamibianSafari, true},
        CompletionCase{"UltraRareAnywhereNotByACommon",
                       {A::Kitsune, A::Impundulu},
                       D::Null,
                       A::Lion,
                       D::NamibianSafari,
                       false}),
    [](const auto& info) { return std::string(info.param.name); });

// One visit completing the jobs of slots 1 and 3: paid together, queued in slot order, both slots
// refilled with texts of their own, and the emptied slots and the wallet saved.
TEST_F(JobsTest, AVisitCompletingTwoJobsPaysThemTogetherAndRefillsBoth) {
    const auto rare =
        MakeJob(500, {A::Kappa}, "Find a Rare animal at the Japanese Forest", D::JapaneseForest);
    const auto kappa = MakeJob(200, {A::Kappa}, "Find a Kappa at the Japanese Forest", D::JapaneseForest);
    const auto lion = MakeJob(200, {A::Lion}, "Find a Lion at the Namibian Safari", D::NamibianSafari);
    const auto anywhere = MakeJob(1000, {A::Kitsune}, "Find an Ultra Rare animal anywhere", D::Null);
    Slots() = {lion, rare, anywhere, kappa};
    JobController::InitJobs();
    SaveDataController::Wallet(100);
    services.files.Remove(SaveDataController::kSaveFile);

    StandAt(D::JapaneseForest);
    AnimalController::state_.CurrentAnimal = Animal::GetAnimalByID(A::Kappa);
    JobController::CheckJobs();
    EXPECT_EQ(SaveDataController::Wallet(), 800);
    // The popup shows the last one at once; the first waits.
    EXPECT_EQ(TextAt("Job-Finish-Noti/job"), "Find a Kappa at the Japanese Forest");
    EXPECT_EQ(JobFinishPopup::state_.JobsToShow, (std::vector<std::shared_ptr<Job>>{rare}));
    EXPECT_EQ(Slots()[1], nullptr);
    EXPECT_EQ(Slots()[3], nullptr);
    EXPECT_EQ(Slots()[0], lion);
    EXPECT_EQ(Slots()[2], anywhere);
    ASSERT_TRUE(services.files.Exists(SaveDataController::kSaveFile));

    Script({0, 0, 0, /**/ 0, 0, 3}); // the Sika Deer, the Tanuki
    JobController::PopulateJobs();
    JobController::UpdateJobBoard();
    EXPECT_EQ(TextAt("Job-Notice-2/Job-Text"), "Find a Sika Deer at the Japanese Forest");
    EXPECT_EQ(TextAt("Job-Notice-4/Job-Text"), "Find a Tanuki at the Japanese Forest");
    EXPECT_EQ(TextAt("Job-Notice-4/Job-Reward"), "Reward: 200 Coins");
}

// Even a visit that completes nothing goes through the wallet, which saves the game.
TEST_F(JobsTest, AVisitCompletingNothingStillSaves) {
    Slots() = {MakeJob(200, {A::Lion}, "Find a Lion at the Namibian Safari", D::NamibianSafari), nullptr,
               nullptr, nullptr};
    SaveDataController::Wallet(100);
    services.files.Remove(SaveDataController::kSaveFile);
    StandAt(D::JapaneseForest);
    AnimalController::state_.CurrentAnimal = Animal::GetAnimalByID(A::SikaDeer);
    JobController::CheckJobs();
    EXPECT_EQ(SaveDataController::Wallet(), 100);
    EXPECT_TRUE(services.files.Exists(SaveDataController::kSaveFile));
    EXPECT_TRUE(JobFinishPopup::state_.JobsToShow.empty());
    EXPECT_FALSE(Get("Job-Finish-Noti").IsShownSelf());
}

} // namespace
} // namespace ww::testing
