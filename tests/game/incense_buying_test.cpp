// Buying incense in the shop, and the countdown its indicator shows.

#include "view/button.hpp"
#include "visit_fixture.hpp"

namespace ww::testing {
namespace {

using view::TimeSpan;

class IncenseBuying : public VisitTest {
protected:
    // Reads the notice's header. The tests compare it to tell one refusal from another.
    static std::string Header() { return TextAt("notification-header-text"); }
    int32_t Records() { return Saved().Incenses->Count(); }
};

TEST_F(IncenseBuying, ExactlyThePriceBuysOneHereAndSavesIt) {
    // Exactly the price, so the purchase has to succeed at the limit and leave 0.
    SaveDataController::Wallet(1500);

    IncenseController::BuyIncense(IncenseType::Sweet);

    EXPECT_EQ(SaveDataController::Wallet(), 0);
    ASSERT_EQ(Records(), 1);
    const Incense& lit = *(*Saved().Incenses)[0];
    EXPECT_EQ(lit.DestinationIDEnum(), DestinationID::JapaneseForest);
    EXPECT_EQ(lit.IncenseType, IncenseType::Sweet);
    EXPECT_EQ(lit.PlacementTime, Now());
    // No frame runs between the purchase and this check, so buying must update the indicator
    // itself.
    EXPECT_TRUE(IncenseController::state_.SweetIncenseIndicator->IsShownSelf());
    EXPECT_FALSE(IncenseController::state_.ExoticIncenseIndicator->IsShownSelf());
    EXPECT_FALSE(NoticeUp());

    // What was written is what the next start finds.
    SaveDataController::Load();
    // Load replaces the state in memory with the file's contents. One record and an empty wallet
    // therefore mean that both the incense and the payment were written.
    ASSERT_EQ(Records(), 1);
    EXPECT_EQ(SaveDataController::Wallet(), 0);
}

struct Refusal {
    const char* name;
    int wallet;
    bool burningAlready;
    const char* header;
};

class IncenseRefusals : public IncenseBuying, public ::testing::WithParamInterface<Refusal> {};

TEST_P(IncenseRefusals, ChargeNothingAddNothingAndSayWhy) {
    const Refusal& c = GetParam();
    // Lit before the records are counted, so a refusal has to leave the count at 1 in the burning
    // cases and at 0 in the other.
    if (c.burningAlready) LightIncense(IncenseType::Exotic);
    SaveDataController::Wallet(c.wallet);
    const int32_t before = Records();

    IncenseController::BuyIncense(IncenseType::Exotic);

    EXPECT_EQ(SaveDataController::Wallet(), c.wallet);
    EXPECT_EQ(Records(), before);
    EXPECT_TRUE(NoticeUp());
    EXPECT_EQ(Header(), c.header);
}

// The price is 1500, so 1499 is the highest amount that is refused. 5000 rules out a lack of
// coins, which leaves the incense already burning as the reason.
INSTANTIATE_TEST_SUITE_P(Cases, IncenseRefusals,
                         ::testing::Values(Refusal{"OneCoinShort", 1499, false, "Not enough coins!"},
                                           // The coin check comes first.
                                           Refusal{"ShortAndBurning", 1499, true, "Not enough coins!"},
                                           Refusal{"Burning", 5000, true, "You already have this!"}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(IncenseBuying, AKindBurningElsewhereCanStillBeBoughtHere) {
    LightIncense(IncenseType::Exotic, DestinationID::NamibianSafari);
    SaveDataController::Wallet(2000);

    IncenseController::BuyIncense(IncenseType::Exotic);

    // 2000 - 1500 = 500. HasIncense is asked without a destination and answers for the current
    // one.
    EXPECT_EQ(SaveDataController::Wallet(), 500);
    EXPECT_TRUE(IncenseController::HasIncense(IncenseType::Exotic));
}

TEST_F(IncenseBuying, ACollectionRewardLightsOnlyWhereThatKindIsNotBurning) {
    Saved().UnlockedDestinationIDs->Add("NamibianSafari");
    // Makes sure that exactly two destinations are unlocked. Two records at the end then mean one
    // for each of them.
    ASSERT_EQ(Saved().UnlockedDestinationIDs->Count(), 2);
    LightIncense(IncenseType::Sweet, DestinationID::NamibianSafari);
    const view::DateTime earlier = Now();
    // Moves the clock on so that the two placement times differ. Otherwise an incense that was
    // wrongly lit anew could not be told from the old one.
    services.clock.Advance(TimeSpan::FromMinutes(10));

    // Returns true although one destination is passed over, since the other one did get its
    // incense.
    EXPECT_TRUE(IncenseController::AddGlobalIncense(IncenseType::Sweet));

    ASSERT_EQ(Records(), 2);
    EXPECT_EQ(IncenseController::GetIncense(IncenseType::Sweet, DestinationID::NamibianSafari)->PlacementTime,
              earlier);
    EXPECT_EQ(IncenseController::GetIncense(IncenseType::Sweet)->PlacementTime, Now());
    EXPECT_TRUE(IncenseController::state_.SweetIncenseIndicator->IsShownSelf());
}

TEST_F(IncenseBuying, TheAuthoredActionBuysTheNamedKindAndRefusesAnUnknownOneByName) {
    SaveDataController::Wallet(1500);

    // The registered action takes the kind as text. A name that fits no kind must leave the coins
    // and the records alone and be quoted in the log.
    engine.registry().Call("IncenseController.BuyIncense", "Smoky");
    EXPECT_EQ(SaveDataController::Wallet(), 1500);
    EXPECT_EQ(Records(), 0);
    // Must stop the test when the log is empty, because calling back() on an empty vector is
    // undefined.
    ASSERT_FALSE(services.log.lines.empty());
    EXPECT_NE(services.log.lines.back().find("\"Smoky\""), std::string::npos) << services.log.lines.back();

    engine.registry().Call("IncenseController.BuyIncense", "Exotic");
    EXPECT_TRUE(IncenseController::HasIncense(IncenseType::Exotic));
    EXPECT_EQ(SaveDataController::Wallet(), 0);
}

struct Countdown {
    const char* name;
    int64_t burntTicks; // since lighting; negative when lit "in the future"
    const char* shown;
};

class IncenseCountdown : public IncenseBuying, public ::testing::WithParamInterface<Countdown> {};

TEST_P(IncenseCountdown, ShowsMinutesAndSecondsLeftWithoutTheFraction) {
    // The incense is built on the spot and never added to the save, so the text depends on this
    // record and the clock alone.
    const Incense incense(DestinationID::JapaneseForest, Now() - TimeSpan{GetParam().burntTicks},
                          IncenseType::Exotic);
    EXPECT_EQ(IncenseController::GetRemainingTimeFormatted(incense), GetParam().shown);
}

constexpr int64_t kSecond = TimeSpan::kTicksPerSecond;

// An incense burns for 45 minutes, or 2700 seconds, and fractions are cut off. One tick after
// lighting, 44:59 is shown. After 2699.5 seconds half a second is left, shown as 00:00. After 2800
// seconds the remainder is -100 and is held at zero. With -1800 seconds, 4500 are left, which is
// 75 minutes, and the 15 past the full hour are shown.
INSTANTIATE_TEST_SUITE_P(
    Cases, IncenseCountdown,
    ::testing::Values(Countdown{"JustLit", 1, "44:59"}, Countdown{"ToTheSecond", 0, "45:00"},
                      Countdown{"TenMinutesIn", 600 * kSecond, "35:00"},
                      Countdown{"LastSecond", 2699 * kSecond + kSecond / 2, "00:00"},
                      Countdown{"BurntOutNotRemoved", 2800 * kSecond, "00:00"},
                      // The clock was put back half an hour: 1:15:00 left, hours not shown.
                      Countdown{"LitInTheFuture", -1800 * kSecond, "15:00"}),
    [](const auto& info) { return std::string(info.param.name); });

} // namespace
} // namespace ww::testing
