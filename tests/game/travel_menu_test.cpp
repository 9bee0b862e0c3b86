// The travel menu: its layout, the cards' actions from the unlocked destinations, buying access and
// the journey it starts. On the visit fixture's screen (a notch: the safe area is 720 wide on a
// 750-pixel screen) with the travel menu of travel_menu_fixture added.

#include "game/travel_menu_fixture.hpp"
#include "game/visit_fixture.hpp"
#include "sound/sound_effects.hpp"
#include "startup/start_up.hpp"
#include "travel/loading_location.hpp"
#include "travel/travel_controller.hpp"
#include "ui/scene_lookup.hpp"
#include "view/audio_source.hpp"
#include "view/button.hpp"
#include "view/image.hpp"

namespace ww::testing {
namespace {

using D = DestinationID;

// Adds to the visit fixture what a journey needs: a wider catalogue, the menu, a loading screen
// with its label, the coin sound and a source of destination scenes. The tests then click buttons
// or call the controller, and read the result from the save, the scenes and the sound's play
// count.
class TravelMenu : public VisitTest {
protected:
    void SetUp() override {
        VisitTest::SetUp();
        DataAggregator data = VisitCatalogue();
        data.Destinations.push_back({D::Antarctica, "Antarctica"});
        data.Destinations.push_back({D::CretaceousPark, "Cretaceous Park"});
        // The catalogue is published before InitTravel runs, because the cards are placed in its
        // order and a destination in it without a card is an error.
        Publish(data);

        auto scene = std::make_unique<view::Scene>("Travel-Fixture");
        test::AddTravelMenu(*scene);
        view::Object& loading = scene->AddRoot("Loading");
        view::Object& label = loading.AddChild("Location");
        label.Add<view::Text>();
        label.Add<LoadingLocation>();
        view::Object& kaching = scene->AddRoot("Kaching");
        kaching.Add<view::AudioSource>().clip = "Kaching";
        engine.AddScene(std::move(scene));
        engine.StartPending(); // the label finds itself, as while the game starts
        // Hidden only after the label has started. From here on, the tests take a shown Loading
        // object as the sign that a journey has begun.
        loading.Hide();
        StartUp::state_.Loading = &loading;
        SoundEffects::state_.Effects = {&kaching};

        // Every scene loaded from here on has the single root Background, which lets a test tell a
        // freshly loaded scene from the one the fixture opened.
        engine.SetSceneSource([](const std::string& name) {
            auto destination = std::make_unique<view::Scene>(name);
            destination->AddRoot("Background");
            return destination;
        });
        // Comes last, once the objects it looks up are in place. The count of file writes is taken
        // after it, so the set-up's own writes do not matter.
        TravelController::InitTravel();
        writesBefore = services.files.writeCount;
    }

    static view::Object& Object(const std::string& path) {
        view::Object* found = view::Current().FindIncludingHidden(path);
        // Throws with the path, so a wrong name ends the test with a clear message instead of a
        // null dereference.
        if (found == nullptr) throw std::runtime_error("no object " + path);
        return *found;
    }
    // Calls the button's click directly rather than sending a touch, so it works while the menu is
    // hidden and reaches a card beneath its blocker.
    static void Click(const std::string& path) { Object(path).Get<view::Button>()->Click(); }
    static bool BlockerShown(const std::string& id) { return Object(id + "/BuyBlocker").IsShownSelf(); }
    int Kachings() const {
        return SoundEffects::state_.Effects.front()->Get<view::AudioSource>()->playCount();
    }
    std::vector<std::string> Unlocked() { return Saved().UnlockedDestinationIDs->Items(); }
    bool SceneOpen(const std::string& name) const { return engine.FindScene(name) != nullptr; }

    int writesBefore = 0;
};

TEST_F(TravelMenu, SetUpLaysOutTheFrameAndTheCardsAndClosesTheMenu) {
    EXPECT_FALSE(TravelController::IsTravelMenuOpen());
    EXPECT_FALSE(Object("Travel").IsShownSelf());

    const float h = test::kTravelHeaderHeight;
    const view::Object& close = Object("Travel-Safe-Space/Button");
    // The close button becomes a square as high as the header, ending at the upper right corner it
    // is anchored to.
    EXPECT_EQ(close.offsetMin(), (view::Vector2{-h, -h}));
    EXPECT_EQ(close.offsetMax(), (view::Vector2{0, 0}));
    for (const std::string list : {"Travel-Normal", "Travel-Bonus"}) {
        SCOPED_TRACE(list);
        EXPECT_EQ(Object("Travel-Safe-Space/" + list).offsetMax(), (view::Vector2{0, -h}));
        // The fixture authors the tabs 200 wide; the set-up makes them half of the 720-pixel safe
        // area and keeps their height.
        EXPECT_EQ(Object(list + "/Button").sizeDelta(), (view::Vector2{360, test::kTravelTabHeight}));
        EXPECT_EQ(Object(list + "/Image").offsetMax(), (view::Vector2{0, -test::kTravelTabHeight}));
    }

    // S = (720 - 50) / 4.326468, P = 750 div 20 = 37; the cards go in catalogue order, except
    // CretaceousPark, which heads the bonus list.
    const float S = 670 / 4.326468f;
    const struct {
        const char* id;
        float top;
    } cards[] = {{"JapaneseForest", 37},
                 {"NamibianSafari", S + 74},
                 {"Antarctica", 2 * S + 111},
                 {"CretaceousPark", 37}};
    for (const auto& card : cards) {
        SCOPED_TRACE(card.id);
        EXPECT_FLOAT_EQ(Object(card.id).offsetMax().x, -25);
        EXPECT_FLOAT_EQ(Object(card.id).offsetMax().y, -card.top);
        EXPECT_FLOAT_EQ(Object(card.id).offsetMin().x, 25);
        EXPECT_FLOAT_EQ(Object(card.id).offsetMin().y, S + card.top);
        // The size scales with the safe area's share of 750: 720 / 750 * 255 = 244.8 wide, and
        // four times that, 979.2, high.
        const view::Vector2 buy = Object(std::string(card.id) + "/BuyBlocker/BuyButton").sizeDelta();
        EXPECT_FLOAT_EQ(buy.x, 720.0f / 750 * 255);
        EXPECT_FLOAT_EQ(buy.y, 720.0f / 750 * 255 * 4);
    }
    // Four catalogue destinations: the content reaches three cards and gaps down.
    const view::Object& content = Object("Travel-Normal/Image/Scroll View/Viewport/Content");
    // Cretaceous Park is in the catalogue but lies in the other list, so it adds no height here: 3
    // * S + 4 * 37 is about 612.6.
    EXPECT_FLOAT_EQ(content.rect().height, 3 * S + 3 * 37 + 37);
}

TEST_F(TravelMenu, LockedDestinationsShowTheirBlockersAndOnlyUnlockedCardsTravel) {
    EXPECT_FALSE(BlockerShown("JapaneseForest"));
    for (const char* locked : {"NamibianSafari", "Antarctica", "CretaceousPark"})
        EXPECT_TRUE(BlockerShown(locked)) << locked;

    // A locked card starts no journey, even if clicked through its blocker.
    Click("NamibianSafari");
    EXPECT_FALSE(Object("Loading").IsShownSelf());

    // The forest is also where the player is now, and its card still starts a journey.
    Click("JapaneseForest");
    EXPECT_TRUE(Object("Loading").IsShownSelf());
}

TEST_F(TravelMenu, BuyingNeedsTheFullPriceAndLeavesTheRest) {
    // The price is 5000: one coin short is refused, the exact sum leaves 0, and 12345 leaves 7345.
    const struct {
        int32_t wallet;
        bool bought;
        int32_t after;
    } cases[] = {{4999, false, 4999}, {5000, true, 0}, {12345, true, 7345}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.wallet);
        // Each case from a locked Namibian Safari.
        Saved().UnlockedDestinationIDs->Clear();
        Saved().AddDestination(D::JapaneseForest);
        // The cases share one fixture, so what a former purchase changed is put back first. The
        // refresh has to follow the change to the unlocked list, or the blocker would stay hidden
        // from the case before.
        TravelController::UpdateButtons();
        Object("Loading").Hide();
        SaveDataController::Wallet(c.wallet);
        NotificationController::CloseNotification();
        // Taken after the wallet and the list are set, so that only writes caused by the purchase
        // are counted.
        writesBefore = services.files.writeCount;
        const int kachingsBefore = Kachings();

        Click("NamibianSafari/BuyBlocker/BuyButton");

        EXPECT_EQ(SaveDataController::Wallet(), c.after);
        EXPECT_EQ(!BlockerShown("NamibianSafari"), c.bought);
        EXPECT_EQ(Kachings() - kachingsBefore, c.bought ? 1 : 0);
        // The notice and the sound exclude each other: a refusal shows the notice in silence, a
        // purchase plays the sound once without a notice.
        EXPECT_EQ(NoticeUp(), !c.bought);
        if (c.bought) {
            EXPECT_EQ(Unlocked(), (std::vector<std::string>{"JapaneseForest", "NamibianSafari"}));
            // A purchase must reach the file at once, not wait for a later save. A refusal,
            // checked further down, must write nothing.
            EXPECT_GT(services.files.writeCount, writesBefore);
            // The card now travels; buying does not.
            EXPECT_FALSE(Object("Loading").IsShownSelf());
            Click("NamibianSafari");
            EXPECT_TRUE(Object("Loading").IsShownSelf());
        } else {
            EXPECT_EQ(TextAt("notification-header-text"), "Not Enough Coins!");
            EXPECT_EQ(TextAt("notification-body-text"),
                      "You don't have enough coins to access this destination. You can get coins by "
                      "completing tasks or finding new animals.");
            EXPECT_EQ(TextAt("notification-ok-button-text"), "Okay...");
            EXPECT_EQ(Unlocked(), (std::vector<std::string>{"JapaneseForest"}));
            EXPECT_EQ(services.files.writeCount, writesBefore);
        }
    }
}

TEST_F(TravelMenu, WhatCannotBeBoughtTakesNoCoins) {
    // More than the price of 5000, so none of the refusals below can be put down to a lack of
    // coins.
    SaveDataController::Wallet(9000);
    // Already unlocked: through the operation only, the screen has no button for it.
    TravelController::BuyLocation(D::JapaneseForest);
    // CretaceousPark comes only as a collection reward: its blocker's button does nothing, and the
    // operation refuses it too; a name that is no destination is refused by the operation.
    Click("CretaceousPark/BuyBlocker/BuyButton");
    TravelController::BuyLocation(D::CretaceousPark);
    // Goes through the registry, where the destination is given as text, since a name that is no
    // destination cannot be passed as a DestinationID.
    engine.registry().Call("TravelController.BuyLocation", "Atlantis");

    EXPECT_EQ(SaveDataController::Wallet(), 9000);
    EXPECT_EQ(Kachings(), 0);
    EXPECT_EQ(Unlocked(), (std::vector<std::string>{"JapaneseForest"}));
    EXPECT_TRUE(BlockerShown("CretaceousPark"));
}

TEST_F(TravelMenu, ADestinationUnlockedElsewhereIsOpenAfterTheRefresh) {
    // Changes the save directly, as a reward would, without going through the purchase. The card
    // opens only with the refresh that follows.
    Saved().AddDestination(D::CretaceousPark);
    TravelController::UpdateButtons();
    EXPECT_FALSE(BlockerShown("CretaceousPark"));
    Click("CretaceousPark");
    EXPECT_TRUE(Object("Loading").IsShownSelf());
    // Refreshing again does not stack a second journey on the card.
    TravelController::UpdateButtons();
    // The refresh must replace the card's listener or leave it alone; adding one each time would
    // start two journeys from one click.
    EXPECT_EQ(Object("CretaceousPark").Get<view::Button>()->RuntimeListenerCount(), 1u);
}

TEST_F(TravelMenu, ACardThatNamesNoDestinationLeavesTheOthersWorking) {
    // The strange card comes first, so the cards after it show that the refresh went on.
    view::Object& content = Object("Travel-Normal/Image/Scroll View/Viewport/Content");
    view::Object& strange = content.AddChild("Atlantis");
    strange.SetTag("Travel-Button");
    strange.Add<view::Button>();
    // Put into the controller's own list by hand, because InitTravel has already gathered the
    // cards.
    TravelController::state_.TravelButtons.insert(TravelController::state_.TravelButtons.begin(), &strange);
    Saved().AddDestination(D::NamibianSafari);

    TravelController::UpdateButtons();

    EXPECT_FALSE(BlockerShown("NamibianSafari"));
    Click("NamibianSafari");
    EXPECT_TRUE(Object("Loading").IsShownSelf());
    bool logged = false;
    // The log has to name the odd card in quotes, so that whoever authored the scene can find it.
    for (const std::string& line : services.log.lines)
        logged = logged || line.find("\"Atlantis\"") != std::string::npos;
    EXPECT_TRUE(logged);
}

TEST_F(TravelMenu, AJourneyNamesTheTargetAndSwapsTheScenesWithoutSaving) {
    Saved().AddDestination(D::NamibianSafari);
    TravelController::UpdateButtons();
    // Unlocking and refreshing come before this count, so the comparison at the end covers the
    // journey alone.
    writesBefore = services.files.writeCount;

    Click("NamibianSafari");
    EXPECT_TRUE(Object("Loading").IsShownSelf());
    EXPECT_EQ(LoadingLocation::state_.text->text, "Namibian Safari");
    // The swap waits for the frame; the saved destination changes only when the scene has loaded.
    EXPECT_TRUE(SceneOpen("JapaneseForest"));
    EXPECT_EQ(DestinationController::CurrentDestinationID(), D::JapaneseForest);

    // One frame carries out both halves of the swap, the unloading and the loading.
    engine.Frame(1.0 / 60);
    EXPECT_FALSE(SceneOpen("JapaneseForest"));
    EXPECT_TRUE(SceneOpen("NamibianSafari"));
    EXPECT_EQ(services.files.writeCount, writesBefore);
}

TEST_F(TravelMenu, AJourneyHomeReloadsTheSceneAndTheResetsJourneyUnloadsTheOneGiven) {
    Click("JapaneseForest");
    engine.Frame(1.0 / 60);
    ASSERT_TRUE(SceneOpen("JapaneseForest"));
    // The scene has the same name before and after, so being open proves nothing. The Background
    // root shows that it came from the scene source and was really reloaded.
    EXPECT_EQ(engine.FindScene("JapaneseForest")->Roots().front()->Name(), "Background");

    // The reset of the saved game: the current destination is already the new game's.
    engine.LoadSceneAdditive("NamibianSafari");
    // Loading takes effect with the frame. After it, both the forest and the safari are open.
    engine.Frame(1.0 / 60);
    // The first argument is where to go and the second is the scene to unload. The current
    // destination is already the forest, so a journey that unloaded the current one would leave
    // the safari open.
    TravelController::Travel(D::JapaneseForest, D::NamibianSafari);
    engine.Frame(1.0 / 60);
    EXPECT_FALSE(SceneOpen("NamibianSafari"));
    EXPECT_TRUE(SceneOpen("JapaneseForest"));
}

TEST_F(TravelMenu, TheListsSwapPlacesAndTheFrontOneSurvivesClosing) {
    // White counts as lit, and the tab of the list behind must have some other colour.
    const auto lit = [](const std::string& tab) {
        return Object(tab + "/Button").Get<view::Image>()->color == view::Color{1, 1, 1, 1};
    };
    TravelController::SwitchTravelToBonus();
    // The two lists trade the orders 1002 and 1003, so the one in front is always one above the
    // other.
    EXPECT_EQ(TravelController::state_.TravelNormal->order, 1002);
    EXPECT_EQ(TravelController::state_.TravelBonus->order, 1003);
    EXPECT_TRUE(lit("Travel-Bonus"));
    EXPECT_FALSE(lit("Travel-Normal"));
    Object("Travel").Show();
    TravelController::CloseTravelMenu();
    EXPECT_FALSE(TravelController::IsTravelMenuOpen());
    Object("Travel").Show();
    // Closing hides the menu but must not reset the orders, so the bonus list is still in front
    // when the menu is shown again.
    EXPECT_EQ(TravelController::state_.TravelBonus->order, 1003);
    engine.registry().Call("TravelController.SwitchTravelToNormal", "");
    EXPECT_EQ(TravelController::state_.TravelNormal->order, 1003);
    EXPECT_EQ(TravelController::state_.TravelBonus->order, 1002);
    EXPECT_TRUE(lit("Travel-Normal"));
    EXPECT_FALSE(lit("Travel-Bonus"));
}

TEST_F(TravelMenu, AMenuWithoutACardForADestinationIsRefusedByName) {
    view::Object& card = Object("Antarctica");
    // Antarctica stays in the catalogue while its card is gone, and the set-up is then run a
    // second time. `card` must not be used after this.
    card.Parent()->RemoveChild(card);
    // Caught by hand because the message is checked as well as the type: it has to name the
    // destination whose card is absent.
    try {
        TravelController::InitTravel();
        FAIL() << "no error";
    } catch (const MissingObjectError& e) {
        EXPECT_NE(std::string(e.what()).find("Antarctica"), std::string::npos) << e.what();
    }
}

} // namespace
} // namespace ww::testing
