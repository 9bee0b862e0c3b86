// Coin packs: the five products, a coin button's purchase from press to delivery, and the ways a
// purchase does not happen.
#include "game/store_fixture.hpp"
#include "notices/notification_controller.hpp"
#include "store/purchase_controller.hpp"
#include "view/audio_source.hpp"

namespace ww::test {
namespace {

// Follows a coin purchase through the fake store: a press requests a product and shows the waiting
// indicator, then the test delivers the product or makes it fail. Coins are added on delivery, not
// on the press. The wallet starts at 1000.
class StorePurchases : public ::testing::Test {
protected:
    StoreGame game;
    // Not owned: the object belongs to the main scene and lives as long as the game does.
    view::Object* waiting = nullptr;
    void SetUp() override {
        // Must exist before the next line, because starting the purchase controller hides it.
        waiting = &game.engine.Scenes().front()->AddRoot("Waiting-For-Purchase");
        game.AddStarted("Purchases", "PurchaseController");
        game.OpenStore();
    }
    int Kachings() const { return game.Get("Kaching").Get<view::AudioSource>()->playCount(); }
    // A coin button's authored press.
    void PressCoins(const std::string& amount) {
        // Calls the handler by its registered name with the amount as text, as a button set up in
        // the scene does. This also lets a test pass text that is no valid amount.
        game.engine.registry().Call("PurchaseController.BuyCoins", amount);
    }
};

TEST_F(StorePurchases, StartingHidesTheIndicatorAndRegistersTheFivePacksInOrder) {
    EXPECT_FALSE(waiting->IsShownSelf());
    EXPECT_TRUE(PurchaseController::IsInitialized());
    EXPECT_EQ(game.services.purchases.products,
              (std::vector<std::string>{
                  "com.quillmere.wildwend.5000_crittercoins", "com.quillmere.wildwend.20000_crittercoins",
                  "com.quillmere.wildwend.40000_crittercoins", "com.quillmere.wildwend.75000_crittercoins",
                  "com.quillmere.wildwend.150000_crittercoins"}));
}

TEST_F(StorePurchases, EachPackBuysItsProductAndItsDeliveryAddsItsCoinsAndClosesTheStore) {
    int32_t wallet = SaveDataController::Wallet();
    int kachings = Kachings();
    // Runs over the controller's own table, so each pack's identifier and coin amount are checked
    // as a pair, and a pack added there is covered here as well.
    for (const auto& product : PurchaseController::kProducts) {
        SCOPED_TRACE(product.coins);
        // The previous delivery closed the store.
        game.OpenStore();
        PressCoins(std::to_string(product.coins));
        EXPECT_EQ(game.services.purchases.PendingProduct(), product.id);
        EXPECT_TRUE(waiting->IsShownSelf());
        EXPECT_EQ(SaveDataController::Wallet(), wallet); // nothing until the store delivers

        ASSERT_TRUE(game.services.purchases.Deliver());
        // A running total: a pack of 5000 takes 1000 to 6000, and the next pack is added to that.
        wallet += product.coins;
        EXPECT_EQ(SaveDataController::Wallet(), wallet);
        // The expected count goes up by one in each round, so a delivery that played the sound
        // twice or not at all would fail.
        EXPECT_EQ(Kachings(), ++kachings);
        EXPECT_FALSE(waiting->IsShownSelf());
        EXPECT_FALSE(StoreController::IsStoreOpen());
    }
    EXPECT_TRUE(game.Logged("Purchase complete!"));
}

TEST_F(StorePurchases, AWrongAmountOnlyWritesTheDebugLine) {
    // A number that is no pack, a negative one, and one with a separator. "5,000" must be neither
    // read as 5 nor accepted as 5000, and the log repeats the text exactly as it was passed.
    for (const char* amount : {"1000", "-5000", "5,000"}) {
        PressCoins(amount);
        EXPECT_TRUE(game.Logged(std::string("You tried to buy the wrong amount of coins... ") + amount +
                                " is not valid."));
    }
    EXPECT_TRUE(game.services.purchases.bought.empty());
    EXPECT_FALSE(waiting->IsShownSelf());
}

TEST_F(StorePurchases, BeforeTheStoreIsReadyAPressStartsItsSetUpAndHidesTheIndicatorAtOnce) {
    game.services.purchases.initialized = false;
    // Emptied so that the five products found at the end can only come from the set-up which the
    // press starts.
    game.services.purchases.products.clear();
    PressCoins("5000");
    EXPECT_TRUE(game.Logged("Failure to buy product: store was not initialized."));
    EXPECT_TRUE(game.services.purchases.bought.empty());
    EXPECT_FALSE(waiting->IsShownSelf());
    EXPECT_EQ(game.services.purchases.products.size(), 5u); // set up again
}

TEST_F(StorePurchases, AFailedPurchaseAddsNothingAndLeavesTheStoreOpen) {
    PressCoins("20000");
    // The purchase is pending at this point, so the indicator is up and the failure has to take it
    // down. A player who cancelled gets no notice, unlike one whose product is not recognised.
    ASSERT_TRUE(game.services.purchases.Fail(view::PurchaseFailure::UserCancelled));
    EXPECT_EQ(SaveDataController::Wallet(), 1000);
    EXPECT_FALSE(waiting->IsShownSelf());
    EXPECT_TRUE(StoreController::IsStoreOpen());
    EXPECT_FALSE(NotificationController::IsNotificationUp());
}

TEST_F(StorePurchases, AnUnknownDeliveredProductTellsThePlayerAndIsStillComplete) {
    // Handed straight to the controller with no purchase pending. The identifier looks like a real
    // pack's but is not in the table, so no coins are added, yet the result is still Complete.
    EXPECT_EQ(PurchaseController::ProcessPurchase("com.quillmere.wildwend.1_crittercoin"),
              PurchaseController::ProcessingResult::Complete);
    EXPECT_EQ(SaveDataController::Wallet(), 1000);
    EXPECT_TRUE(NotificationController::IsNotificationUp());
    EXPECT_EQ(NotificationController::state_.notiHeaderText->text, "Oh no!");
    EXPECT_TRUE(game.Logged(
        "Process FAILED :( Couldn't recognize this product: com.quillmere.wildwend.1_crittercoin"));
    EXPECT_TRUE(StoreController::IsStoreOpen());
}

TEST_F(StorePurchases, RestoringIsRefusedWithThePlatformsName) {
    PurchaseController::RestorePurchases();
    // Stops the test before back() is called on an empty list.
    ASSERT_FALSE(game.services.log.lines.empty());
    // Searching backwards from position 0 can match just at the start, so this tests for a prefix.
    // The platform's name that follows is left open, and the test does not depend on where it
    // runs.
    EXPECT_EQ(game.services.log.lines.back().rfind(
                  "Failure to restore product: Not supported on this platform, of which is ", 0),
              0u);
    EXPECT_TRUE(game.services.purchases.bought.empty());
}

} // namespace
} // namespace ww::test
