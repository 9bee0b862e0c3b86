// Promotions: starting an advert from the store, what each advert result pays, and the countdown
// labels of the cool-downs.
#include "catalogue/animal.hpp"
#include "game/store_fixture.hpp"
#include "store/ad_manager.hpp"
#include "store/promo_button_timer.hpp"
#include "store/promo_timer_rules.hpp"
#include "view/audio_source.hpp"
#include "visits/food_controller.hpp"
#include "visits/incense_controller.hpp"

namespace ww::test {
namespace {

// A promotion button's label with its countdown behaviour on it.
view::Object& CountdownLabel(StoreGame& game, const std::string& promo, const std::string& promoType) {
    // The two names differ in spelling: promo is the card's name in the scene, such as
    // "Sweet-Incense", while promoType is the behaviour's own setting, such as "SweetIncense".
    view::Object& label = game.Get("Store-Promos/Area/" + promo + "/Button/Text");
    auto timer = game.engine.registry().CreateBehaviour("PromoButtonTimer");
    // Set before the behaviour is attached, so it already knows its promotion when it first runs.
    // The cast is unchecked and relies on the registry creating a PromoButtonTimer under that
    // name.
    static_cast<PromoButtonTimer&>(*timer).promoType = promoType;
    label.AddComponent(std::move(timer));
    return label;
}

// Plays an advert from press to result. Pressing a promotion shows the overlay, whose listener
// asks the fake advert service for an advert; the test then answers with a result, and the
// promotion pays or not. The wallet starts at 1000, so each expected balance is counted from
// there.
class StoreAdverts : public ::testing::Test {
protected:
    StoreGame game;
    void SetUp() override {
        // The listener goes onto the overlay while it is still hidden, so it is in place when the
        // first press shows the overlay.
        game.AddAdManager();
        game.OpenStore();
    }
    view::Object& Overlay() const { return game.Get("Advertisement-Canvas"); }
    void Press(const std::string& promo) { game.PromoButton(promo).Click(); }
    int Kachings() const { return game.Get("Kaching").Get<view::AudioSource>()->playCount(); }
    // The promotion's press asks for an advert, which ends with `result`.
    void Watch(const std::string& promo, view::AdResult result) {
        // A failed ASSERT in this helper leaves the helper, not the test that called it, so the
        // checks after a failed Watch still run and may report further failures.
        Press(promo);
        ASSERT_TRUE(Overlay().IsShownSelf());
        ASSERT_TRUE(game.services.adverts.Answer(result));
    }
};

TEST_F(StoreAdverts, FreeCoinsWatchedToTheEndPayEveryTimeWithoutACoolDown) {
    // Sounds are counted from this baseline, so plays from before the test do not matter.
    const int kachings = Kachings();
    Watch("Free-Coins", view::AdResult::Finished);
    // Pays 200: 1000 becomes 1200 here and 1400 after the second advert.
    EXPECT_EQ(SaveDataController::Wallet(), 1200);
    EXPECT_FALSE(Overlay().IsShownSelf());
    EXPECT_FALSE(StoreController::IsStoreOpen());
    EXPECT_TRUE(PromoController::PromoTimers().Empty());
    EXPECT_TRUE(game.Pressable("Free-Coins"));

    // The finished advert closed the store, so it has to be opened again for the next press.
    game.OpenStore();
    Watch("Free-Coins", view::AdResult::Finished);
    EXPECT_EQ(SaveDataController::Wallet(), 1400);
    EXPECT_EQ(Kachings(), kachings + 2);
    EXPECT_EQ(game.services.adverts.shown.size(), 2u);
}

TEST_F(StoreAdverts, ASkippedAdvertClosesTheStoreAndAFailedOneLeavesItOpenNeitherPays) {
    struct Case {
        view::AdResult result;
        bool storeOpenAfter;
    };
    // The skipped advert leaves the store closed, which is why each round opens it again. The
    // second round also shows that a skipped advert leaves the promotion free to be tried again.
    for (const Case c : {Case{view::AdResult::Skipped, false}, Case{view::AdResult::Failed, true}}) {
        game.OpenStore();
        Watch("Exotic-Incense", c.result);
        EXPECT_FALSE(Overlay().IsShownSelf());
        EXPECT_EQ(StoreController::IsStoreOpen(), c.storeOpenAfter);
        EXPECT_EQ(SaveDataController::Wallet(), 1000);
        EXPECT_TRUE(PromoController::PromoTimers().Empty());
        EXPECT_FALSE(IncenseController::HasIncense(IncenseType::Exotic));
        EXPECT_TRUE(game.Pressable("Exotic-Incense"));
    }
    EXPECT_TRUE(game.Logged("The ad did not finish due to an error."));
}

TEST_F(StoreAdverts, AnIncenseAdvertLightsItHereAndStartsItsCoolDown) {
    Watch("Sweet-Incense", view::AdResult::Finished);
    EXPECT_TRUE(IncenseController::HasIncense(IncenseType::Sweet));
    EXPECT_FALSE(IncenseController::HasIncense(IncenseType::Exotic));
    // The indicator is optional in this scene: without one there is nothing to check, but if it
    // exists it must be shown.
    EXPECT_TRUE(IncenseController::state_.SweetIncenseIndicator == nullptr ||
                IncenseController::state_.SweetIncenseIndicator->IsShownSelf());
    ASSERT_EQ(PromoController::PromoTimers().Count(), 1);
    EXPECT_EQ(PromoController::PromoTimers()[0]->PromoType, PromoType::SweetIncense);
    // The clock stands still during the test, so the start can be compared exactly.
    EXPECT_EQ(PromoController::PromoTimers()[0]->StartTime, game.services.clock.Now());
    EXPECT_FALSE(game.Pressable("Sweet-Incense"));
    EXPECT_FALSE(StoreController::IsStoreOpen());
    EXPECT_EQ(SaveDataController::Wallet(), 1000); // no coins and no sound for it
}

TEST_F(StoreAdverts, AnInstantAnimalBringsTheVisitorAtOnceEvenFromAStaleFood) {
    game.BuyBerries();
    // No frame is run after the clock moves, so the visit check has not yet seen the aged food.
    // Another hour on top of these two would make it three hours old, which is the case this test
    // guards.
    game.services.clock.Advance(view::TimeSpan::FromHours(2)); // lain long, not yet checked
    game.OpenStore();
    Watch("Instant-Animal", view::AdResult::Finished);
    // The visit check ran with the food an hour old, not three: a visitor came and ate it.
    ASSERT_EQ(SaveDataController::state_.SaveData->AnimalKnowledges->Count(), 1);
    EXPECT_EQ((*SaveDataController::state_.SaveData->AnimalKnowledges)[0]->AnimalIDEnum(),
              AnimalID::SikaDeer);
    // The visitor ate the food, so the current food is gone.
    EXPECT_EQ(FoodController::state_.CurrentFood, nullptr);
    EXPECT_TRUE(PromoTimerRules::HasPromoAlready(PromoType::InstantAnimal));
    EXPECT_FALSE(game.Pressable("Instant-Animal"));
}

// A food that no animal here could come for: the test catalogue loses its forest animals while the
// advert runs.
TEST_F(StoreAdverts, AnInstantAnimalIsNeitherChargedNorOfferedWhileNoAnimalCouldCome) {
    game.BuyBerries();
    game.OpenStore();
    ASSERT_TRUE(game.Pressable("Instant-Animal"));
    Press("Instant-Animal");
    ASSERT_TRUE(Overlay().IsShownSelf());
    // Done after the press because the promotion must still be on offer when the advert starts.
    // The result handler therefore has to check again whether an animal could come, and must not
    // start the cool-down if none can.
    std::erase_if(Animal::ListOfAnimals,
                  [](const Animal& a) { return a.DestinationID() == DestinationID::JapaneseForest; });
    ASSERT_TRUE(game.services.adverts.Answer(view::AdResult::Finished));
    EXPECT_FALSE(PromoTimerRules::HasPromoAlready(PromoType::InstantAnimal));
    EXPECT_NE(FoodController::state_.CurrentFood, nullptr); // no visit, the food still lies there

    game.OpenStore();
    // Works the buttons out again from the changed catalogue.
    StoreController::UpdatePromos();
    EXPECT_FALSE(game.Pressable("Instant-Animal"));
    // Goes round the disabled button to show that the controller refuses too. The count of one
    // below is the advert from the first press.
    PromoController::StartPromo(PromoType::InstantAnimal);
    EXPECT_FALSE(Overlay().IsShownSelf());
    EXPECT_EQ(game.services.adverts.shown.size(), 1u);
}

TEST_F(StoreAdverts, NoAdvertStartsDuringACoolDownOrBeforeStartUpArmedTheListener) {
    // Puts a cool-down in place directly, without watching an advert. It starts now, so it is
    // still running when the promotion is asked for.
    PromoController::PromoTimers().Add(
        std::make_shared<PromoTimer>(game.services.clock.Now(), PromoType::ExoticIncense));
    PromoController::StartPromo(PromoType::ExoticIncense);
    EXPECT_FALSE(Overlay().IsShownSelf());

    // With the listener not ready the overlay still opens, but no advert is requested. The first
    // half of the test differs: there the cool-down stops the overlay from opening at all.
    AdManager::state_.IsReady = false;
    PromoController::StartPromo(PromoType::FreeCoins);
    EXPECT_TRUE(Overlay().IsShownSelf());
    EXPECT_TRUE(game.services.adverts.shown.empty());
}

TEST_F(StoreAdverts, AnAdvertTheServiceCannotShowCountsAsFailed) {
    // The failure arrives during the press itself, so the overlay is already hidden again when
    // Press returns. Watch would not fit here, since it expects the overlay to be up and an advert
    // to answer.
    game.services.adverts.ready = false;
    Press("Free-Coins");
    EXPECT_FALSE(Overlay().IsShownSelf());
    EXPECT_TRUE(StoreController::IsStoreOpen());
    EXPECT_EQ(SaveDataController::Wallet(), 1000);
    EXPECT_TRUE(game.Logged("The ad did not finish due to an error."));
}

TEST_F(StoreAdverts, AnAdvertEndingAfterItsOverlayWasHiddenPaysNothing) {
    Press("Free-Coins");
    Overlay().Hide(); // the listener is unregistered
    // The service still has its advert running and accepts the answer, but nobody is listening for
    // the result, so the wallet keeps its 1000.
    ASSERT_TRUE(game.services.adverts.Answer(view::AdResult::Finished));
    EXPECT_EQ(SaveDataController::Wallet(), 1000);
}

TEST(PromoCountdown, TheLabelCountsDownAndFreesTheButtonWhenTheCoolDownRunsOut) {
    StoreGame game;
    view::Object& label = CountdownLabel(game, "Sweet-Incense", "SweetIncense");
    game.OpenStore();
    const view::Text& text = *label.Get<view::Text>();

    game.Frames(1);
    // "Watch" is the label's authored text. "Watch Ad" below is what the countdown writes when it
    // ends, so the two tell an untouched label from a finished one.
    EXPECT_EQ(text.text, "Watch"); // no cool-down: the label keeps its words

    const view::DateTime start = game.services.clock.Now();
    PromoController::PromoTimers().Add(std::make_shared<PromoTimer>(start, PromoType::SweetIncense));
    // Adding a timer to the list does not change the button; this call disables it.
    StoreController::UpdatePromos();
    ASSERT_FALSE(game.Pressable("Sweet-Incense"));
    struct Step {
        view::TimeSpan since;
        const char* label;
    };
    // Remaining time is cut down to whole seconds, not rounded. After 0.3 s of four hours,
    // 3:59:59.7 is left and shows as 03:59:59; after 61 minutes exactly 2:59:00 is left. Half a
    // second before the end the label already reads 00:00:00, yet the button must stay blocked.
    const Step steps[] = {
        {view::TimeSpan::FromSeconds(0.3), "03:59:59"},
        {view::TimeSpan::FromMinutes(61), "02:59:00"},
        {{view::TimeSpan::FromHours(4).ticks - view::TimeSpan::kTicksPerSecond / 2}, "00:00:00"},
    };
    for (const Step& s : steps) {
        game.services.clock.Set(start + s.since);
        game.Frames(1);
        EXPECT_EQ(text.text, s.label);
        EXPECT_FALSE(game.Pressable("Sweet-Incense"));
    }
    // Exactly four hours counts as over, so the bound belongs to the free side.
    game.services.clock.Set(start + view::TimeSpan::FromHours(4));
    game.Frames(1);
    EXPECT_EQ(text.text, "Watch Ad");
    EXPECT_TRUE(game.Pressable("Sweet-Incense"));
    EXPECT_FALSE(PromoTimerRules::HasPromoAlready(PromoType::SweetIncense));
    EXPECT_EQ(PromoTimerRules::GetRemainingTimeFormatted(PromoType::SweetIncense), "Watch Ad");
}

TEST(PromoCountdown, ACoolDownOverAtMidnightFreesItsButtonThenThoughHoursAreLeft) {
    StoreGame game;
    view::Object& label = CountdownLabel(game, "Exotic-Incense", "ExoticIncense");
    game.OpenStore();
    // Set before the timer is added, because the timer takes its start from the clock. Four hours
    // from 23:00 would run to 03:00, but the change of day comes first, so one hour is left.
    game.services.clock.Set(view::DateTime::FromCivil(2026, 1, 1, 23, 0, 0));
    PromoController::PromoTimers().Add(
        std::make_shared<PromoTimer>(game.services.clock.Now(), PromoType::ExoticIncense));
    StoreController::UpdatePromos();

    // The label counts down to midnight, when the button is really freed, not to the four hours.
    game.Frames(1);
    EXPECT_EQ(label.Get<view::Text>()->text, "01:00:00");
    game.services.clock.Set(view::DateTime::FromCivil(2026, 1, 1, 23, 59, 59));
    game.Frames(1);
    EXPECT_EQ(label.Get<view::Text>()->text, "00:00:01");
    EXPECT_FALSE(game.Pressable("Exotic-Incense"));

    // Midnight itself already frees the button; one second earlier it was still blocked.
    game.services.clock.Set(view::DateTime::FromCivil(2026, 1, 2, 0, 0, 0));
    game.Frames(1);
    EXPECT_EQ(label.Get<view::Text>()->text, "Watch Ad");
    EXPECT_TRUE(game.Pressable("Exotic-Incense"));
}

// A clock turned back to the small hours of the cool-down's own day: it still ends at midnight,
// and the label says so rather than the four hours' remainder.
TEST(PromoCountdown, AClockTurnedBackCountsDownToTheMidnightThatEndsIt) {
    StoreGame game;
    view::Object& label = CountdownLabel(game, "Exotic-Incense", "ExoticIncense");
    game.OpenStore();
    // The cool-down starts at 23:00 and the clock is then put to 00:30 of the same day. Midnight
    // is 23:30:00 away, whereas the four hours would end at 03:00 the next day and give 26:30:00.
    PromoController::PromoTimers().Add(std::make_shared<PromoTimer>(
        view::DateTime::FromCivil(2026, 1, 1, 23, 0, 0), PromoType::ExoticIncense));
    game.services.clock.Set(view::DateTime::FromCivil(2026, 1, 1, 0, 30, 0));
    StoreController::UpdatePromos();
    game.Frames(1);
    EXPECT_EQ(label.Get<view::Text>()->text, "23:30:00");
    EXPECT_FALSE(game.Pressable("Exotic-Incense"));
}

} // namespace
} // namespace ww::test
