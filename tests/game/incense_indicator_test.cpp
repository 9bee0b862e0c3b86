// The indicators near the wallet in the whole game: the countdown of the incense burning here,
// hidden in the frame it burns out, and following the player between destinations.

#include "incense_booted_game.hpp"
#include "save/save_data_controller.hpp"
#include "view/text.hpp"
#include "visits/incense_controller.hpp"

namespace ww::testing {
namespace {

using view::TimeSpan;

constexpr const char* kExotic = "Incenses-Display/Incense-SafeSpace/ExoticIncense";
constexpr const char* kSweet = "Incenses-Display/Incense-SafeSpace/SweetIncense";

class IncenseIndicators : public PlayingGameTest {
protected:
    // Reads the text as last drawn up by a frame, so a frame must run after the clock moves before
    // the new time can be seen here.
    std::string Countdown(const std::string& indicator) {
        return Get(indicator + "/Text").Get<view::Text>()->text;
    }
};

TEST_F(IncenseIndicators, CountDownAndHideInTheFrameTheIncenseIsRemoved) {
    ASSERT_TRUE(IncenseController::AddIncense(IncenseType::Exotic));
    // The test clock moves only when told to.
    services.clock.Advance(TimeSpan{1});
    // The indicators are brought up to date by the frame. One tick has passed, so slightly less
    // than 45 minutes remain and the display is cut down to 44:59.
    Frames(1);
    EXPECT_TRUE(ShownSelf(kExotic));
    EXPECT_FALSE(ShownSelf(kSweet));
    EXPECT_EQ(Countdown(kExotic), "44:59");

    services.clock.Advance(TimeSpan::FromMinutes(10));
    Frames(1);
    EXPECT_EQ(Countdown(kExotic), "34:59");

    // The incense is now 10 minutes and 1 tick old. Adding 35 minutes less 1 tick and half a
    // second brings it to half a second before its end: the text reads 00:00, but the incense
    // still burns.
    services.clock.Advance(TimeSpan{TimeSpan::FromMinutes(35).ticks - 1 - TimeSpan::kTicksPerSecond / 2});
    Frames(1);
    EXPECT_EQ(Countdown(kExotic), "00:00") << "the last second";
    EXPECT_TRUE(ShownSelf(kExotic));

    // The missing half second makes its age exactly 45 minutes. Reaching the limit is enough for
    // it to be removed.
    services.clock.Advance(TimeSpan{TimeSpan::kTicksPerSecond / 2});
    Frames(1);
    EXPECT_FALSE(ShownSelf(kExotic));
    EXPECT_FALSE(IncenseController::HasIncense(IncenseType::Exotic));
}

TEST_F(IncenseIndicators, BothKindsBurningOutTogetherHideInTheSameFrame) {
    ASSERT_TRUE(IncenseController::AddIncense(IncenseType::Exotic));
    ASSERT_TRUE(IncenseController::AddIncense(IncenseType::Sweet));
    Frames(1);
    // Both must be visible first, or finding them hidden later would show nothing.
    ASSERT_TRUE(ShownSelf(kExotic));
    ASSERT_TRUE(ShownSelf(kSweet));

    // One indicator's check removes both records; the other must not stay frozen on its countdown.
    services.clock.Advance(TimeSpan::FromHours(1));
    Frames(1);
    EXPECT_FALSE(ShownSelf(kExotic));
    EXPECT_FALSE(ShownSelf(kSweet));
    // The records are gone from the live save as well, not merely hidden from view.
    EXPECT_EQ(SaveDataController::state_.SaveData->Incenses->Count(), 0);
}

TEST_F(IncenseIndicators, TravellingAwayHidesThemAndComingBackShowsTheTimeLeft) {
    SaveDataController::state_.SaveData->UnlockedDestinationIDs->Add("NamibianSafari");
    ASSERT_TRUE(IncenseController::AddIncense(IncenseType::Sweet));

    TravelTo(DestinationID::NamibianSafari);
    EXPECT_FALSE(ShownSelf(kSweet));
    EXPECT_FALSE(ShownSelf(kExotic));

    services.clock.Advance(TimeSpan::FromMinutes(20));
    TravelTo(DestinationID::JapaneseForest);
    EXPECT_TRUE(ShownSelf(kSweet));
    // 45 - 20 = 25 minutes. The seconds that the journeys take do not count, because the test
    // clock stands still unless it is advanced.
    EXPECT_EQ(Countdown(kSweet), "25:00");
}

TEST_F(IncenseIndicators, AnIncenseThatBurntOutWhileAwayIsGoneOnReturn) {
    SaveDataController::state_.SaveData->UnlockedDestinationIDs->Add("NamibianSafari");
    ASSERT_TRUE(IncenseController::AddIncense(IncenseType::Sweet));
    TravelTo(DestinationID::NamibianSafari);

    // The hour passes while the player is elsewhere, so the forest's incense outlives its 45
    // minutes unseen. On return its record must be removed from the save and its indicator must
    // stay hidden.
    services.clock.Advance(TimeSpan::FromHours(1));
    TravelTo(DestinationID::JapaneseForest);

    EXPECT_FALSE(ShownSelf(kSweet));
    EXPECT_EQ(SaveDataController::state_.SaveData->Incenses->Count(), 0);
}

} // namespace
} // namespace ww::testing
