#include "platform/desktop/stand_ins.hpp"

#include <gtest/gtest.h>
#include <optional>

namespace ww::desktop {
namespace {

const view::Screen kScreen{450, 900, {0, 0, 450, 900}};

template <class StandIn> std::optional<view::Rect> ButtonRect(const StandIn& s, const std::string& label) {
    for (const OverlayButton& b : s.Buttons(kScreen))
        if (b.label == label) return b.rect;
    return std::nullopt;
}

view::Vector2 Centre(const view::Rect& r) {
    return {r.x + r.width / 2, r.y + r.height / 2};
}

// A click takes both halves on the same button: the press and the release.
template <class StandIn> void Tap(StandIn& s, view::Vector2 p) {
    s.Touch({0, view::TouchPhase::Began, p}, kScreen);
    s.Touch({0, view::TouchPhase::Ended, p}, kScreen);
}

// Looks within one run at a time, so a phrase split over two runs is not found. A part of a run is
// enough.
bool Says(const view::DrawList& list, const std::string& text) {
    for (const auto& c : list.commands)
        if (const auto* t = std::get_if<view::DrawText>(&c))
            for (const auto& run : t->runs)
                if (run.text.find(text) != std::string::npos) return true;
    return false;
}

TEST(AdvertStandIn, IsLabelledAndSkippingAnswersSkipped) {
    AdvertStandIn ad;
    std::vector<view::AdResult> results;
    ad.Show("FreeCoins", [&](view::AdResult r) { results.push_back(r); });
    // An advert that is up is not ready to be shown again.
    EXPECT_FALSE(ad.IsReady("FreeCoins"));
    view::DrawList list;
    // Drawn before any Tick, so the countdown still stands at its full 5 seconds.
    ad.Draw(list, kScreen);
    EXPECT_TRUE(Says(list, "Demonstration advert"));
    EXPECT_TRUE(Says(list, "Reward in 5 s"));
    EXPECT_FALSE(ButtonRect(ad, "Close")); // no close before the countdown ends
    Tap(ad, Centre(*ButtonRect(ad, "Skip")));
    EXPECT_EQ(results, std::vector{view::AdResult::Skipped});
    EXPECT_FALSE(ad.showing());
}

TEST(AdvertStandIn, CloseAppearsWhenTheCountdownEndsAndFinishes) {
    AdvertStandIn ad;
    std::vector<view::AdResult> results;
    ad.Show("Incense", [&](view::AdResult r) { results.push_back(r); });
    // Stops 0.1 s short of the end, where Skip must still be offered. The next tick of 0.2 s goes
    // 0.1 s past it, so the test does not hang on hitting the end exactly.
    ad.Tick(AdvertStandIn::kSeconds - 0.1);
    ASSERT_TRUE(ButtonRect(ad, "Skip"));
    ad.Tick(0.2);
    const auto close = ButtonRect(ad, "Close");
    ASSERT_TRUE(close);
    // A press that slides off the button is no click.
    ad.Touch({0, view::TouchPhase::Began, Centre(*close)}, kScreen);
    // The release lands in the corner, away from Close. The advert stays up, so the full tap that
    // follows can still finish it.
    ad.Touch({0, view::TouchPhase::Ended, {1, 1}}, kScreen);
    EXPECT_TRUE(results.empty());
    Tap(ad, Centre(*close));
    EXPECT_EQ(results, std::vector{view::AdResult::Finished});
}

TEST(AdvertStandIn, TakesEveryTouchWhileUpAndRefusesASecondAdvert) {
    AdvertStandIn ad;
    std::vector<view::AdResult> first, second;
    EXPECT_FALSE(ad.Touch({0, view::TouchPhase::Began, {5, 5}}, kScreen)); // nothing showing: the game's
    ad.Show("A", [&](view::AdResult r) { first.push_back(r); });
    EXPECT_TRUE(ad.Touch({0, view::TouchPhase::Began, {5, 5}}, kScreen));
    ad.Show("B", [&](view::AdResult r) { second.push_back(r); });
    EXPECT_TRUE(second.empty()); // answered later, from the frame loop
    ad.Tick(0.016);
    EXPECT_EQ(second, std::vector{view::AdResult::Failed});
    // The refused B has not disturbed A, which is still up and gets its own answer.
    ad.Back();
    EXPECT_EQ(first, std::vector{view::AdResult::Skipped});
}

// What the store answered, in order. Buy's callbacks hold a reference to it, so it must live until
// the store has given its answer.
struct Outcome {
    std::vector<std::string> delivered;
    std::vector<std::pair<std::string, view::PurchaseFailure>> failed;
};

void Buy(PurchaseStandIn& store, const std::string& product, Outcome& o) {
    store.Buy(
        product, [&o](const std::string& p) { o.delivered.push_back(p); },
        [&o](const std::string& p, view::PurchaseFailure f) { o.failed.emplace_back(p, f); });
}

TEST(PurchaseStandIn, ConfirmDeliversAndCancelFailsAsCancelled) {
    PurchaseStandIn store;
    store.Initialize({"coins_small", "coins_big"});
    Outcome o;
    Buy(store, "coins_small", o);
    view::DrawList list;
    store.Draw(list, kScreen);
    EXPECT_TRUE(Says(list, "Test purchase"));
    EXPECT_TRUE(Says(list, "coins_small"));
    Tap(store, Centre(*ButtonRect(store, "Confirm")));
    EXPECT_EQ(o.delivered, std::vector<std::string>{"coins_small"});

    // The sheet closes with each answer, so the same store can be asked again. The two ways out,
    // the Cancel button and the back key, must give the same failure.
    Buy(store, "coins_big", o);
    Tap(store, Centre(*ButtonRect(store, "Cancel")));
    Buy(store, "coins_big", o);
    store.Back();
    // An ASSERT, because the lines below index into the list.
    ASSERT_EQ(o.failed.size(), 2u);
    EXPECT_EQ(o.failed[0], (std::pair<std::string, view::PurchaseFailure>{
                               "coins_big", view::PurchaseFailure::UserCancelled}));
    EXPECT_EQ(o.failed[1].second, view::PurchaseFailure::UserCancelled);
    EXPECT_EQ(o.delivered.size(), 1u);
}

TEST(PurchaseStandIn, UnknownProductsAndUninitialisedStoresFailWithoutASheet) {
    PurchaseStandIn store;
    Outcome o;
    Buy(store, "coins_small", o); // before Initialize
    EXPECT_FALSE(store.showing());
    store.Initialize({"coins_small"});
    Buy(store, "coins_huge", o);
    EXPECT_FALSE(store.showing());
    // Both refusals were held back until now, and one tick hands them over together, in the order
    // of the calls.
    store.Tick();
    ASSERT_EQ(o.failed.size(), 2u);
    EXPECT_EQ(o.failed[0].second, view::PurchaseFailure::ProductUnavailable);
    EXPECT_EQ(o.failed[1].second, view::PurchaseFailure::ProductUnavailable);
}

// Edges count as inside, so a button may touch the border of the area.
bool Inside(const view::Rect& r, const view::Rect& area) {
    return r.x >= area.x && r.y >= area.y && r.xMax() <= area.xMax() && r.yMax() <= area.yMax();
}

TEST(StandIns, TheirButtonsStayInsideTheSafeArea) {
    // A phone with a notch and a home bar, and one turned with the notch on its left.
    for (const view::Screen screen :
         {view::Screen{1170, 2532, {0, 102, 1170, 2289}}, view::Screen{2532, 1170, {141, 63, 2328, 1107}}}) {
        AdvertStandIn ad;
        ad.Show("A", [](view::AdResult) {});
        PurchaseStandIn store;
        store.Initialize({"p"});
        store.Buy(
            "p", [](const std::string&) {}, [](const std::string&, view::PurchaseFailure) {});
        std::vector<OverlayButton> buttons = ad.Buttons(screen);
        for (const OverlayButton& b : store.Buttons(screen))
            buttons.push_back(b);
        for (const OverlayButton& b : buttons)
            EXPECT_TRUE(Inside(b.rect, screen.safeArea))
                << b.label << " at " << screen.width << "x" << screen.height;
    }
}

} // namespace
} // namespace ww::desktop
