// The main store's screen: its layout from the safe area's width, its sections and which promotion
// buttons can be pressed.
#include "game/store_fixture.hpp"
#include "shell/game_boot.hpp"
#include "store/promo_timer_rules.hpp"
#include "view/image.hpp"
#include "visits/incense_controller.hpp"

namespace ww::test {
namespace {

using view::Vector2;

// Compares within 1e-3 because the expected values are float products such as 0.09f * 1334. The
// object's name goes into the message, as the tests call this several times in a row.
void ExpectOffsets(const view::Object& object, Vector2 min, Vector2 max) {
    EXPECT_NEAR(object.offsetMin().x, min.x, 1e-3) << object.Name();
    EXPECT_NEAR(object.offsetMin().y, min.y, 1e-3) << object.Name();
    EXPECT_NEAR(object.offsetMax().x, max.x, 1e-3) << object.Name();
    EXPECT_NEAR(object.offsetMax().y, max.y, 1e-3) << object.Name();
}

TEST(StoreScreen, SetUpClosesTheStoreAndHangsTheFrameFromTheHeader) {
    StoreGame game;
    EXPECT_FALSE(StoreController::IsStoreOpen());
    // 0.09 * 1334 gives 120.06, so the close button is expected as a square of that side and the
    // sections start that far below the top.
    const float h = 0.09f * 1334; // the header's share of the reference screen
    ExpectOffsets(game.Get("Store-Safe-Space/Button"), {-h, -h}, {0, 0});
    // A tenth of what the header leaves: (1334 - 120.06) / 10 is about 121.4, and the section's
    // content starts below it.
    const float tab = 0.1f * (1334 - h); // a tab button's share of its section
    const char* sections[] = {"Store-Promos", "Store-Coins", "Store-Areas"};
    for (int i = 0; i < 3; ++i) {
        const std::string section = std::string("Store-Safe-Space/") + sections[i];
        EXPECT_NEAR(game.Get(section).offsetMax().y, -h, 1e-3);
        // The three tabs split the 750-pixel width evenly: 0 to 250, 250 to 500 and 500 to 750.
        ExpectOffsets(game.Get(section + "/Button"), {250.0f * i, 0}, {250.0f * (i + 1), 0});
        EXPECT_NEAR(game.Get(section + "/Area").offsetMax().y, -tab, 1e-3);
    }
}

TEST(StoreScreen, PromotionsStackEachFromWhereTheOneAboveEnds) {
    StoreGame game;
    // A row is 150 high and its lower offset is the next one's upper offset: -100, -250, -400,
    // -550, -700. A change to one promotion's height must therefore move those below it.
    ExpectOffsets(game.Get("Store-Promos/Area/Instant-Animal"), {20, -250}, {0, -100});
    ExpectOffsets(game.Get("Store-Promos/Area/Exotic-Incense"), {20, -400}, {0, -250});
    ExpectOffsets(game.Get("Store-Promos/Area/Sweet-Incense"), {20, -550}, {0, -400});
    ExpectOffsets(game.Get("Store-Promos/Area/Free-Coins"), {20, -700}, {0, -550});
}

TEST(StoreScreen, CoinPacksGoTwoToARowScaledByTheSafeAreaWidth) {
    struct Case {
        float width;
        const char* pack;
        Vector2 min, max;
    };
    // D = (W/2 - 30) * 2/3: 230 on the reference screen, 130 on a 450-pixel safe area.
    const Case cases[] = {
        {750, "5,000", {20, -250}, {365, -20}},    {750, "20,000", {385, 0}, {730, -20}},
        {750, "40,000", {20, -270}, {365, -270}},  {750, "75,000", {385, 0}, {730, -270}},
        {750, "150,000", {20, -290}, {365, -520}}, {450, "40,000", {20, -170}, {215, -170}},
        {450, "75,000", {235, 0}, {430, -170}},
    };
    // A pack is W/2 - 30 wide: 345 at 750, giving columns 20 to 365 and 385 to 730, and 195 at
    // 450, giving 20 to 215 and 235 to 430. Row tops step down by D + 20: -20, -270, -520 at 750,
    // and -20 then -170 at 450.
    for (const Case& c : cases) {
        StoreGame game;
        game.engine.screen().safeArea.width = c.width;
        // The fixture has already laid the store out for its own width, so the set-up runs again
        // to take in the changed safe area. A new game per case keeps one width from leaking into
        // the next.
        StoreController::InitStore();
        SCOPED_TRACE(std::string(c.pack) + " at " + std::to_string(int(c.width)));
        ExpectOffsets(game.Get(std::string("Store-Coins/Area/") + c.pack), c.min, c.max);
    }
}

TEST(StoreScreen, SectionsSwitchAndSwipesMoveOneStepOnlyWhileOpen) {
    StoreGame game;
    EXPECT_TRUE(StoreController::IsStoreOnPromos()); // as authored
    StoreController::SwitchStoreToAreas();
    // The front section sits one order above the other two, and a switch must also bring the
    // former front one back down to 850.
    EXPECT_EQ(StoreController::state_.StorePromosSection->order, 850);
    EXPECT_EQ(StoreController::state_.StoreCoinsSection->order, 850);
    EXPECT_EQ(StoreController::state_.StoreAreasSection->order, 851);

    // Closed: swipes change nothing.
    StoreController::SwitchStoreTabLeft();
    // Coins lies to the left of areas, so a swipe that ignored the closed store would show up
    // here.
    EXPECT_TRUE(StoreController::IsStoreOnAreas());

    game.OpenStore();
    StoreController::SwitchStoreTabRight(); // already at the right end
    EXPECT_TRUE(StoreController::IsStoreOnAreas());
    StoreController::SwitchStoreTabLeft();
    EXPECT_TRUE(StoreController::IsStoreOnCoins());
    StoreController::SwitchStoreTabLeft();
    EXPECT_TRUE(StoreController::IsStoreOnPromos());
    StoreController::SwitchStoreTabLeft(); // already at the left end
    EXPECT_TRUE(StoreController::IsStoreOnPromos());
    StoreController::SwitchStoreTabRight();
    // All three questions are asked after this step, to show that exactly one section counts as
    // being in front.
    EXPECT_TRUE(StoreController::IsStoreOnCoins());
    EXPECT_FALSE(StoreController::IsStoreOnPromos());
    EXPECT_FALSE(StoreController::IsStoreOnAreas());

    // The section in front outlives closing the store.
    StoreController::CloseStore();
    game.OpenStore();
    EXPECT_TRUE(StoreController::IsStoreOnCoins());
}

// The open section's tab keeps its own colour; the others are dimmed, whichever way it was opened.
TEST(StoreScreen, TheOpenSectionsTabIsLitAndTheOthersDimmed) {
    StoreGame game;
    const char* tabs[] = {"Store-Promos/Button", "Store-Coins/Button", "Store-Areas/Button"};
    // Three different colours, so that a tab given back another tab's colour would fail the
    // comparison.
    const view::Color authored[] = {{0.93f, 0.42f, 0.3f, 1}, {0.9f, 0.65f, 0.1f, 1}, {0.2f, 0.6f, 0.55f, 1}};
    for (int i = 0; i < 3; ++i)
        game.Get(tabs[i]).GetOrAdd<view::Image>().color = authored[i];
    StoreController::SwitchStoreToPromos();
    StoreController::InitStore(); // the set-up takes the tabs' colours as authored
    const auto colour = [&](int i) { return game.Get(tabs[i]).Get<view::Image>()->color; };
    const view::Color* lit = authored;
    // Dimmed is checked only as different from the authored colour, so the strength of the dimming
    // can change without breaking this test.
    const auto expectLit = [&](int front) {
        for (int i = 0; i < 3; ++i) {
            SCOPED_TRACE(tabs[i]);
            if (i == front) {
                EXPECT_EQ(colour(i), lit[i]);
            } else {
                EXPECT_FALSE(colour(i) == lit[i]);
            }
        }
    };
    StoreController::SwitchStoreToAreas();
    EXPECT_FALSE(colour(0) == lit[0]) << "the tab left behind is dimmed";
    // Swipes need an open store. From areas, one step to the left lands on coins, which lights
    // that tab by a swipe rather than by a direct switch.
    game.OpenStore();
    StoreController::SwitchStoreTabLeft();
    // Dimmed from its own colour, not from a dimmed one: coming back restores it.
    const view::Color coinsLit = colour(1);
    StoreController::SwitchStoreToPromos();
    expectLit(0);
    StoreController::SwitchStoreToCoins();
    EXPECT_EQ(colour(1), coinsLit);
    expectLit(1);
}

TEST(StorePromos, InstantAnimalNeedsAFoodHereAndNoCoolDown) {
    StoreGame game;
    // A new game has no food placed, which blocks this promotion. Free-Coins is checked beside it
    // to show that the buttons are not simply all disabled.
    EXPECT_FALSE(game.Pressable("Instant-Animal"));
    EXPECT_TRUE(game.Pressable("Free-Coins"));
    game.BuyBerries();
    EXPECT_TRUE(game.Pressable("Instant-Animal"));

    // The cool-down starts at the clock's present time, so none of it has passed. It goes straight
    // into the list, hence the refresh that follows. Exotic-Incense stays pressable because a
    // cool-down holds back its own type only.
    PromoController::PromoTimers().Add(
        std::make_shared<PromoTimer>(game.services.clock.Now(), PromoType::InstantAnimal));
    StoreController::UpdatePromos();
    EXPECT_FALSE(game.Pressable("Instant-Animal"));
    EXPECT_TRUE(game.Pressable("Exotic-Incense"));
}

TEST(StorePromos, AnIncensePromotionWaitsWhileThatIncenseBurnsHereOnly) {
    StoreGame game;
    // Asserted, since the checks below mean nothing unless the incense is really burning.
    ASSERT_TRUE(IncenseController::AddIncense(IncenseType::Exotic));
    EXPECT_FALSE(game.Pressable("Exotic-Incense"));
    EXPECT_TRUE(game.Pressable("Sweet-Incense"));

    // The incense was lit in the Japanese Forest, so at another destination the same promotion
    // must be open again.
    SaveDataController::state_.SaveData->AddDestination(DestinationID::NamibianSafari);
    game.Travel("JapaneseForest", "NamibianSafari");
    EXPECT_TRUE(game.Pressable("Exotic-Incense"));
}

TEST(StorePromos, ARefreshDropsFinishedCoolDownsAndSaves) {
    StoreGame game;
    const view::DateTime now = view::DateTime::FromCivil(2026, 1, 2, 0, 30, 0);
    game.services.clock.Set(now);
    auto& timers = PromoController::PromoTimers();
    // One and a half hours old at 00:30, well short of four hours, so only the change of day can
    // end this cool-down.
    timers.Add(std::make_shared<PromoTimer>(view::DateTime::FromCivil(2026, 1, 1, 23, 0, 0),
                                            PromoType::SweetIncense));
    // Started at 00:20 the same day, so neither rule ends it and it must survive the refresh.
    timers.Add(std::make_shared<PromoTimer>(now - view::TimeSpan::FromMinutes(10), PromoType::ExoticIncense));
    StoreController::UpdatePromos();

    EXPECT_TRUE(game.Pressable("Sweet-Incense")); // started yesterday: over at midnight
    EXPECT_FALSE(game.Pressable("Exotic-Incense"));
    // The finished timer was added first, so the survivor has to move to index 0. The count is
    // asserted before that index is read.
    ASSERT_EQ(PromoController::PromoTimers().Count(), 1);
    EXPECT_EQ(PromoController::PromoTimers()[0]->PromoType, PromoType::ExoticIncense);

    // Drops the state in memory and the scenes before starting again, so the single timer found
    // afterwards must have come from the save.
    ResetGame(); // as after closing the app: the cool-down was saved
    game.engine.RemoveAllScenes();
    game.Start();
    ASSERT_EQ(PromoController::PromoTimers().Count(), 1);
    EXPECT_EQ(PromoController::PromoTimers()[0]->PromoType, PromoType::ExoticIncense);
}

TEST(PromoTimerRules, ACoolDownEndsAfterFourHoursOrAtMidnight) {
    struct Case {
        const char* start;
        const char* now;
        bool finished;
    };
    // The pairs sit on both sides of each limit. From 10:00, 13:59:59 is one second short of four
    // hours. From 21:00, midnight ends the cool-down after three. With the clock set back, the
    // elapsed time is negative, but the date differs, so the player is not locked out until the
    // clock catches up.
    const Case cases[] = {
        {"2026-01-01T10:00:00", "2026-01-01T13:59:59", false},
        {"2026-01-01T10:00:00", "2026-01-01T14:00:00", true}, // exactly four hours
        {"2026-01-01T21:00:00", "2026-01-01T23:59:59", false},
        {"2026-01-01T21:00:00", "2026-01-02T00:00:00", true}, // the calendar day changed first
        {"2026-01-01T23:00:00", "2026-01-02T00:00:01", true},
        {"2026-01-01T10:00:00", "2025-12-31T12:00:00", true}, // a clock set back a day
    };
    for (const Case& c : cases) {
        const PromoTimer timer(*view::DateTime::Parse(c.start), PromoType::ExoticIncense);
        EXPECT_EQ(PromoTimerRules::IsFinished(timer, *view::DateTime::Parse(c.now)), c.finished)
            << c.start << " at " << c.now;
    }
}

} // namespace
} // namespace ww::test
