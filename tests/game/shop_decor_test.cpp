// The shop's Decorations and Incense tabs in the whole game: the destination's one decoration,
// bought once, then hidden and placed again; the incense buttons following what burns here.

#include "incense_booted_game.hpp"
#include "save/save_data_controller.hpp"
#include "shop/food_store_controller.hpp"
#include "tutorial/tutorial_controller.hpp"
#include "ui/scene_lookup.hpp"
#include "view/text.hpp"
#include "visits/destination_controller.hpp"
#include "visits/incense_controller.hpp"

namespace ww::testing {
namespace {

// Paths below are relative names that Get, Click and ShownSelf resolve in the scene. A
// decoration's row is named after the decoration, and its button and price label sit under that
// row.
constexpr const char* kShrineButton = "ShintoShrine/Buy-Button";
// Matches the "2000" the row's label shows. The tests state their wallets relative to this price,
// so they land exactly on it, one coin below it or a known sum above it.
constexpr int kShrinePrice = 2000;
// Ends in a slash because entry names such as "SweetIncense" are appended straight to it.
constexpr const char* kIncenses = "FoodStore-Incense/Container/Incenses/";

// Drives the shop through the scene's own buttons and then checks three places that must agree:
// the controller's live record, the labels and backgrounds on screen, and the save file. Helpers
// look objects up afresh on each call, so they still work after a restart or a journey.
class ShopDecorations : public PlayingGameTest {
protected:
    void OpenShop() { FoodStoreController::state_.FoodStore->Show(); }
    std::string Label(const std::string& row) {
        return Get(row + "/Buy-Button/Text").Get<view::Text>()->text;
    }
    // The controller's record for the current destination, whichever that is; it is the shrine's
    // while the game stands in the Japanese forest. Don't call it where the destination has no
    // decoration, because the pointer is then null.
    const DecorationStatus& Shrine() { return *DestinationController::state_.DecorationStatus; }
    // What the save file holds, read back as the next start reads it.
    const DecorationStatus& SavedShrine() {
        // Replaces the live save data with what the file holds. Anything set in memory but not
        // saved is lost, and the controller's record no longer belongs to the loaded data. Tests
        // therefore call this after their checks on the wallet and on Shrine(), or restart
        // afterwards.
        SaveDataController::Load();
        for (const auto& status : *SaveDataController::state_.SaveData->DecorationsPlaced)
            if (status->DecorationIDEnum() == DecorationID::ShintoShrine) return *status;
        // Throwing makes a missing record fail the test by itself instead of passing for a shrine
        // that was not bought.
        throw std::runtime_error("no saved shrine");
    }
    std::string Header() { return Get("notification-header-text").Get<view::Text>()->text; }
};

TEST_F(ShopDecorations, OnlyThisDestinationsDecorationIsOfferedAtItsPrice) {
    OpenShop();
    EXPECT_TRUE(ShownSelf("ShintoShrine"));
    for (const char* other : {"FairyRings", "ArcticPortal", "SOSSymbol"})
        EXPECT_FALSE(ShownSelf(other)) << other;
    EXPECT_EQ(Label("ShintoShrine"), "2000");
}

TEST_F(ShopDecorations, ExactlyThePriceBuysAndPlacesItAndClosesTheShop) {
    // Exactly the price is the boundary: 2000 - 2000 leaves 0, and a comparison that demanded more
    // than the price would refuse the purchase.
    SaveDataController::Wallet(kShrinePrice);
    OpenShop();

    Click(kShrineButton);

    EXPECT_EQ(SaveDataController::Wallet(), 0);
    EXPECT_TRUE(Shrine().IsBought);
    EXPECT_TRUE(Shrine().IsPlaced);
    EXPECT_TRUE(ShownSelf("Deco-Background-Image"));
    EXPECT_FALSE(ShownSelf("Background-Image"));
    EXPECT_FALSE(FoodStoreController::IsFoodStoreOpen());
    EXPECT_EQ(Label("ShintoShrine"), "Hide");
    // Comes last because reading the file back replaces the records checked above.
    EXPECT_TRUE(SavedShrine().IsBought);
}

TEST_F(ShopDecorations, HideAndPlaceAgainAreFreeSavedAndCloseTheShop) {
    // Leaves 2300 - 2000 = 300 after the purchase. That is not zero, so a wrong charge for hiding
    // or placing would show in the balance.
    SaveDataController::Wallet(kShrinePrice + 300);
    OpenShop();
    Click(kShrineButton);

    // A bought decoration starts out placed, so the first press hides it and the second places it
    // again. Each round needs the shop reopened, since the press closes it.
    for (const bool placed : {false, true}) {
        OpenShop();
        Click(kShrineButton);
        EXPECT_EQ(SaveDataController::Wallet(), 300);
        EXPECT_FALSE(FoodStoreController::IsFoodStoreOpen());
        EXPECT_EQ(Label("ShintoShrine"), placed ? "Hide" : "Place");
        EXPECT_EQ(ShownSelf("Deco-Background-Image"), placed);
        EXPECT_EQ(ShownSelf("Background-Image"), !placed);
        EXPECT_EQ(SavedShrine().IsPlaced, placed);
        // Reading the file back replaced the records; the controller's copy is found again.
        Restart();
        // Ends any tutorial in the restarted game before the next round opens the shop and clicks
        // in it again.
        TutorialController::StopTutorial();
        EXPECT_EQ(Label("ShintoShrine"), placed ? "Hide" : "Place") << "after a restart";
    }
}

TEST_F(ShopDecorations, TooFewCoinsChangeNothingAndKeepTheShopOpen) {
    // 1999 coins, one short of the price.
    SaveDataController::Wallet(kShrinePrice - 1);
    OpenShop();

    Click(kShrineButton);

    EXPECT_EQ(Header(), "Not Enough Coins!");
    EXPECT_EQ(Get("notification-ok-button-text").Get<view::Text>()->text, "Okay...");
    // Read before SavedShrine() reloads the save data, so this is the live wallet and not the
    // file's.
    EXPECT_EQ(SaveDataController::Wallet(), kShrinePrice - 1);
    EXPECT_FALSE(Shrine().IsBought);
    EXPECT_FALSE(SavedShrine().IsBought);
    EXPECT_TRUE(FoodStoreController::IsFoodStoreOpen());
    EXPECT_EQ(Label("ShintoShrine"), "2000");
}

TEST_F(ShopDecorations, NothingIsChargedForADecorationNotForSaleHere) {
    SaveDataController::Wallet(10000);
    // Calls the controller directly because the row for this decoration is hidden here and offers
    // no button to press. The refusal has to come from the purchase itself, not just from the
    // hidden row.
    FoodStoreController::BuyDecoration(DecorationID::FairyRings);
    EXPECT_EQ(SaveDataController::Wallet(), 10000) << "another destination's";
    EXPECT_FALSE(Shrine().IsBought);

    FoodStoreController::BuyDecoration(DecorationID::ShintoShrine);
    // Hides the bought shrine first, so a repeated purchase has two ways to go wrong that can be
    // seen: a second charge would leave 6000 instead of 8000, and placing it again would set
    // IsPlaced.
    DestinationController::SwitchDecoration();
    FoodStoreController::BuyDecoration(DecorationID::ShintoShrine);
    EXPECT_EQ(SaveDataController::Wallet(), 10000 - kShrinePrice) << "bought once only";
    EXPECT_FALSE(Shrine().IsPlaced) << "a second purchase does not place it again";
}

TEST_F(ShopDecorations, TheIncenseListStandsFromTheTopEachEntryBelowTheLast) {
    const auto entry = [this](const char* name) -> view::Object& {
        return Get(std::string(kIncenses) + name);
    };
    // The offset is the entry's top right corner: 10 in from the right edge and level with the
    // container's top. Each check below ties an entry's top to the bottom of the one before it, so
    // the list has neither gaps nor overlaps.
    EXPECT_EQ(entry("ExoticIncense").offsetMax(), (view::Vector2{-10, 0}));
    EXPECT_EQ(entry("ExoticDescription").offsetMax(),
              (view::Vector2{-10, entry("ExoticIncense").offsetMin().y}));
    EXPECT_EQ(entry("SweetIncense").offsetMax(),
              (view::Vector2{-10, entry("ExoticDescription").offsetMin().y}));
    EXPECT_EQ(entry("SweetDescription").offsetMax(),
              (view::Vector2{-10, entry("SweetIncense").offsetMin().y}));
    // The equalities above would also hold if every entry had no height and all lay at 0. This one
    // demands that the list really runs downwards.
    EXPECT_LT(entry("SweetIncense").offsetMax().y, entry("ExoticIncense").offsetMax().y);
}

TEST_F(ShopDecorations, AfterTravellingOnlyTheNewDestinationsRowShowsWithItsOwnState) {
    SaveDataController::Wallet(kShrinePrice);
    OpenShop();
    Click(kShrineButton);
    SaveDataController::state_.SaveData->UnlockedDestinationIDs->Add("NamibianSafari");

    TravelTo(DestinationID::NamibianSafari);

    OpenShop();
    EXPECT_FALSE(ShownSelf("ShintoShrine"));
    EXPECT_TRUE(ShownSelf("FairyRings"));
    // The price instead of "Hide" shows that the shrine's purchase did not carry over to this
    // destination's decoration.
    EXPECT_EQ(Label("FairyRings"), "2500");
    // The row is hidden here, but its label can still be read by path and keeps the state of its
    // own decoration.
    EXPECT_EQ(Label("ShintoShrine"), "Hide") << "the shrine stays bought and placed at home";
}

TEST_F(ShopDecorations, ADestinationWithoutADecorationOffersNone) {
    SaveDataController::state_.SaveData->UnlockedDestinationIDs->Add("CretaceousPark");
    TravelTo(DestinationID::CretaceousPark);

    // Checks the pointer itself, since Shrine() would dereference null here.
    EXPECT_EQ(DestinationController::state_.DecorationStatus, nullptr);
    OpenShop();
    for (const char* row : {"ShintoShrine", "FairyRings", "ArcticPortal", "SOSSymbol"})
        EXPECT_FALSE(ShownSelf(row)) << row;
    EXPECT_EQ(Label("ShintoShrine"), "2000");
}

TEST_F(ShopDecorations, IncenseButtonsFollowOnlyWhatBurnsHere) {
    // Sweet incense burns at another destination and exotic incense burns here. The first goes
    // straight into the save list with its destination, because AddIncense takes just a type. A
    // button that looked at the type alone would wrongly show sweet incense as in use.
    SaveDataController::state_.SaveData->Incenses->Add(
        std::make_shared<Incense>(DestinationID::NamibianSafari, services.clock.Now(), IncenseType::Sweet));
    ASSERT_TRUE(IncenseController::AddIncense(IncenseType::Exotic));
    OpenShop();

    EXPECT_EQ(Label(std::string(kIncenses) + "ExoticIncense"), "In Use");
    EXPECT_FALSE(FoodStoreController::state_.ExoticIncenseButton->interactable);
    EXPECT_EQ(Label(std::string(kIncenses) + "SweetIncense"), "1500");
    EXPECT_TRUE(FoodStoreController::state_.SweetIncenseButton->interactable);
}

TEST_F(ShopDecorations, TheSweetButtonBuysSweetIncenseAndTheButtonGoesOutOfUseWhenItBurnsOut) {
    // 1600 - 1500 leaves 100, which tells the sweet price apart from a charge for something else.
    SaveDataController::Wallet(1600);
    OpenShop();

    Click(std::string(kIncenses) + "SweetIncense/Buy-Button");

    EXPECT_EQ(SaveDataController::Wallet(), 100);
    EXPECT_TRUE(IncenseController::HasIncense(IncenseType::Sweet));
    EXPECT_EQ(Label(std::string(kIncenses) + "SweetIncense"), "In Use");

    // Long enough for the incense to burn out. The shop is not opened again afterwards, so the
    // single frame has to notice the end and refresh both the label and the button.
    services.clock.Advance(view::TimeSpan::FromMinutes(45));
    Frames(1);
    EXPECT_FALSE(IncenseController::HasIncense(IncenseType::Sweet));
    EXPECT_EQ(Label(std::string(kIncenses) + "SweetIncense"), "1500");
    EXPECT_TRUE(FoodStoreController::state_.SweetIncenseButton->interactable);
}

TEST_F(ShopDecorations, AnIncenseTabWithoutABuyButtonIsRefusedByPath) {
    // Renaming the button breaks its path while the rest of the tab stays as it was. Running the
    // initialiser again makes it look the button up anew.
    Get(std::string(kIncenses) + "SweetIncense/Buy-Button").SetName("Button");
    try {
        FoodStoreController::InitFoodStore();
        FAIL() << "a missing incense button went unnoticed";
    } catch (const MissingObjectError& e) {
        // The message must name the path, so that whoever edits the scene can see which object is
        // missing.
        EXPECT_NE(std::string(e.what()).find("SweetIncense/Buy-Button"), std::string::npos) << e.what();
    }
}

} // namespace
} // namespace ww::testing
