// The job-finished bubble as the game's own screen draws it.
#include "catalogue/animal.hpp"
#include "jobs/job_controller.hpp"
#include "save/save_data_controller.hpp"
#include "shell/game_boot.hpp"
#include "tutorial/tutorial_controller.hpp"
#include "view/draw_list.hpp"
#include "view/engine.hpp"
#include "view/test_services.hpp"
#include "visits/animal_controller.hpp"
#include "visits/destination_controller.hpp"

#include <filesystem>
#include <gtest/gtest.h>
#include <string>
#include <variant>

namespace ww::testing {
namespace {

class JobBubbleOnScreen : public ::testing::Test {
protected:
    view::Engine engine;
    view::TestServices services;

    void SetUp() override {
        view::SetCurrent(&engine);
        ResetGame();
        services.Install(engine);
        BootGame(engine, std::filesystem::path(WW_SOURCE_DIR) / "content");
        engine.StartPending();
        engine.Frame(1.0 / 60);
    }
    void TearDown() override {
        ResetGame();
        engine.RemoveAllScenes();
        view::SetCurrent(nullptr);
    }

    // The texts the screen draws, with their rectangles.
    std::vector<view::DrawText> DrawnTexts() {
        std::vector<view::DrawText> texts;
        for (const auto& command : engine.BuildDrawList().commands)
            if (const auto* t = std::get_if<view::DrawText>(&command)) texts.push_back(*t);
        return texts;
    }
    static std::string Words(const view::DrawText& t) {
        std::string s;
        for (const auto& run : t.runs)
            s += run.text;
        return s;
    }
};

// Every line of the bubble is drawn: its payment too, which the set-up leaves without height until
// the layout pass gives it its shape.
TEST_F(JobBubbleOnScreen, DrawsTheJobAndItsPayment) {
    TutorialController::StopTutorial(); // the bubble waits while the tutorial runs
    const Animal& visitor =
        *Animal::GetAnimalsByDestinationID(DestinationController::CurrentDestinationID()).front();
    JobArray& slots = *SaveDataController::state_.SaveData->Jobs;
    for (auto& slot : slots)
        slot = nullptr;
    slots[0] = std::make_shared<Job>(700, std::vector<AnimalID>{visitor.ID()}, "Find the first animal",
                                     DestinationID::Null);
    // After the loading screen has lifted: the bubble would wait behind it.
    for (int i = 0; i < 100; ++i)
        engine.Frame(1.0 / 60);
    AnimalController::state_.CurrentAnimal = &visitor;
    JobController::CheckJobs();
    engine.Frame(1.0 / 60);

    bool job = false, payment = false;
    for (const view::DrawText& t : DrawnTexts()) {
        if (Words(t) == "Find the first animal") job = true;
        if (Words(t) == "+ 700 Coins") {
            payment = true;
            EXPECT_GT(t.rect.height, t.fontSize * 0.9f) << "the payment line is too low for its text";
        }
    }
    EXPECT_TRUE(job);
    EXPECT_TRUE(payment);
}

} // namespace
} // namespace ww::testing
