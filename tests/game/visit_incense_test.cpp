// The incense the visitor draw and the destination load ask about: which records burn where,
// when one has burnt out, and the two indicators.

#include "visit_fixture.hpp"

namespace ww::testing {
namespace {

using view::TimeSpan;

TEST_F(VisitTest, AnIncenseBurnsOutAfterExactly45Minutes) {
    // The record is never added to the save, so the answer rests on the record and the clock
    // alone.
    const Incense incense(DestinationID::JapaneseForest, Now(), IncenseType::Exotic);
    // One tick short of 45 minutes still burns; the single tick added next makes the age exactly
    // 45 minutes, which already counts as burnt out.
    services.clock.Advance(TimeSpan{TimeSpan::FromMinutes(45).ticks - 1});
    EXPECT_FALSE(IncenseController::IsExpired(incense));
    services.clock.Advance(TimeSpan{1});
    EXPECT_TRUE(IncenseController::IsExpired(incense));
}

TEST_F(VisitTest, IncenseQueriesAnswerForOneDestination) {
    LightIncense(IncenseType::Sweet, DestinationID::NamibianSafari);
    LightIncense(IncenseType::Exotic);
    services.clock.Advance(TimeSpan::FromHours(2));
    // Lit two hours after the other two, this is the third record, index 2 in the saved list.
    LightIncense(IncenseType::Exotic, DestinationID::NamibianSafari);

    EXPECT_TRUE(IncenseController::HasIncense(IncenseType::Exotic)) << "burnt out but not yet removed";
    EXPECT_FALSE(IncenseController::HasIncense(IncenseType::Sweet));
    EXPECT_TRUE(IncenseController::HasIncense(IncenseType::Sweet, DestinationID::NamibianSafari));
    // Of the three records only the Exotic one lies here, and it counts although it is two hours
    // old.
    EXPECT_EQ(IncenseController::GetIncensesForDestination().size(), 1u);
    // Compares pointers, so the query has to hand back the saved record itself; an equal copy
    // would not pass.
    EXPECT_EQ(IncenseController::GetIncense(IncenseType::Exotic, DestinationID::NamibianSafari),
              (*Saved().Incenses)[2]);
}

TEST_F(VisitTest, ShowIncensesRemovesWhatBurntOutHereAndShowsWhatStillBurns) {
    LightIncense(IncenseType::Exotic);
    LightIncense(IncenseType::Exotic, DestinationID::NamibianSafari);
    // Both Exotic records are now 50 minutes old, past the 45-minute limit, while the Sweet one
    // lit next has age zero.
    services.clock.Advance(TimeSpan::FromMinutes(50));
    LightIncense(IncenseType::Sweet);

    IncenseController::ShowIncenses();

    // Stops the test on a wrong count, since the lines below index the list. Removing the first of
    // three records moves Namibia's to 0 and Sweet to 1.
    ASSERT_EQ(Saved().Incenses->Count(), 2);
    EXPECT_EQ((*Saved().Incenses)[0]->DestinationIDEnum(), DestinationID::NamibianSafari)
        << "another destination's burnt-out incense waits until the player is there";
    EXPECT_EQ((*Saved().Incenses)[1]->IncenseType, IncenseType::Sweet);
    // Namibia's Exotic record is still saved, yet it must not light the indicator here.
    EXPECT_FALSE(IncenseController::state_.ExoticIncenseIndicator->IsShownSelf());
    EXPECT_TRUE(IncenseController::state_.SweetIncenseIndicator->IsShownSelf());
}

TEST_F(VisitTest, TheIndicatorsStackBelowTheWalletAndStartHidden) {
    // The fixture's wallet panel is 80 high; W = 720.
    const view::Object* exotic = IncenseController::state_.ExoticIncenseIndicator;
    const view::Object* sweet = IncenseController::state_.SweetIncenseIndicator;
    ASSERT_NE(exotic, nullptr);
    ASSERT_NE(sweet, nullptr);
    // The x is a third of the safe width, 720 / 3 = 240; Sweet's y is 80 further down, -100 - 80 =
    // -180.
    EXPECT_EQ(exotic->offsetMax(), (view::Vector2{240, -100}));
    EXPECT_EQ(sweet->offsetMax(), (view::Vector2{240, -180}));
    EXPECT_FALSE(exotic->IsShownSelf());
    EXPECT_FALSE(sweet->IsShownSelf());
}

} // namespace
} // namespace ww::testing
