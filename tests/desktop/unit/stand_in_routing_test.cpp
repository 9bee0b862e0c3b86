// The frame's touch, back key and focus keys between the stand-ins and the game underneath.
#include "platform/desktop/stand_in_routing.hpp"
#include "view/button.hpp"
#include "view/engine_fixture.hpp"

#include <gtest/gtest.h>
#include <optional>
#include <string>
#include <vector>

namespace ww::desktop {
namespace {

const view::Screen kScreen{450, 900, {0, 0, 450, 900}};
// A finger that goes down in the corner with no Ended after it, so it takes part in a frame
// without completing a click.
const view::Touch kTap{0, view::TouchPhase::Began, {5, 5}};

// The ring is the only yellow drawn here.
size_t RingFills(const view::DrawList& list) {
    // The tests compare this count only with zero, so the ring may be drawn in several fills.
    // White is left out by its blue, and a plain red by its green.
    size_t n = 0;
    for (const view::DrawCommand& c : list.commands)
        if (const auto* fill = std::get_if<view::FillRect>(&c);
            fill && fill->color.b < 0.5f && fill->color.r > 0.9f && fill->color.g > 0.7f)
            ++n;
    return n;
}

struct Services : view::testing::EngineFixture {
    AdvertStandIn adverts;
    PurchaseStandIn purchases;
    StandInRouting routing;
    std::vector<view::AdResult> adResults;
    std::vector<view::PurchaseFailure> purchaseFailures;
    std::vector<std::string> delivered;

    Services() { engine.screen() = kScreen; }
    // Runs the routing alone. The engine does not advance, so the result is exactly what the game
    // would have been handed.
    view::InputState Frame(std::optional<view::Touch> touch, bool backDown,
                           std::vector<view::FocusKey> keys = {}) {
        return routing.Route(adverts, purchases, engine, touch, backDown, std::move(keys));
    }
    // The frame as the back ends run it: routing, the game, the stand-ins' answers, the ring.
    view::InputState Keys(std::vector<view::FocusKey> keys) {
        const view::InputState input = Frame(std::nullopt, false, std::move(keys));
        engine.Frame(1.0 / 60, input);
        routing.Follow(adverts, purchases, engine);
        return input;
    }
    // Names the ringed button by its label, so a test needs no positions; "none" stands for no
    // ring.
    std::string Ring() const {
        const auto button = routing.Focused(adverts, purchases, kScreen);
        return button ? button->label : "none";
    }
    void ShowAdvert() {
        adverts.Show("A", [this](view::AdResult r) { adResults.push_back(r); });
    }
    void ShowPurchase() {
        // Without this the store knows no products, and Buy would fail instead of putting up the
        // sheet.
        purchases.Initialize({"coins_small"});
        purchases.Buy(
            "coins_small", [this](const std::string& p) { delivered.push_back(p); },
            [this](const std::string&, view::PurchaseFailure f) { purchaseFailures.push_back(f); });
    }
};

TEST(StandInRouting, WithNothingInFrontTheGameGetsTheTouchAndTheHeldBackKey) {
    Services s;
    // The touch and the back key arrive together, so one frame checks both paths.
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
    // The advert and the purchase sheet are both up here, and the one press must be used up by the
    // advert.
    const view::InputState taken = s.Frame(kTap, true);
    EXPECT_TRUE(taken.touches.empty());
    EXPECT_FALSE(taken.backKey);
    EXPECT_EQ(s.adResults, std::vector{view::AdResult::Skipped});
    EXPECT_TRUE(s.purchases.showing()) << "one press skips the advert only";

    // Still held: not a second press, so the purchase sheet stays.
    EXPECT_FALSE(s.Frame(std::nullopt, true).backKey);
    EXPECT_TRUE(s.purchases.showing());
    // A press is a change from up to down between frames, so the key has to be seen released once
    // before it can cancel the sheet.
    s.Frame(std::nullopt, false);
    s.Frame(std::nullopt, true);
    EXPECT_FALSE(s.purchases.showing());
    EXPECT_EQ(s.purchaseFailures, std::vector{view::PurchaseFailure::UserCancelled});

    // The key, still held as the sheet goes, reaches the game again.
    EXPECT_TRUE(s.Frame(std::nullopt, true).backKey);
}

using view::FocusKey;

TEST(StandInRouting, KeysMoveTheRingOverTheFrontStandInInReadingOrderAndPressIt) {
    Services s;
    s.ShowPurchase();
    EXPECT_EQ(s.Ring(), "none") << "no key yet";
    struct Step {
        FocusKey key;
        const char* ring;
    };
    // Cancel is on the left of the one row.
    for (const Step step : {Step{FocusKey::Next, "Cancel"},
                            {FocusKey::Next, "Confirm"},
                            {FocusKey::Right, "Cancel"},
                            {FocusKey::Previous, "Confirm"},
                            {FocusKey::Up, "Cancel"},
                            {FocusKey::Down, "Confirm"}}) {
        // With no ring yet, the first Next lands on the first button. Both ends wrap: Right on
        // Confirm, the last, goes round to Cancel, and Previous on Cancel goes back to Confirm.
        EXPECT_TRUE(s.Keys({step.key}).keys.empty()) << "the game gets no key";
        EXPECT_EQ(s.Ring(), step.ring);
    }
    view::DrawList ring;
    s.routing.DrawRing(ring, s.adverts, s.purchases, kScreen);
    EXPECT_GT(RingFills(ring), 0u);
    // The last step left the ring on Confirm, so this press buys.
    s.Keys({FocusKey::Press});
    EXPECT_EQ(s.delivered, std::vector<std::string>{"coins_small"});
    EXPECT_FALSE(s.purchases.showing());

    // The advert's one button: Skip while it counts down, Close after.
    for (const bool ended : {false, true}) {
        s.ShowAdvert();
        // One tick of the full countdown is enough to turn Skip into Close.
        if (ended) s.adverts.Tick(AdvertStandIn::kSeconds);
        s.Keys({FocusKey::Next});
        EXPECT_EQ(s.Ring(), ended ? "Close" : "Skip");
        s.Keys({FocusKey::Press});
        EXPECT_FALSE(s.adverts.showing());
    }
    EXPECT_EQ(s.adResults, (std::vector{view::AdResult::Skipped, view::AdResult::Finished}));
}

TEST(StandInRouting, ATouchHidesTheRingAndTheNextKeyShowsItWhereItWas) {
    Services s;
    s.ShowPurchase();
    // Keys of one frame are taken in order: the first Next shows the ring on Cancel, the second
    // moves it to Confirm.
    s.Keys({FocusKey::Next, FocusKey::Next});
    ASSERT_EQ(s.Ring(), "Confirm");
    s.Frame(kTap, false);
    EXPECT_EQ(s.Ring(), "none");
    s.Keys({FocusKey::Press});
    EXPECT_TRUE(s.purchases.showing()) << "Enter presses nothing while the ring is hidden";
    // The key that brings the ring back does not move it as well; if it did, the ring would wrap
    // from Confirm to Cancel.
    s.Keys({FocusKey::Next});
    EXPECT_EQ(s.Ring(), "Confirm");
}

// A game with one button that asks for an advert, as "watch an advert" does.
struct GameWithAdvertButton : Services {
    view::Object* watch = nullptr;
    GameWithAdvertButton() {
        auto scene = std::make_unique<view::Scene>("Main");
        view::Object& root = view::testing::StretchedRoot(*scene, "Root");
        watch = &root.AddChild("Watch");
        view::testing::PlaceAt(*watch, {50, 400, 100, 100});
        // The listener runs inside the engine's frame, so the advert goes up after Route has
        // already handed out that frame's input.
        watch->Add<view::Button>().AddListener([this] { ShowAdvert(); });
        // `watch` points into this scene, which the engine owns from here on.
        engine.AddScene(std::move(scene));
    }
};

TEST(StandInRouting, AKeyboardPlayersRingGoesOntoTheStandInAndBackAndTheGameDrawsNone) {
    GameWithAdvertButton s;
    s.Keys({FocusKey::Next});
    ASSERT_EQ(s.engine.Focused(), s.watch);
    // The game takes this press, and its button puts up the advert. Follow then moves the ring
    // across before the frame is over, so the checks below need no further frame.
    s.Keys({FocusKey::Press});
    ASSERT_TRUE(s.adverts.showing());
    EXPECT_EQ(s.Ring(), "Skip") << "shown at once: the player is on the keys";
    EXPECT_EQ(s.engine.Focused(), nullptr);
    EXPECT_EQ(RingFills(s.engine.BuildDrawList()), 0u) << "no ring on the game behind";

    // The second press falls after the advert went: it must not ask for another.
    s.Keys({FocusKey::Press, FocusKey::Press});
    // A single Skipped shows that only the first press was an answer. Had the second reached the
    // game, Watch would have been pressed and an advert would be showing again.
    EXPECT_EQ(s.adResults, std::vector{view::AdResult::Skipped});
    EXPECT_FALSE(s.adverts.showing());
    EXPECT_EQ(s.engine.Focused(), s.watch) << "back where it was";
    EXPECT_GT(RingFills(s.engine.BuildDrawList()), 0u);
}

TEST(StandInRouting, APlayerWhoTappedTheGameMeetsTheStandInWithoutARing) {
    GameWithAdvertButton s;
    // Called directly, as if from a tapped button: no key was used, so the game has no focus to
    // hand over.
    s.ShowAdvert();
    // A frame without keys gives the routing its chance to notice the advert, and it must not
    // bring up a ring by itself.
    s.Keys({});
    EXPECT_EQ(s.Ring(), "none");
    s.Keys({FocusKey::Press});
    EXPECT_TRUE(s.adverts.showing()) << "Enter without a ring presses nothing";
}

} // namespace
} // namespace ww::desktop
