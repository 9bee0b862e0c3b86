/*
 * Runs job code headless against a real engine: SetUp publishes the catalogue, makes a fresh save
 * and loads the scene, and the helpers then write the save and the controllers' shared state that
 * the job code reads. A test usually fills the slots or scripts the draws first, triggers a
 * controller call, and reads the result back from the slots or from the texts on screen. Draws
 * come from the scripted source only once Script has been called.
 */
#pragma once

// A small game for the job board's tests: a catalogue of three destinations (one without animals),
// a main scene with just the board and the job-finished bubble, and a random source the test can
// script draw by draw.
//
// Japanese Forest: SikaDeer (common), Kitsune (ultra-rare), Kappa (rare), Tanuki (uncommon).
// Namibian Safari: Lion (common), Impundulu (ultra-rare). Antarctica has no animals.

#include "catalogue/data_aggregator.hpp"
#include "jobs/job_controller.hpp"
#include "jobs/job_finish_popup.hpp"
#include "save/save_data_controller.hpp"
#include "shell/game_boot.hpp"
#include "view/content_loader.hpp"
#include "view/engine.hpp"
#include "view/test_services.hpp"
#include "view/text.hpp"
#include "visits/animal_controller.hpp"
#include "visits/destination_controller.hpp"

#include <deque>
#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <vector>

namespace ww::testing {

// Gives the queued draws in order, then `otherwise` (each clamped below its bound).
class ScriptedRandom : public view::Random {
public:
    // Used up from the front; a test can check that it is empty to prove that no draw was skipped.
    std::deque<int> next;
    // Clamping lets one value serve every bound: with 3, a choice between two destinations gives
    // 1, while a draw with a bound of four or more gives 3.
    int otherwise = 0;
    // Counts every call, scripted or not, and is not reset by Script.
    int draws = 0;

    int Range(int n) override {
        ++draws;
        int v = otherwise;
        if (!next.empty()) {
            // A queued value must fit its bound, since clamping it silently would hide a script
            // that has slipped out of step with the code's draws. The fallback value is not
            // checked, as it is meant to be clamped.
            v = next.front();
            next.pop_front();
            EXPECT_LT(v, n) << "a scripted draw beyond its bound";
        }
        // A bound of zero or less gives 0 instead of a negative index.
        return n <= 0 ? 0 : std::min(v, n - 1);
    }
    float Value() override { return 0; }
    void Seed(uint64_t) override {}
};

inline DataAggregator JobsCatalogue() {
    using D = DestinationID;
    DataAggregator data;
    data.Destinations = {{D::JapaneseForest, "Japanese Forest"},
                         {D::NamibianSafari, "Namibian Safari"},
                         {D::Antarctica, "Antarctica"}};
    data.Foods = {{FoodID::Berries, "Wild Berries", 100, {D::JapaneseForest, D::NamibianSafari}}};
    const std::vector<FoodID> berries{FoodID::Berries};
    // The order matters: scripted draws pick animals by their position within a destination, so
    // for the Japanese Forest 1 is the Kitsune and 3 the Tanuki. Inserting or moving an entry
    // changes what existing scripts draw.
    data.Animals = {
        {AnimalID::SikaDeer, "Sika Deer", "", D::JapaneseForest, berries, Rarity::Common, false},
        {AnimalID::Kitsune, "Kitsune", "", D::JapaneseForest, berries, Rarity::UltraRare, false},
        {AnimalID::Kappa, "Kappa", "", D::JapaneseForest, berries, Rarity::Rare, false},
        {AnimalID::Tanuki, "Tanuki", "", D::JapaneseForest, berries, Rarity::Uncommon, false},
        {AnimalID::Lion, "Lion", "", D::NamibianSafari, berries, Rarity::Common, false},
        {AnimalID::Impundulu, "Impundulu", "", D::NamibianSafari, berries, Rarity::UltraRare, false}};
    return data;
}

// Four notices authored alike (200 high), the board's canvas 1034 high on the 750x1334 screen.
inline const char* kJobsScene = R"({
  "scene": "Main",
  "objects": [
    {"name": "Job Board", "shown": false, "rect": {"anchors": [0, 0, 1, 1], "offsets": [0, 0, 0, 0]},
     "children": [
      {"name": "Job-Board-Canvas", "rect": {"anchors": [0, 0, 1, 1], "offsets": [40, 100, -40, -200]},
       "children": [
        {"name": "Inner-Canvas", "rect": {"anchors": [0, 0, 1, 1], "offsets": [0, 0, 0, 0]},
         "children": [
          {"name": "Job-Notice-1", "tag": "Job-Notice",
           "rect": {"anchors": [0, 1, 1, 1], "offsets": [0, -180, 0, 20], "pivot": [0.5, 1]},
           "children": [{"name": "Job-Text", "rect": {"anchors": [0, 0, 1, 0]}, "text": {"text": ""}},
                        {"name": "Job-Reward", "rect": {"anchors": [0, 0, 1, 0]}, "text": {"text": ""}}]},
          {"name": "Job-Notice-2", "tag": "Job-Notice",
           "rect": {"anchors": [0, 1, 1, 1], "offsets": [0, -180, 0, 20], "pivot": [0.5, 1]},
           "children": [{"name": "Job-Text", "rect": {"anchors": [0, 0, 1, 0]}, "text": {"text": ""}},
                        {"name": "Job-Reward", "rect": {"anchors": [0, 0, 1, 0]}, "text": {"text": ""}}]},
          {"name": "Job-Notice-3", "tag": "Job-Notice",
           "rect": {"anchors": [0, 1, 1, 1], "offsets": [0, -180, 0, 20], "pivot": [0.5, 1]},
           "children": [{"name": "Job-Text", "rect": {"anchors": [0, 0, 1, 0]}, "text": {"text": ""}},
                        {"name": "Job-Reward", "rect": {"anchors": [0, 0, 1, 0]}, "text": {"text": ""}}]},
          {"name": "Job-Notice-4", "tag": "Job-Notice",
           "rect": {"anchors": [0, 1, 1, 1], "offsets": [0, -180, 0, 20], "pivot": [0.5, 1]},
           "children": [{"name": "Job-Text", "rect": {"anchors": [0, 0, 1, 0]}, "text": {"text": ""}},
                        {"name": "Job-Reward", "rect": {"anchors": [0, 0, 1, 0]}, "text": {"text": ""}}]}
        ]}
      ]}
    ]},
    {"name": "Job-Finish-Noti", "shown": false,
     "rect": {"anchors": [0, 1, 0, 1], "offsets": [24, -377, 500, -145]},
     "button": {"actions": [{"call": "JobFinishPopup.QuickExit"}]},
     "animator": {"states": {"job-bubble-enter": "pop-in 0.3"}},
     "behaviours": [{"type": "JobFinishPopup"}],
     "children": [
      {"name": "header", "rect": {"anchors": [0.5, 1, 0.5, 1]}, "text": {"text": "Job done!"}},
      {"name": "break", "rect": {"anchors": [0, 1, 1, 1]}},
      {"name": "job", "rect": {"anchors": [0.5, 1, 0.5, 1]}, "text": {"text": ""}},
      {"name": "payment", "rect": {"anchors": [0.5, 1, 0.5, 1]}, "text": {"text": ""}}
    ]}
  ]
})";

class JobsTest : public ::testing::Test {
protected:
    view::Engine engine;
    view::TestServices services;
    ScriptedRandom scripted;

    void SetUp() override {
        ResetGame();
        view::SetCurrent(&engine);
        services.Install(engine);
        // The safe area's top edge is at 60 + 1200 = 1260, which leaves 1334 - 1260 = 74 above it
        // for the notch.
        engine.screen() = {750, 1334, {15, 60, 720, 1200}};
        RegisterGame(engine.registry());
        // Must come before the save is reset, because a new save draws its four jobs from the
        // catalogue.
        Publish(JobsCatalogue());
        SaveDataController::ResetSave();
        // A new save already has the Japanese Forest, so this makes the Safari index 1 in
        // destination draws; Antarctica becomes index 2 if a test adds it.
        Saved().AddDestination(DestinationID::NamibianSafari);
        // The scene names a behaviour and a button call of the game, so the registry has to be
        // filled by RegisterGame first.
        engine.AddScene(view::LoadScene(view::ParseContentJson(kJobsScene, "jobs scene"), "jobs scene",
                                        engine.registry()));
    }

    void TearDown() override {
        ResetGame();
        // The engine is a member and dies with the fixture, so the global pointer to it must not
        // outlive the test.
        view::SetCurrent(nullptr);
    }

    // Looked up anew at each call, so it follows the save even after a test resets it.
    ww::SaveData& Saved() { return *SaveDataController::state_.SaveData; }
    JobArray& Slots() { return *Saved().Jobs; }

    // From here on every job draw comes from `scripted`.
    void Script(std::deque<int> draws) {
        // The controller keeps a plain pointer to this fixture's member, valid only as long as the
        // fixture lives.
        JobController::state_.rnd = &scripted;
        // Replaces whatever was still queued; an empty list makes every draw fall back to
        // `otherwise`.
        scripted.next = std::move(draws);
    }

    // Records the animal as known, with no foods, which takes it out of the trophies of new-animal
    // jobs drawn later.
    void Meet(AnimalID id) {
        AnimalController::AnimalKnowledges().Add(
            std::make_shared<AnimalKnowledge>(id, std::vector<FoodID>{}));
    }

    void StandAt(DestinationID where) {
        DestinationController::CurrentDestination(Destination::GetDestinationByID(where));
    }

    // The visit check's job steps for a visit of `visitor` at `where`.
    void Visit(AnimalID visitor, DestinationID where) {
        // Place and animal are both set before the update, which takes no arguments and finds the
        // visit in the controllers' state.
        StandAt(where);
        AnimalController::state_.CurrentAnimal = Animal::GetAnimalByID(visitor);
        JobController::UpdateJobs();
    }

    static std::shared_ptr<Job> MakeJob(int reward, std::vector<AnimalID> trophies, const std::string& text,
                                        DestinationID where) {
        // Each call makes a distinct object, so comparing a slot with the returned pointer proves
        // that the job was kept, not redrawn with the same text.
        return std::make_shared<Job>(reward, trophies, text, where);
    }

    view::Object& Get(const std::string& path) const {
        // Hidden objects are included because the board and the bubble both start hidden.
        view::Object* o = engine.FindIncludingHidden(path);
        // Throwing names the missing path in the test's failure, where a null reference would
        // crash the run.
        if (o == nullptr) throw std::runtime_error("no object " + path);
        return *o;
    }
    // The path must lead to an object that has a text of its own, such as a notice's Job-Text, not
    // the notice itself.
    std::string TextAt(const std::string& path) const { return Get(path).Get<view::Text>()->text; }

    // Time is rounded up to whole steps: 0.1 runs two frames, 0.12 runs three. The tiny margin
    // keeps rounding errors in the summed steps from adding an extra frame.
    void Frames(double seconds) {
        // Small steps, so that timed calls fall due one frame at a time.
        for (double t = 0; t < seconds - 1e-9; t += 0.05)
            engine.Frame(0.05);
    }
};

} // namespace ww::testing
