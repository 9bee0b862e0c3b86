// Drawing jobs and filling the board.
#include "jobs_fixture.hpp"

#include <set>

namespace ww::testing {
namespace {

using A = AnimalID;
using D = DestinationID;

struct DrawCase {
    const char* name;
    std::vector<AnimalID> met;
    std::deque<int> draws; // destination index, kind, then the kind's own draws
    int reward;
    std::string text;
    std::vector<AnimalID> trophies;
    DestinationID where;
};

void PrintTo(const DrawCase& c, std::ostream* os) {
    *os << c.name;
}

class JobDraw : public JobsTest, public ::testing::WithParamInterface<DrawCase> {};

TEST_P(JobDraw, MakesTheJobOfItsKind) {
    const DrawCase& c = GetParam();
    for (AnimalID id : c.met)
        Meet(id);
    Script(c.draws);
    const std::shared_ptr<Job> job = JobController::GenerateJob();
    EXPECT_EQ(job->Reward, c.reward);
    EXPECT_EQ(job->JobText, c.text);
    EXPECT_EQ(job->TrophyAnimalIDEnums(), c.trophies);
    EXPECT_EQ(job->DestinationIDEnum(), c.where);
    EXPECT_TRUE(scripted.next.empty()) << "draws left unused";
}

// Unlocked: Japanese Forest (0), Namibian Safari (1).
INSTANTIATE_TEST_SUITE_P(
    Kinds, JobDraw,
    ::testing::Values(DrawCase{"OneAnimal",
                               {},
                               {0, 0, 1},
                               200,
                               "Find a Kitsune at the Japanese Forest",
                               {A::Kitsune},
                               D::JapaneseForest},
                      DrawCase{"OneAnimalElsewhere",
                               {},
                               {1, 0, 0},
                               200,
                               "Find a Lion at the Namibian Safari",
                               {A::Lion},
                               D::NamibianSafari},
                      // Animals met elsewhere do not count against this destination's new animals.
                      DrawCase{"NewAnimal",
                               {A::SikaDeer, A::Tanuki, A::Lion},
                               {0, 1},
                               200,
                               "Find a new animal at the Japanese Forest",
                               {A::Kitsune, A::Kappa},
                               D::JapaneseForest},
                      DrawCase{"EveryoneMetNamesTheFirstOfTwo",
                               {A::SikaDeer, A::Kitsune, A::Kappa, A::Tanuki},
                               {0, 1, 2, 0},
                               300,
                               "Find a Kappa at the Japanese Forest",
                               {A::Kappa, A::SikaDeer},
                               D::JapaneseForest},
                      DrawCase{"Rare",
                               {},
                               {0, 2},
                               500,
                               "Find a Rare animal at the Japanese Forest",
                               {A::Kappa},
                               D::JapaneseForest},
                      // No rare animal there: a job nothing completes, but a job.
                      DrawCase{"RareWhereThereIsNone",
                               {},
                               {1, 2},
                               500,
                               "Find a Rare animal at the Namibian Safari",
                               {},
                               D::NamibianSafari},
                      DrawCase{"UltraRareAnywhere",
                               {},
                               {1, 3},
                               1000,
                               "Find an Ultra Rare animal anywhere",
                               {A::Kitsune, A::Impundulu},
                               D::Null}),
    [](const auto& info) { return std::string(info.param.name); });

// A destination without animals has nothing to name: the job that can be done anywhere instead
// of a draw from an empty list.
TEST_F(JobsTest, ADestinationWithoutAnimalsGetsTheAnywhereJob) {
    Saved().AddDestination(D::Antarctica);
    for (int kind : {0, 1}) {
        Script({2, kind});
        const std::shared_ptr<Job> job = JobController::GenerateJob();
        EXPECT_EQ(job->JobText, "Find an Ultra Rare animal anywhere") << "kind " << kind;
        EXPECT_EQ(job->DestinationIDEnum(), D::Null);
    }
}

TEST_F(JobsTest, ANewGameGetsFourJobsOfDifferentTexts) {
    for (uint64_t seed = 1; seed <= 30; ++seed) {
        services.random.Seed(seed);
        SaveDataController::ResetSave();
        std::set<std::string> texts;
        for (const auto& job : Slots()) {
            ASSERT_NE(job, nullptr) << "seed " << seed;
            texts.insert(job->JobText.value_or(""));
        }
        EXPECT_EQ(texts.size(), kJobSlots) << "seed " << seed;
    }
}

// A draw repeating another slot's text is drawn again; valid jobs stay, broken ones are replaced.
TEST_F(JobsTest, AFillRedrawsARepeatedTextAndKeepsTheValidJobs) {
    const auto kept0 = MakeJob(200, {A::Lion}, "Find a Lion at the Namibian Safari", D::NamibianSafari);
    const auto kept2 =
        MakeJob(500, {A::Kappa}, "Find a Rare animal at the Japanese Forest", D::JapaneseForest);
    Slots() = {kept0, MakeJob(0, {}, JobController::kBrokenJobText, D::Null), kept2, nullptr};
    // Slot 1: the Lion again (repeats slot 0), then the anywhere job. Slot 3: the rare job again
    // (repeats slot 2), then the Kitsune.
    Script({1, 0, 0, /**/ 0, 3, /**/ 0, 2, /**/ 0, 0, 1});
    JobController::PopulateJobs();
    EXPECT_EQ(Slots()[0], kept0);
    EXPECT_EQ(Slots()[2], kept2);
    EXPECT_EQ(Slots()[1]->JobText, "Find an Ultra Rare animal anywhere");
    EXPECT_EQ(Slots()[3]->JobText, "Find a Kitsune at the Japanese Forest");
    EXPECT_TRUE(scripted.next.empty());
}

// With too few different jobs to draw from, the fill gives up on the slot instead of hanging; the
// board shows it blank and a later fill tries again.
TEST_F(JobsTest, AFillWithNoTextLeftLeavesTheSlotEmpty) {
    JobController::InitJobs();
    Slots() = {MakeJob(1000, {A::Kitsune}, "Find an Ultra Rare animal anywhere", D::Null), nullptr,
               MakeJob(200, {A::Lion}, "Find a Lion at the Namibian Safari", D::NamibianSafari),
               MakeJob(500, {A::Kappa}, "Find a Rare animal at the Japanese Forest", D::JapaneseForest)};
    Script({});
    scripted.otherwise = 3; // every draw: the anywhere job, which slot 0 has
    JobController::PopulateJobs();
    EXPECT_EQ(Slots()[1], nullptr);
    EXPECT_EQ(scripted.draws, 2 * JobController::kMaxDrawsPerSlot);
    JobController::UpdateJobBoard();
    EXPECT_EQ(TextAt("Job-Notice-2/Job-Text"), "");
    EXPECT_EQ(TextAt("Job-Notice-2/Job-Reward"), "");

    scripted.otherwise = 0;
    Script({0, 0, 3}); // the Tanuki
    JobController::PopulateJobs();
    ASSERT_NE(Slots()[1], nullptr);
    EXPECT_EQ(Slots()[1]->JobText, "Find a Tanuki at the Japanese Forest");
}

} // namespace
} // namespace ww::testing
