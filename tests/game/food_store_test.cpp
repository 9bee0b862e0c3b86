// The destination shop: buying places the food (refunding the one it replaces), the goods of each
// destination, and the tabs.

#include "ui/scene_lookup.hpp"
#include "view/button.hpp"
#include "view/image.hpp"
#include "view/layer.hpp"
#include "visit_fixture.hpp"

namespace ww::testing {
namespace {

using view::TimeSpan;

constexpr const char* kTooPoorHeader = "Not enough coins!";

// The tests count on the fixture's starting state: 500 coins, the Japanese Forest as destination,
// the shop closed and Foods as the front tab. The prices behind the sums are Cucumber 0, Berries
// 100, Fish 250 and Steak 1200.
class FoodStoreTest : public VisitTest {
protected:
    void SetWallet(int coins) { SaveDataController::Wallet(coins); }
    // Shows the shop object directly, without going through the controller. Rows, layout and the
    // chosen tab stay as they were, which the test of the surviving tab relies on.
    void OpenShop() { FoodStoreController::state_.FoodStore->Show(); }
    // Hands out the live saved list by reference, so tests can both inspect it and plant records
    // in it.
    List<std::shared_ptr<FoodStatus>>& Placed() { return *Saved().FoodsPlaced; }
    // Hidden objects are found too: the Steak row is read while it is not on sale. An object with
    // this name must exist, because the first match is taken without a check.
    static view::Object& Row(const std::string& name) { return *view::FindAllByName(name).front(); }
};

TEST_F(FoodStoreTest, BuyingPlacesTheFoodChargesItAndClosesTheShop) {
    OpenShop();
    // Taken after the shop is opened, so a higher count later can be put down to the purchase.
    const int writes = services.files.writeCount;
    FoodStoreController::BuyFood(FoodRecord(FoodID::Berries));

    // 500 coins less 100 for the berries.
    EXPECT_EQ(SaveDataController::Wallet(), 400);
    ASSERT_EQ(Placed().Count(), 1);
    EXPECT_EQ(Placed()[0]->FoodIDEnum(), FoodID::Berries);
    EXPECT_EQ(Placed()[0]->DestinationIDEnum(), DestinationID::JapaneseForest);
    EXPECT_EQ(Placed()[0]->PlacementTime, Now());
    EXPECT_EQ(FoodController::state_.CurrentFood, &FoodRecord(FoodID::Berries));
    // The current status is the same object as the saved record, not a copy of it.
    EXPECT_EQ(FoodController::state_.CurrentFoodStatus, Placed()[0]);
    EXPECT_TRUE(PictureShown("Wild Berries"));
    EXPECT_FALSE(FoodStoreController::IsFoodStoreOpen());
    EXPECT_GT(services.files.writeCount, writes);
    // Exactly one notification is scheduled, due 30 minutes after the purchase.
    ASSERT_EQ(services.notifications.scheduled.size(), 1u);
    EXPECT_EQ(services.notifications.scheduled[0].fireTime, Now() + TimeSpan::FromMinutes(30));
}

TEST_F(FoodStoreTest, ReplacingAFoodRefundsItsPriceAndAppendsTheNewOne) {
    // The Namibian record is placed first, so it sits at index 0. A replacement that went by
    // position instead of by destination would remove the wrong food.
    PlaceFood(FoodID::Steak, TimeSpan::FromMinutes(5), DestinationID::NamibianSafari);
    PlaceFood(FoodID::Fish, TimeSpan::FromMinutes(5));
    const auto namibia = Placed()[0];

    FoodStoreController::BuyFood(FoodRecord(FoodID::Berries));

    // The berries cost 100 and the fish lying here gives back its 250, so 500 becomes 650.
    EXPECT_EQ(SaveDataController::Wallet(), 500 - 100 + 250);
    ASSERT_EQ(Placed().Count(), 2);
    EXPECT_EQ(Placed()[0], namibia) << "other destinations' foods are untouched";
    EXPECT_EQ(Placed()[0]->PlacementTime, Now() - TimeSpan::FromMinutes(5));
    // The new food goes to the end of the list and does not take over the old record's slot. With
    // one food per destination, the count stays at 2.
    EXPECT_EQ(Placed()[1]->FoodIDEnum(), FoodID::Berries);
    EXPECT_FALSE(PictureShown("Fish"));
    EXPECT_TRUE(PictureShown("Wild Berries"));
}

TEST_F(FoodStoreTest, BuyingTheSameFoodAgainCostsNothingAndRestartsItsTime) {
    PlaceFood(FoodID::Fish, TimeSpan::FromMinutes(40));
    FoodStoreController::BuyFood(FoodRecord(FoodID::Fish));
    // The price and the refund cancel out: 500 - 250 + 250 = 500. What changes is the placement
    // time, which moves from 40 minutes ago to now.
    EXPECT_EQ(SaveDataController::Wallet(), 500);
    ASSERT_EQ(Placed().Count(), 1);
    EXPECT_EQ(Placed()[0]->PlacementTime, Now());
}

TEST_F(FoodStoreTest, AFoodTheCatalogueNoLongerKnowsIsReplacedWithoutRefundOrLoss) {
    // A damaged or older save names a food that does not exist.
    Placed().Add(std::make_shared<FoodStatus>(Now(), "Pizza", "JapaneseForest"));
    // The record was added behind the controller's back, so the controller has to read the list
    // again. A name it cannot resolve leaves both the current food and its status null.
    FoodController::UpdateFoods();
    EXPECT_EQ(FoodController::state_.CurrentFood, nullptr);
    EXPECT_EQ(FoodController::state_.CurrentFoodStatus, nullptr);

    FoodStoreController::BuyFood(FoodRecord(FoodID::Berries));

    // An unknown food has no price to give back, so the wallet loses the full 100. The unknown
    // record still counts as lying here and is removed, which is why one record remains and not
    // two.
    EXPECT_EQ(SaveDataController::Wallet(), 400);
    ASSERT_EQ(Placed().Count(), 1);
    EXPECT_EQ(Placed()[0]->FoodIDEnum(), FoodID::Berries);
    EXPECT_NE(services.log.lines.back().find("Pizza"), std::string::npos);
}

struct AffordCase {
    const char* name;
    int wallet;
    bool fishLiesHere; // would refund 250
    bool bought;
    int walletAfter;
};

// GoogleTest finds this by argument-dependent lookup and prints the case's name on a failure
// instead of the raw bytes of the struct.
void PrintTo(const AffordCase& c, std::ostream* out) {
    *out << c.name;
}

class Affordability : public FoodStoreTest, public ::testing::WithParamInterface<AffordCase> {};

TEST_P(Affordability, NeedsTheFullPriceBeforeAnyRefund) {
    const AffordCase& c = GetParam();
    // The fish is placed before the wallet is set, so the case's amount is exactly what the
    // purchase sees.
    if (c.fishLiesHere) PlaceFood(FoodID::Fish, TimeSpan::FromMinutes(5));
    SetWallet(c.wallet);
    // The shop has to be open beforehand, or the check that a refusal leaves it open would mean
    // nothing.
    OpenShop();
    const int writes = services.files.writeCount;
    const int placedBefore = Placed().Count();

    FoodStoreController::BuyFood(FoodRecord(FoodID::Fish));

    EXPECT_EQ(SaveDataController::Wallet(), c.walletAfter);
    if (c.bought) {
        EXPECT_FALSE(NoticeUp());
        // One record in both successful cases: the new fish on empty ground, or the new fish in
        // place of the old one.
        EXPECT_EQ(Placed().Count(), 1);
        EXPECT_EQ(Placed()[0]->PlacementTime, Now());
    } else {
        ASSERT_TRUE(NoticeUp());
        EXPECT_EQ(TextAt("notification-header-text"), kTooPoorHeader);
        EXPECT_EQ(TextAt("notification-body-text"),
                  "You don't have enough critter coins to buy this item. Get "
                  "more coins by finding new animals or completing tasks!");
        // Compared with the earlier count because a fish may already lie here; the refusal must
        // not take it away.
        EXPECT_EQ(Placed().Count(), placedBefore);
        EXPECT_EQ(services.files.writeCount, writes) << "a refused purchase saves nothing";
        EXPECT_TRUE(FoodStoreController::IsFoodStoreOpen());
    }
}

// The price of 250 is compared with the wallet alone. 250 is enough and leaves 0, while 249 is
// refused. With a fish lying here, 250 - 250 + 250 leaves 250. A wallet of 200 is refused although
// the refund would raise it to 450, because the refund comes after the check.
INSTANTIATE_TEST_SUITE_P(Wallets, Affordability,
                         ::testing::Values(AffordCase{"ExactlyThePrice", 250, false, true, 0},
                                           AffordCase{"OneCoinShort", 249, false, false, 249},
                                           AffordCase{"ExactlyThePriceWithARefund", 250, true, true, 250},
                                           AffordCase{"ShortEvenThoughTheRefundWouldCoverIt", 200, true,
                                                      false, 200}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(FoodStoreTest, AFreeFoodIsBoughtWithAnEmptyWallet) {
    // The lower edge of the price check: 0 coins cover a price of 0, so no notice appears.
    SetWallet(0);
    FoodStoreController::BuyFood(FoodRecord(FoodID::Cucumber));
    EXPECT_EQ(SaveDataController::Wallet(), 0);
    EXPECT_EQ(Placed().Count(), 1);
    EXPECT_FALSE(NoticeUp());
}

TEST_F(FoodStoreTest, DuringTheTutorialTheFoodCountsAsPlacedAnHourAgo) {
    // The flag must be set before the purchase, since the placement time is decided while buying.
    TutorialController::state_.IsActive = true;
    FoodStoreController::BuyFood(FoodRecord(FoodID::Cucumber));
    ASSERT_EQ(Placed().Count(), 1);
    EXPECT_EQ(Placed()[0]->PlacementTime, Now() - TimeSpan::FromHours(1));
    // So the next check is a visit.
    AnimalController::CheckAnimalStatus();
    EXPECT_NE(AnimalController::state_.CurrentAnimal, nullptr);
}

TEST_F(FoodStoreTest, ARowsBuyButtonBuysItsFood) {
    // Goes through the button's own action, so the link from row to food is tested along with the
    // purchase.
    Row("Fish").Child("Buy-Button")->Get<view::Button>()->Click();
    ASSERT_EQ(Placed().Count(), 1);
    EXPECT_EQ(Placed()[0]->FoodIDEnum(), FoodID::Fish);

    // The same action called by its registered name. The fish left 250 coins, which covers the 100
    // for the berries; the fish is replaced, so the berries are again at index 0.
    engine.registry().Call("FoodStoreController.BuyFood", "Berries");
    EXPECT_EQ(Placed()[0]->FoodIDEnum(), FoodID::Berries);
    // A button naming no food buys nothing and says why in the log.
    engine.registry().Call("FoodStoreController.BuyFood", "Pizza");
    // The bad name is reported in the log and no exception reaches the caller. The berries bought
    // before stay in place.
    EXPECT_EQ(Placed()[0]->FoodIDEnum(), FoodID::Berries);
    EXPECT_NE(services.log.lines.back().find("Pizza"), std::string::npos);
}

TEST_F(FoodStoreTest, ShowsOnlyTheFoodsSoldHereCheapestFirstFromTheTop) {
    struct Expect {
        const char* row;
        bool shown;
        float top;
    };
    // Rows are authored 150 high but keep a 3.5:1 shape: 700 wide on this screen, so drawn 200 high.
    for (const Expect& e : {Expect{"Cucumber", true, 0}, Expect{"Berries", true, -200},
                            Expect{"Fish", true, -400}, Expect{"Steak", false, 0}}) {
        view::Object& row = Row(e.row);
        EXPECT_EQ(row.IsShownSelf(), e.shown) << e.row;
        if (e.shown) {
            // The row ends 10 units short of its parent's right edge.
            EXPECT_NEAR(row.offsetMax().x, -10, 1e-3) << e.row;
            EXPECT_NEAR(row.offsetMax().y, e.top, 1e-3) << e.row;
        }
    }
    EXPECT_FALSE(FoodStoreController::IsFoodStoreOpen());

    // Changing the saved destination does not refresh the shop by itself; UpdateFoodStore has to
    // run. Hidden rows take up no space, so Fish, third in the forest at -400, moves up to 0 here
    // and the dearer Steak follows at -200.
    Saved().LastDestinationIDEnum(DestinationID::NamibianSafari);
    FoodStoreController::UpdateFoodStore();
    EXPECT_FALSE(Row("Cucumber").IsShownSelf());
    EXPECT_FALSE(Row("Berries").IsShownSelf());
    EXPECT_TRUE(Row("Steak").IsShownSelf());
    EXPECT_NEAR(Row("Fish").offsetMax().y, 0, 1e-3);
    EXPECT_NEAR(Row("Steak").offsetMax().y, -200, 1e-3);
}

TEST_F(FoodStoreTest, TheDrawnRowsStandInOneColumnWithoutGaps) {
    OpenShop();
    engine.BuildDrawList();
    const view::Rect cucumber = Row("Cucumber").WorldRect(), berries = Row("Berries").WorldRect(),
                     fish = Row("Fish").WorldRect();
    EXPECT_NEAR(cucumber.height, 200, 1e-3);
    // World y grows upwards, so the bottom edge of one row must meet the top edge of the row below
    // it. A gap or an overlap would show as a difference here.
    EXPECT_NEAR(cucumber.yMin(), berries.yMax(), 1e-3);
    EXPECT_NEAR(berries.yMin(), fish.yMax(), 1e-3);
    EXPECT_NEAR(cucumber.yMax(), Row("Food").WorldRect().yMax(), 1e-3) << "the cheapest at the top";
}

TEST_F(FoodStoreTest, PriceLabelsShowFreeOrPlainDigits) {
    // A price of 0 is written as a word. Other prices are bare digits, without a thousands
    // separator, as 1200 shows.
    EXPECT_EQ(Row("Cucumber").Child("Buy-Button/Text")->Get<view::Text>()->text, "Free");
    EXPECT_EQ(Row("Berries").Child("Buy-Button/Text")->Get<view::Text>()->text, "100");
    EXPECT_EQ(Row("Steak").Child("Buy-Button/Text")->Get<view::Text>()->text, "1200");
}

TEST_F(FoodStoreTest, SetUpLaysTheShopOutOnTheSafeArea) {
    const float W = kSafeW, H = kSafeH;
    view::Object& popup = Row("Food-Store-Popup");
    EXPECT_EQ(popup.offsetMin(), (view::Vector2{0, 0}));
    // The popup spans the full safe width and the lower two thirds of the safe height.
    EXPECT_EQ(popup.offsetMax(), (view::Vector2{W, 2 * H / 3}));
    const char* panels[] = {"FoodStore-Foods", "FoodStore-Decorations", "FoodStore-Incense"};
    for (int i = 0; i < 3; ++i) {
        view::Object& panel = Row(panels[i]);
        // The three tab buttons split the width evenly: for i = 1 the button runs from W/3 to
        // 2W/3.
        EXPECT_EQ(panel.Child("Button")->offsetMin(), (view::Vector2{W * float(i) / 3, 0})) << panels[i];
        EXPECT_EQ(panel.Child("Button")->offsetMax(), (view::Vector2{W * float(i + 1) / 3, 0})) << panels[i];
        // The fixture's tab buttons take the top 12% of the 800-high popup.
        EXPECT_EQ(panel.Child("Container")->offsetMin(), (view::Vector2{0, 0})) << panels[i];
        // 12% of 800 is 96, so the container stops 96 below the top of the popup and leaves the
        // buttons uncovered.
        EXPECT_NEAR(panel.Child("Container")->offsetMax().y, -96, 1e-3) << panels[i];
    }
    // 720 / 6.50433 is about 110.7, and with the margin of 10 the list starts about 120.7 below
    // the top of its container.
    EXPECT_NEAR(Row("FoodStore-Foods").Child("Container/Food")->offsetMax().y, -720 / 6.50433 - 10, 1e-3);
    // Text between the 120-wide image and the 200-wide buy button that hangs from the right.
    view::Object& text = *Row("Fish").Child("Text");
    // A margin of 10 on both sides: 120 + 10 = 130 from the left, and 200 + 10 = 210 from the
    // right, negative because it is measured from the right edge.
    EXPECT_EQ(text.offsetMin(), (view::Vector2{130, 0}));
    EXPECT_EQ(text.offsetMax(), (view::Vector2{-210, 120}));
}

TEST_F(FoodStoreTest, ARowsLabelIsMeasuredOnTheRowAsDrawn) {
    // A picture that stretches with its row: the label must take the picture's drawn height (the
    // row keeps its shape, 200 high), not the 150 the row was authored with.
    view::Object& image = *Row("Fish").Child("Image");
    // Vertical anchors of 0 and 1 with zero offsets tie the picture's height to its row, while the
    // width stays fixed at 120.
    image.SetAnchorMin({0, 0});
    image.SetAnchorMax({0, 1});
    image.SetOffsetMin({0, 0});
    image.SetOffsetMax({120, 0});
    // The layout is worked out during this call, so it has to run again after the picture's
    // anchors have changed.
    FoodStoreController::InitFoodStore();
    EXPECT_NEAR(Row("Fish").Child("Text")->offsetMax().y, 200, 1e-3);
}

struct TabState {
    int foods, decorations, incense;
};

// Gathers the drawing order of the three panels. The tab in front is the one with the highest
// order.
TabState Orders() {
    return {FoodStoreController::state_.FoodStoreFoodsPanel->order,
            FoodStoreController::state_.FoodStoreDecorationsPanel->order,
            FoodStoreController::state_.FoodStoreIncensePanel->order};
}

TEST_F(FoodStoreTest, TheTabInFrontHasOrder503AndAWhiteButton) {
    const view::Color white{1, 1, 1, 1}, grey{217 / 255.0f, 217 / 255.0f, 217 / 255.0f, 1};
    // Foods is in front at the start, so Decorations is clicked first to force a real change.
    // Foods comes last, to check that a tab can also be brought back.
    Row("FoodStore-Decorations").Child("Button")->Get<view::Button>()->Click();
    EXPECT_TRUE(FoodStoreController::IsFoodStoreOnDecorations());
    auto o = Orders();
    // The chosen panel gets 503 and the other two drop to 502, so the previously chosen tab has to
    // be lowered when another is raised.
    EXPECT_EQ((std::array{o.foods, o.decorations, o.incense}), (std::array{502, 503, 502}));
    EXPECT_EQ(FoodStoreController::state_.FoodStoreFoodsButtonColor->color, grey);
    EXPECT_EQ(FoodStoreController::state_.FoodStoreDecorationsButtonColor->color, white);
    EXPECT_EQ(FoodStoreController::state_.FoodStoreIncenseButtonColor->color, grey);

    Row("FoodStore-Incense").Child("Button")->Get<view::Button>()->Click();
    o = Orders();
    EXPECT_EQ((std::array{o.foods, o.decorations, o.incense}), (std::array{502, 502, 503}));
    EXPECT_EQ(FoodStoreController::state_.FoodStoreIncenseButtonColor->color, white);

    Row("FoodStore-Foods").Child("Button")->Get<view::Button>()->Click();
    EXPECT_TRUE(FoodStoreController::IsFoodStoreOnFoods());
    EXPECT_EQ(FoodStoreController::state_.FoodStoreFoodsButtonColor->color, white);
    EXPECT_EQ(FoodStoreController::state_.FoodStoreDecorationsButtonColor->color, grey);
}

TEST_F(FoodStoreTest, SwipesMoveOneTabWithoutWrappingAndOnlyWhileOpen) {
    using F = FoodStoreController;
    ASSERT_TRUE(F::IsFoodStoreOnFoods()) << "the fixture puts Foods in front";
    // The shop has not been opened yet, so the swipe must be ignored.
    F::SwitchFoodStoreTabRight();
    EXPECT_TRUE(F::IsFoodStoreOnFoods()) << "closed";

    OpenShop();
    // Foods is the leftmost tab, so a swipe to the left stays there and does not wrap round to
    // Incense.
    F::SwitchFoodStoreTabLeft();
    EXPECT_TRUE(F::IsFoodStoreOnFoods());
    F::SwitchFoodStoreTabRight();
    EXPECT_TRUE(F::IsFoodStoreOnDecorations());
    F::SwitchFoodStoreTabRight();
    EXPECT_TRUE(F::IsFoodStoreOnIncenses());
    // The same rule at the other end: Incense is the last tab, and a further swipe to the right
    // keeps it in front.
    F::SwitchFoodStoreTabRight();
    EXPECT_TRUE(F::IsFoodStoreOnIncenses());
    F::SwitchFoodStoreTabLeft();
    EXPECT_TRUE(F::IsFoodStoreOnDecorations());
    F::SwitchFoodStoreTabLeft();
    EXPECT_TRUE(F::IsFoodStoreOnFoods());

    // The tab survives closing and reopening.
    F::SwitchFoodStoreToIncenses();
    F::CloseFoodStore();
    EXPECT_FALSE(F::IsFoodStoreOpen());
    // Opening shows the shop object and nothing more, so the tab seen next is the one left over
    // from before closing.
    OpenShop();
    EXPECT_TRUE(F::IsFoodStoreOnIncenses());
}

TEST_F(FoodStoreTest, AShopWithoutARowForAFoodSoldHereIsRefusedByName) {
    auto& rows = FoodStoreController::state_.FoodItems;
    // This drops the pointer from the controller's list; the row object itself stays in the scene.
    // The update must therefore notice the gap in its own list, and Fish is sold here, so the row
    // is needed.
    std::erase_if(rows, [](const view::Object* row) { return row->Name() == "Fish"; });
    try {
        FoodStoreController::UpdateFoodStore();
        FAIL() << "a missing row went unnoticed";
    } catch (const MissingObjectError& e) {
        EXPECT_NE(std::string(e.what()).find("\"Fish\""), std::string::npos) << e.what();
    }
    // The shop was closed before the update, and the exception must not leave it open.
    EXPECT_FALSE(FoodStoreController::IsFoodStoreOpen());
}

TEST_F(FoodStoreTest, AShopScreenWithoutItsFrameIsRefusedByPath) {
    // Renaming breaks the lookup of the popup while everything inside it stays in place, so the
    // error has to be about the popup.
    view::FindAllByName("Food-Store-Popup").front()->SetName("Popup");
    try {
        // The lookup takes place during the initialisation, so the error appears here and not at
        // the first opening.
        FoodStoreController::InitFoodStore();
        FAIL() << "a missing popup went unnoticed";
    } catch (const MissingObjectError& e) {
        EXPECT_NE(std::string(e.what()).find("Food-Store-Popup"), std::string::npos) << e.what();
    }
}

} // namespace
} // namespace ww::testing
