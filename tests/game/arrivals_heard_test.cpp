// An arrival is heard when the player sees it: what comes while the loading screen is up (at
// start-up, after a journey) is heard the moment it lifts, and a job's bubble waits behind it and
// then has its whole time; what comes on the open screen is heard at once.
#include "jobs/job_finish_popup.hpp"
#include "notices/notification_controller.hpp"
#include "save/save_data_controller.hpp"
#include "settings_booted_game.hpp"
#include "sound/sound_effects.hpp"
#include "startup/start_up.hpp"
#include "travel/travel_controller.hpp"
#include "tutorial/tutorial_controller.hpp"
#include "visits/animal_controller.hpp"
#include "visits/food_controller.hpp"

#include <algorithm>
#include <gmock/gmock.h>

namespace ww::testing {
namespace {

using ::testing::IsEmpty;
using ::testing::UnorderedElementsAre;

// Every sound the game starts, with the frame it started in.
class RecordingAudio : public view::Audio {
public:
    struct Played {
        std::string clip;
        long frame;
        bool underLoading;
    };
    void Play(const view::AudioSource& source) override {
        played.push_back({source.clip, view::Current().frameCount(), StartUp::IsLoadingUp()});
    }
    void Stop(const view::AudioSource&) override {}
    std::vector<Played> played;
};

bool IsArrival(const std::string& clip) {
    return clip.rfind("Call-", 0) == 0 || clip == "Fanfare" || clip == "Tada" || clip == "Reward";
}

class ArrivalsHeard : public BootedGameTest {
protected:
    void SetUp() override {
        BootedGameTest::SetUp();
        engine.services().audio = &audio;
        Boot();
        TutorialController::StopTutorial();
        Seconds(2);
    }

    // A Sika deer, the one animal of the forest that eats leaves, comes for leaves that have lain
    // for 20 minutes; it does the first job and completes Deer Dudes.
    void LeavesForADeer(bool deerKnown) {
        SaveData& save = *SaveDataController::state_.SaveData;
        for (AnimalID id : {AnimalID::Impala, AnimalID::Rudolph})
            save.AnimalKnowledges->Add(std::make_shared<AnimalKnowledge>(id, std::vector<FoodID>{}, 1));
        if (deerKnown)
            save.AnimalKnowledges->Add(std::make_shared<AnimalKnowledge>(
                AnimalID::SikaDeer, std::vector<FoodID>{FoodID::Leaves}, 1));
        (*save.Jobs)[0] =
            std::make_shared<Job>(300, std::vector<AnimalID>{AnimalID::SikaDeer},
                                  "Find a Sika Deer at the Japanese Forest", DestinationID::JapaneseForest);
        for (size_t i = 1; i < save.Jobs->size(); ++i)
            (*save.Jobs)[i] =
                std::make_shared<Job>(200, std::vector<AnimalID>{AnimalID::Lion},
                                      "Find a Lion at the Namibian Safari", DestinationID::NamibianSafari);
        save.FoodsPlaced->Add(
            std::make_shared<FoodStatus>(services.clock.Now() - view::TimeSpan::FromMinutes(20),
                                         FoodID::Leaves, DestinationID::JapaneseForest));
        SaveDataController::Save();
    }

    bool BubbleUp() const { return Get("Job-Finish-Noti").IsShownInHierarchy(); }

    // Frames until the loading screen lifts; the frame it lifted in. No arrival is heard, and no
    // bubble is seen, while it is up.
    long UntilTheLoadingScreenLifts() {
        for (int i = 0; i < 600 && StartUp::IsLoadingUp(); ++i) {
            EXPECT_FALSE(BubbleUp()) << "a job bubble under the loading screen";
            Frames(1);
        }
        EXPECT_FALSE(StartUp::IsLoadingUp());
        for (const auto& p : audio.played)
            EXPECT_FALSE(IsArrival(p.clip) && p.underLoading) << p.clip << " played under the loading screen";
        return engine.frameCount();
    }
    std::vector<std::string> ArrivalsIn(long frame) const {
        std::vector<std::string> clips;
        for (const auto& p : audio.played)
            if (p.frame == frame && IsArrival(p.clip)) clips.push_back(p.clip);
        return clips;
    }
    std::vector<std::string> Arrivals() const {
        std::vector<std::string> clips;
        for (const auto& p : audio.played)
            if (IsArrival(p.clip)) clips.push_back(p.clip);
        return clips;
    }
    // The bubble is up now and stays up for its whole time.
    void ExpectTheBubbleItsWholeTime() {
        ASSERT_TRUE(BubbleUp());
        Seconds(JobFinishPopup::kShowSeconds - 0.1);
        EXPECT_TRUE(BubbleUp()) << "the bubble left before its time";
        Seconds(0.2);
        EXPECT_FALSE(BubbleUp());
    }

    RecordingAudio audio;
};

TEST_F(ArrivalsHeard, AtStartUpTheNewAnimalIsHeardWhenTheLoadingScreenLifts) {
    LeavesForADeer(false);
    audio.played.clear();
    Restart();
    ASSERT_TRUE(StartUp::IsLoadingUp());
    ASSERT_TRUE(NotificationController::IsNewAnimalNotiUp()) << "the deer did not come";
    const long lifted = UntilTheLoadingScreenLifts();
    EXPECT_THAT(ArrivalsIn(lifted), UnorderedElementsAre("Call-SikaDeer", "Fanfare", "Reward"));
    EXPECT_THAT(Arrivals(), UnorderedElementsAre("Call-SikaDeer", "Fanfare", "Reward")) << "each once";

    // The job's bubble waits, as always, for the new-animal alert to close.
    EXPECT_FALSE(BubbleUp());
    NotificationController::CloseNewAnimalNoti();
    for (int i = 0; i < 60 && !BubbleUp(); ++i)
        Frames(1);
    EXPECT_EQ(Arrivals().back(), "Tada");
    ExpectTheBubbleItsWholeTime();
}

TEST_F(ArrivalsHeard, AfterAJourneyTheBubbleWaitsForTheLoadingScreenAndHasItsWholeTime) {
    SaveDataController::state_.SaveData->AddDestination(DestinationID::NamibianSafari);
    TravelController::Travel(DestinationID::NamibianSafari);
    Seconds(3);
    ASSERT_FALSE(StartUp::IsLoadingUp());
    LeavesForADeer(true);
    audio.played.clear();
    TravelController::Travel(DestinationID::JapaneseForest);
    Frames(2);
    ASSERT_TRUE(StartUp::IsLoadingUp());
    const long lifted = UntilTheLoadingScreenLifts();
    // Known already, the deer brings no alert; the collection it completes now pays.
    EXPECT_THAT(ArrivalsIn(lifted), UnorderedElementsAre("Call-SikaDeer", "Tada", "Reward"));
    EXPECT_FALSE(NotificationController::IsNewAnimalNotiUp());
    ExpectTheBubbleItsWholeTime();
    EXPECT_THAT(Arrivals(), UnorderedElementsAre("Call-SikaDeer", "Tada", "Reward")) << "each once";
}

TEST_F(ArrivalsHeard, OnTheOpenScreenAnArrivalIsHeardAtOnce) {
    LeavesForADeer(false);
    FoodController::UpdateFoods();
    audio.played.clear();
    AnimalController::CheckAnimalStatus(); // as when the game comes back from the background
    EXPECT_THAT(Arrivals(), UnorderedElementsAre("Call-SikaDeer", "Fanfare", "Reward"));
    EXPECT_THAT(SoundEffects::state_.HeldSounds, IsEmpty());
}

} // namespace
} // namespace ww::testing
