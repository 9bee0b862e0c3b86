// The whole game booted from its own content and past the tutorial, for the shop's and the
// incense indicators' tests.
#pragma once

#include "settings_booted_game.hpp"
#include "travel/travel_controller.hpp"
#include "tutorial/tutorial_controller.hpp"
#include "visits/destination_controller.hpp"

namespace ww::testing {

class PlayingGameTest : public BootedGameTest {
protected:
    void SetUp() override {
        BootedGameTest::SetUp();
        Boot();
        TutorialController::StopTutorial();
        Frames(1);
    }
    bool ShownSelf(std::string_view path) const { return Get(path).IsShownSelf(); }
    // A journey as the travel menu makes one, until the destination is on screen.
    void TravelTo(DestinationID destination) {
        TravelController::Travel(destination);
        Seconds(5);
        ASSERT_EQ(DestinationController::CurrentDestinationID(), destination);
    }
};

} // namespace ww::testing
