// The visit check: the window a food must have lain in, what a visit pays and records, expiry,
// and the instant-animal promotion.

#include "visit_fixture.hpp"

#include <algorithm>
#include <limits>

namespace ww::testing {
namespace {

using view::TimeSpan;

// The wallet before a visit pays. The expected sums build on it: 500 + 400 = 900 after a first
// visit, and 900 + 200 = 1100 after a repeat.
constexpr int kStartWallet = 500;
constexpr const char* kGoneBody = "You waited too long, and the animal went away... Maybe next time!";

TimeSpan Minutes(int64_t m) {
    return TimeSpan::FromMinutes(m);
}
TimeSpan Hours(int64_t h) {
    return TimeSpan::FromHours(h);
}
// Adds in ticks, so a case can sit a single tick past a limit, as in Minutes(15) + TimeSpan{1}.
TimeSpan operator+(TimeSpan a, TimeSpan b) {
    return {a.ticks + b.ticks};
}

// Stays leaves the food and the wallet alone, Visit uses up the food and pays, and WentAway
// removes the food with a notice and no pay.
enum class Outcome { Stays, Visit, WentAway };

// The age is how long before the check the food was placed; a negative one puts the placement in
// the future. The name becomes the suffix of the test's name, so it must be unique and hold only
// letters, digits and underscores.
struct WindowCase {
    const char* name;
    TimeSpan age;
    Outcome outcome;
};
// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// WindowCase. Without it a failing case would be printed as raw bytes.
void PrintTo(const WindowCase& c, std::ostream* out) {
    *out << c.name;
}

class VisitWindow : public VisitTest, public ::testing::WithParamInterface<WindowCase> {};

TEST_P(VisitWindow, JudgesTheFoodByItsAge) {
    const WindowCase& c = GetParam();
    // Cucumber brings only Tanuki while the shrine is not placed.
    PlaceFood(FoodID::Cucumber, c.age);
    // The result is dropped on purpose: it clears out anything announced while the food was
    // placed, so that the list taken after the check holds the check's own words.
    view::Current().TakeAnnouncements();
    AnimalController::CheckAnimalStatus();
    // What a screen reader is told of the outcome.
    const std::vector<std::string> said = view::Current().TakeAnnouncements();

    const bool foodStays = Saved().FoodsPlaced->Count() == 1;
    switch (c.outcome) {
    case Outcome::Stays:
        EXPECT_TRUE(foodStays);
        // Compares addresses: the current food points at the shared record itself, not at an equal
        // copy.
        EXPECT_EQ(FoodController::state_.CurrentFood, &FoodRecord(FoodID::Cucumber));
        EXPECT_EQ(SaveDataController::Wallet(), kStartWallet);
        EXPECT_EQ(AnimalController::state_.CurrentAnimal, nullptr);
        EXPECT_FALSE(NoticeUp());
        EXPECT_TRUE(said.empty());
        break;
    case Outcome::Visit:
        EXPECT_FALSE(foodStays);
        // An ASSERT, because the next line reads through the pointer and a null would crash the
        // run instead of failing this case.
        ASSERT_NE(AnimalController::state_.CurrentAnimal, nullptr);
        EXPECT_EQ(AnimalController::state_.CurrentAnimal->ID(), AnimalID::Tanuki);
        EXPECT_EQ(SaveDataController::Wallet(), kStartWallet + 400);
        EXPECT_FALSE(NoticeUp());
        EXPECT_EQ(said, std::vector<std::string>{"A Tanuki visited! +400 coins"});
        break;
    case Outcome::WentAway:
        EXPECT_FALSE(foodStays);
        EXPECT_EQ(FoodController::state_.CurrentFood, nullptr);
        EXPECT_EQ(FoodController::state_.CurrentFoodStatus, nullptr);
        EXPECT_EQ(SaveDataController::Wallet(), kStartWallet);
        ASSERT_TRUE(NoticeUp());
        EXPECT_EQ(TextAt("notification-header-text"), "Oh no!");
        EXPECT_EQ(TextAt("notification-body-text"), kGoneBody);
        EXPECT_EQ(TextAt("notification-ok-button-text"), "Okay...");
        // The spoken text is the notice's header and body joined by one space, so a change to
        // either wording has to be made here too.
        EXPECT_EQ(said, std::vector<std::string>{std::string("Oh no! ") + kGoneBody});
        break;
    }
}

// Both ends of the window are shut out: a visit needs an age above 15 minutes and below 3 hours.
// Exactly 15 minutes stays and one tick more visits; one tick short of 3 hours visits and exactly
// 3 hours is too late. A food from the future has an age of -2 hours, which is under 15 minutes,
// so it stays.
INSTANTIATE_TEST_SUITE_P(
    Ages, VisitWindow,
    ::testing::Values(WindowCase{"JustPlaced", TimeSpan{0}, Outcome::Stays},
                      WindowCase{"Exactly15Minutes", Minutes(15), Outcome::Stays},
                      WindowCase{"15MinutesAndOneTick", Minutes(15) + TimeSpan{1}, Outcome::Visit},
                      WindowCase{"TwoHours59", Hours(2) + Minutes(59), Outcome::Visit},
                      WindowCase{"OneTickShortOf3Hours", TimeSpan{Hours(3).ticks - 1}, Outcome::Visit},
                      WindowCase{"Exactly3Hours", Hours(3), Outcome::WentAway},
                      WindowCase{"ADayLater", Hours(24), Outcome::WentAway},
                      WindowCase{"PlacedInTheFuture", TimeSpan{-Hours(2).ticks}, Outcome::Stays}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(VisitTest, AnExpiredFoodTakesTheLastVisitorOffTheScreen) {
    PlaceFood(FoodID::Cucumber, Minutes(30));
    AnimalController::CheckAnimalStatus();
    ASSERT_NE(AnimalController::state_.CurrentAnimal, nullptr);
    EXPECT_TRUE(PictureShown("Tanuki"));

    // The first check used up the earlier food but left its visitor on screen. This one is already
    // at the 3-hour limit, so the check must clear both the state and the picture.
    PlaceFood(FoodID::Cucumber, Hours(3));
    AnimalController::CheckAnimalStatus();
    EXPECT_EQ(AnimalController::state_.CurrentAnimal, nullptr);
    EXPECT_FALSE(PictureShown("Tanuki"));
}

TEST_F(VisitTest, AFirstVisitPays400AndRecordsTheAnimalARepeatPays200AndLearnsTheFood) {
    PlaceFood(FoodID::Cucumber, Minutes(20));
    AnimalController::CheckAnimalStatus();
    EXPECT_EQ(SaveDataController::Wallet(), kStartWallet + 400);
    EXPECT_TRUE(AnimalController::state_.IsNew);
    ASSERT_EQ(Saved().AnimalKnowledges->Count(), 1);
    // Refers to the one entry for the whole test, so the later checks also prove that repeat
    // visits update it in place instead of adding another.
    const auto& tanuki = (*Saved().AnimalKnowledges)[0];
    EXPECT_EQ(tanuki->AnimalIDEnum(), AnimalID::Tanuki);
    EXPECT_EQ(tanuki->TimesEncountered, 1);
    EXPECT_EQ(tanuki->KnownFoodIDEnums(), std::vector<FoodID>{FoodID::Cucumber});

    PlaceFood(FoodID::Fish, Minutes(20));
    AnimalController::CheckAnimalStatus();
    // 500 + 400 for the first visit + 200 for the repeat = 1100.
    EXPECT_EQ(SaveDataController::Wallet(), kStartWallet + 600);
    EXPECT_FALSE(AnimalController::state_.IsNew);
    ASSERT_EQ(Saved().AnimalKnowledges->Count(), 1);
    EXPECT_EQ(tanuki->TimesEncountered, 2);
    EXPECT_EQ(tanuki->KnownFoodIDEnums(), (std::vector<FoodID>{FoodID::Cucumber, FoodID::Fish}));

    // The same food again adds no second entry.
    PlaceFood(FoodID::Fish, Minutes(20));
    AnimalController::CheckAnimalStatus();
    EXPECT_EQ(tanuki->TimesEncountered, 3);
    EXPECT_EQ(tanuki->KnownFoodIDEnums().size(), 2u);
}

TEST_F(VisitTest, AVisitToASaveAtTheLimitWrapsTheWalletAndTheEncounterCount) {
    // A save edited to the limit: the sums wrap as 32-bit integers instead of overflowing.
    constexpr int32_t kMax = std::numeric_limits<int32_t>::max();
    constexpr int32_t kMin = std::numeric_limits<int32_t>::min();
    Saved()._wallet = kMax;
    // With the Tanuki already known, the visit counts as a repeat and pays 200, not 400, and its
    // encounter count starts at the limit.
    Saved().AnimalKnowledges->Add(
        std::make_shared<AnimalKnowledge>(AnimalID::Tanuki, std::vector<FoodID>{FoodID::Cucumber}, kMax));
    PlaceFood(FoodID::Cucumber, Minutes(20));
    AnimalController::CheckAnimalStatus();
    ASSERT_NE(AnimalController::state_.CurrentAnimal, nullptr);
    EXPECT_FALSE(AnimalController::state_.IsNew);
    // The first coin past the maximum wraps to the minimum and the other 199 count up from there,
    // which gives kMin + 199. The encounter count goes up by just one, so it lands on kMin itself.
    EXPECT_EQ(SaveDataController::Wallet(), kMin + 199);
    EXPECT_EQ((*Saved().AnimalKnowledges)[0]->TimesEncountered, kMin);
}

TEST_F(VisitTest, AVisitIsSavedWithTheFoodGone) {
    PlaceFood(FoodID::Cucumber, Minutes(20));
    AnimalController::CheckAnimalStatus();
    // What a restart would read back.
    SaveDataController::state_.SaveData = nullptr;
    // The save in memory has been dropped, so the values below can come only from what the check
    // stored.
    SaveDataController::Load();
    EXPECT_EQ(SaveDataController::Wallet(), kStartWallet + 400);
    EXPECT_EQ(Saved().FoodsPlaced->Count(), 0);
    EXPECT_EQ(Saved().AnimalKnowledges->Count(), 1);
}

class NewAnimalAlert : public VisitTest, public ::testing::WithParamInterface<bool> {
protected:
    void SetUp() override {
        VisitTest::SetUp();
        ScrapbookController::state_.PhotographTemplates = {std::make_shared<view::Object>("Photo-Tanuki")};
    }
};

TEST_P(NewAnimalAlert, ShowsForAFirstVisitOnlyOutsideTheTutorial) {
    const bool tutorial = GetParam();
    TutorialController::state_.IsActive = tutorial;
    PlaceFood(FoodID::Cucumber, Minutes(20));
    AnimalController::CheckAnimalStatus();
    // The parameter is true while the tutorial runs, so the alert is expected exactly when it is
    // false.
    EXPECT_EQ(ShownSelf("New-Photo-Alert"), !tutorial);
    // The tutorial changes nothing else about the visit.
    EXPECT_EQ(SaveDataController::Wallet(), kStartWallet + 400);

    // Hidden by hand, since an alert left over from the first visit would look like one raised by
    // the repeat.
    NotificationController::state_.NewPhotoAlert->Hide();
    PlaceFood(FoodID::Fish, Minutes(20));
    AnimalController::CheckAnimalStatus();
    EXPECT_FALSE(ShownSelf("New-Photo-Alert")) << "a repeat visit shows no alert";
}

INSTANTIATE_TEST_SUITE_P(TutorialActive, NewAnimalAlert, ::testing::Bool());

TEST_F(VisitTest, AVisitSchedulesTheSystemNotificationsAgain) {
    PlaceFood(FoodID::Cucumber, Minutes(20));
    // Read after the food is placed, so that only cancelling done by the check itself is counted.
    const int cancelled = services.notifications.cancelCount;
    AnimalController::CheckAnimalStatus();
    EXPECT_EQ(services.notifications.cancelCount, cancelled + 1);
    EXPECT_TRUE(services.notifications.scheduled.empty()) << "no food is left to announce";
}

TEST_F(VisitTest, WithNoCandidateTheVisitPaysNothingRecordsNothingAndKeepsTheFood) {
    // Kappa comes for Cucumber only while the shrine is placed; without Tanuki nobody can come.
    std::erase_if(Animal::ListOfAnimals, [](const Animal& a) { return a.ID() == AnimalID::Tanuki; });
    // Thirty minutes is well inside the window, so the lack of a candidate is the only thing that
    // can hold the visit back.
    PlaceFood(FoodID::Cucumber, Minutes(30));
    const size_t logLines = services.log.lines.size();

    AnimalController::CheckAnimalStatus();

    EXPECT_EQ(SaveDataController::Wallet(), kStartWallet);
    EXPECT_EQ(Saved().AnimalKnowledges->Count(), 0);
    EXPECT_EQ(Saved().FoodsPlaced->Count(), 1);
    EXPECT_EQ(FoodController::state_.CurrentFood, &FoodRecord(FoodID::Cucumber));
    EXPECT_EQ(AnimalController::state_.CurrentAnimal, nullptr);
    EXPECT_TRUE(PictureShown("Cucumber")) << "the check still redraws";
    // Proves that the check logged something new, and guards the call to back() below, which needs
    // a line to return.
    ASSERT_GT(services.log.lines.size(), logLines);
    EXPECT_NE(services.log.lines.back().find("Cucumber"), std::string::npos) << services.log.lines.back();
}

TEST_F(VisitTest, AFoodNoLongerSoldHereIsRemovedWithoutNoticeOrRefund) {
    // Steak is sold only in Namibia: a record of it here is stale.
    PlaceFood(FoodID::Steak, Minutes(30));
    ASSERT_EQ(FoodController::state_.CurrentFood, &FoodRecord(FoodID::Steak));
    // A second food at another destination shows that the clean-up is limited to the current one:
    // of the two records, this is the one that must remain.
    PlaceFood(FoodID::Fish, Minutes(30), DestinationID::NamibianSafari);

    AnimalController::CheckAnimalStatus();

    EXPECT_EQ(FoodController::state_.CurrentFood, nullptr);
    ASSERT_EQ(Saved().FoodsPlaced->Count(), 1);
    EXPECT_EQ((*Saved().FoodsPlaced)[0]->DestinationIDEnum(), DestinationID::NamibianSafari);
    EXPECT_EQ(SaveDataController::Wallet(), kStartWallet);
    EXPECT_EQ(AnimalController::state_.CurrentAnimal, nullptr);
    EXPECT_FALSE(NoticeUp());
}

TEST_F(VisitTest, WithoutFoodTheCheckOnlyRedraws) {
    // The visitor and the berries picture are set by hand with no food behind them. The redraw
    // must keep the first, which matches the state, and hide the second, which does not. Five
    // hours is past the expiry limit, yet with no food there is nothing to expire and so no
    // notice.
    AnimalController::state_.CurrentAnimal = Animal::GetAnimalByID(AnimalID::Kitsune);
    view::FindAllByName("Wild Berries").front()->Show();
    services.clock.Advance(Hours(5));

    AnimalController::CheckAnimalStatus();

    EXPECT_FALSE(PictureShown("Wild Berries"));
    EXPECT_TRUE(PictureShown("Kitsune"));
    EXPECT_EQ(SaveDataController::Wallet(), kStartWallet);
    EXPECT_FALSE(NoticeUp());
}

TEST_F(VisitTest, AfterAVisitTheFoodPictureIsHiddenAndTheVisitorShown) {
    PlaceFood(FoodID::Berries, Minutes(1));
    EXPECT_TRUE(PictureShown("Wild Berries"));
    // The food was 1 minute old, too fresh for a visit; 20 more make it 21, inside the window.
    services.clock.Advance(Minutes(20));
    AnimalController::CheckAnimalStatus();

    EXPECT_FALSE(PictureShown("Wild Berries"));
    // The visitor's name is read from the state, not fixed, so the loop holds for whichever animal
    // came: its picture is shown and the others are hidden.
    const std::string visitor = ToString(AnimalController::state_.CurrentAnimal->ID());
    for (const char* name : {"SikaDeer", "Kitsune", "Tanuki", "Kappa", "Narwhal", "Dolphin", "New-Animal"})
        EXPECT_EQ(PictureShown(name), name == visitor) << name;
}

TEST_F(VisitTest, TheInstantAnimalPromotionTurnsAFreshFoodIntoAVisit) {
    PlaceFood(FoodID::Cucumber, TimeSpan{0});
    // At age zero an ordinary check would leave the food lying. The promotion brings the visit by
    // itself, with no separate call to CheckAnimalStatus.
    FoodController::MakeAppearanceInstant();
    ASSERT_NE(AnimalController::state_.CurrentAnimal, nullptr);
    EXPECT_EQ(AnimalController::state_.CurrentAnimal->ID(), AnimalID::Tanuki);
    EXPECT_EQ(SaveDataController::Wallet(), kStartWallet + 400);
    EXPECT_EQ(Saved().FoodsPlaced->Count(), 0);
}

TEST_F(VisitTest, TheInstantAnimalPromotionWithoutFoodChangesNothing) {
    // The only food lies at another destination, so there is none here for the promotion to act
    // on.
    PlaceFood(FoodID::Fish, TimeSpan{0}, DestinationID::NamibianSafari);
    const auto placedThere = (*Saved().FoodsPlaced)[0]->PlacementTime;
    // Taken after the placement, so the comparison at the end shows that the promotion wrote no
    // file at all.
    const int writes = services.files.writeCount;

    FoodController::MakeAppearanceInstant();

    EXPECT_EQ(SaveDataController::Wallet(), kStartWallet);
    EXPECT_EQ(AnimalController::state_.CurrentAnimal, nullptr);
    EXPECT_EQ((*Saved().FoodsPlaced)[0]->PlacementTime, placedThere);
    EXPECT_EQ(services.files.writeCount, writes);
}

} // namespace
} // namespace ww::testing
