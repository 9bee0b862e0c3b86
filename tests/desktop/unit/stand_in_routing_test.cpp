// The frame's touch and back key between the stand-ins and the game underneath.
#include "platform/desktop/stand_in_routing.hpp"

#include <gtest/gtest.h>
#include <optional>
#include <string>
#include <vector>

namespace ww::desktop {
namespace {

const view::Screen kScreen{450, 900, {0, 0, 450, 900}};
const view::Touch kTap{0, view::TouchPhase::Began, {5, 5}};

struct Services {
    AdvertStandIn adverts;
    PurchaseStandIn purchases;
    StandInRouting routing;
    std::vector<view::AdResult> adResults;
    std::vector<view::PurchaseFailure> purchaseFailures;

    // One call stands for one frame, and nullopt means no touch in it.
    view::InputState Frame(std::optional<view::Touch> touch, bool backDown) {
        return routing.Route(adverts, purchases, kScreen, touch, backDown);
    }
    void ShowAdvert() {
        adverts.Show("A", [this](view::AdResult r) { adResults.push_back(r); });
    }
    // Initialize has to come first, as a product the store does not know fails without opening a
    // sheet.
    void ShowPurchase() {
        purchases.Initialize({"coins_small"});
        purchases.Buy(
            "coins_small", [](const std::string&) {},
            [this](const std::string&, view::PurchaseFailure f) { purchaseFailures.push_back(f); });
    }
};

TEST(StandInRouting, WithNothingInFrontTheGameGetsTheTouchAndTheHeldBackKey) {
    Services s;
    const view::InputState first = s.Frame(kTap, true);
    ASSERT_EQ(first.touches.size(), 1u);
    EXPECT_EQ(first.touches[0].phase, view::TouchPhase::Began);
    EXPECT_TRUE(first.backKey);
    EXPECT_TRUE(s.Frame(std::nullopt, true).backKey) << "held, it counts in every frame";
    EXPECT_FALSE(s.Frame(std::nullopt, false).backKey);
}

TEST(StandInRouting, AStandInInFrontTakesEverythingAndTheAdvertAnswersTheBackKeyFirst) {
    Services s;
    s.ShowPurchase();
    s.ShowAdvert();
    const view::InputState taken = s.Frame(kTap, true);
    EXPECT_TRUE(taken.touches.empty());
    EXPECT_FALSE(taken.backKey);
    EXPECT_EQ(s.adResults, std::vector{view::AdResult::Skipped});
    EXPECT_TRUE(s.purchases.showing()) << "one press skips the advert only";

    // Still held: not a second press, so the purchase sheet stays.
    EXPECT_FALSE(s.Frame(std::nullopt, true).backKey);
    EXPECT_TRUE(s.purchases.showing());
    // The frame with the key up is what makes the next one a new press.
    s.Frame(std::nullopt, false);
    s.Frame(std::nullopt, true);
    EXPECT_FALSE(s.purchases.showing());
    EXPECT_EQ(s.purchaseFailures, std::vector{view::PurchaseFailure::UserCancelled});

    // The key, still held as the sheet goes, reaches the game again.
    EXPECT_TRUE(s.Frame(std::nullopt, true).backKey);
}

} // namespace
} // namespace ww::desktop
