// Collections: paying each reward once when its last animal is met, and the collections page's
// tiles, photographs, counts and reward texts.
#include "game/scrapbook_fixture.hpp"
#include "visits/incense_controller.hpp"

namespace ww::testing {
namespace {

using A = AnimalID;

// Starts each test with the scrapbook page already built, so tests only need to meet animals and
// then pay, redraw or both.
class ScrapbookCollections : public ScrapbookTest {
protected:
    void SetUp() override {
        ScrapbookTest::SetUp();
        ScrapbookController::InitScrapbook();
    }
    // The child is used without a check, so `name` must be the name of an existing tile.
    view::Object& Tile(const std::string& name) {
        return *Get("Collections/Scroll View/Viewport/Content").Child(name);
    }
    // Reads the stored status, not the page, so a test can tell a payment from what the tile
    // shows.
    bool Paid(CollectionID id) { return CollectionStatus::GetCollectionStatus(id)->IsCompleted; }
    // What a visit does after meeting animals: pay, then redraw the page.
    void Check() {
        // Paying comes first, so that the redraw already finds the collection completed and greys
        // its reward text.
        Collection::UpdateCollections();
        ScrapbookController::UpdateCollections();
    }
};

TEST_F(ScrapbookCollections, OneTilePerCollectionStackedFromTheTop) {
    const view::Object& content = Get("Collections/Scroll View/Viewport/Content");
    EXPECT_EQ(ChildNames(content),
              (std::vector<std::string>{"Deer Dudes", "Best Birds", "Big Boys", "Long Necks"}));
    // Each tile is W / 1.3 high, so four of them make the content's height. Offsets run downward
    // from the top: the third tile, i = 2, starts at -2W / 1.3.
    EXPECT_FLOAT_EQ(content.offsetMin().y, -4 * kScreenW / 1.3f);
    const float header = Get("Collections/Header").rect().height;
    EXPECT_FLOAT_EQ(Get("Collections/Scroll View").offsetMax().y, -header);
    for (size_t i = 0; i < content.ChildCount(); ++i) {
        const view::Object& tile = *content.ChildAt(i);
        SCOPED_TRACE(tile.Name());
        EXPECT_FLOAT_EQ(tile.offsetMax().y, -float(i) * kScreenW / 1.3f);
        EXPECT_EQ(TextOf(tile, "Header/Title"), tile.Name());
        EXPECT_FLOAT_EQ(tile.Child("Photo Area")->offsetMax().y, -tile.Child("Header")->rect().height);
    }
    // The strip is as wide as its photographs: Best Birds holds two.
    EXPECT_FLOAT_EQ(Tile("Best Birds").Child("Photo Area/Viewport/Content")->offsetMax().x,
                    2 * kScreenW / 2.25f);
}

TEST_F(ScrapbookCollections, TheStripShowsMetAnimalsAndTheirDestinationsPlaceholdersForTheRest) {
    // Deer Dudes holds two animals, and the impala stays unmet, so its place shows the photograph
    // named after its destination. Redrawing alone pays nothing, which is why the reward text is
    // still bold.
    Meet(A::SikaDeer);
    ScrapbookController::UpdateCollections();
    // This reference is used again after the second redraw, so a redraw must keep the strip object
    // and replace only its children.
    const view::Object& strip = *Tile("Deer Dudes").Child("Photo Area/Viewport/Content");
    EXPECT_EQ(ChildNames(strip), (std::vector<std::string>{"Photo-SikaDeer", "Photo-NamibianSafari"}));
    EXPECT_EQ(strip.ChildAt(0)->Get<view::Button>(), nullptr);
    const float step = kScreenW / 2.25f;
    EXPECT_EQ(strip.ChildAt(1)->offsetMin(), (view::Vector2{step, 0}));
    EXPECT_EQ(strip.ChildAt(1)->offsetMax(), (view::Vector2{2 * step, 0}));
    EXPECT_EQ(TextOf(Tile("Deer Dudes"), "Header/Text"), "1/2");
    EXPECT_EQ(TextOf(Tile("Deer Dudes"), "Reward/RewardText"), "<b>Reward: 500 Coins</b>");
    EXPECT_EQ(TextOf(Tile("Long Necks"), "Header/Text"), "0/0");
    // Rebuilt, not added to.
    ScrapbookController::UpdateCollections();
    EXPECT_EQ(strip.ChildCount(), 2u);
}

TEST_F(ScrapbookCollections, RewardTextsByTypeGreyOncePaid) {
    struct Case {
        CollectionRewardType type;
        bool paid;
        std::string expected;
    };
    // The type alone decides which of the collection's three rewards is named, as every case
    // carries 500 coins, Exotic and Antarctica. Once paid, the grey colour takes the place of the
    // bold and is not added to it.
    const Case cases[] = {
        {CollectionRewardType::Coins, false, "<b>Reward: 500 Coins</b>"},
        {CollectionRewardType::Coins, true, "<color=#969696>Reward: 500 Coins</color>"},
        {CollectionRewardType::Incense, false, "<b>Reward: Exotic Incense</b>"},
        {CollectionRewardType::Area, true, "<color=#969696>Reward: Antarctica</color>"},
        {CollectionRewardType::Null, false, "<b>Reward: Unknown</b>"},
    };
    for (const Case& c : cases) {
        // The empty animal list does not matter here, because whether it is paid comes from the
        // argument.
        const Collection collection(CollectionID::DeerDudes, "X", {}, c.type, 500, IncenseType::Exotic,
                                    DestinationID::Antarctica);
        EXPECT_EQ(ScrapbookController::RewardText(collection, c.paid), c.expected);
    }
}

TEST_F(ScrapbookCollections, ACoinRewardIsPaidOnceWhenTheLastAnimalIsMet) {
    Check(); // pays the empty collection (100) at the first check
    // Read after the first check, so the empty collection's 100 coins do not blur the comparisons
    // below.
    const int32_t start = SaveDataController::Wallet();
    Meet(A::SikaDeer);
    Check();
    EXPECT_EQ(SaveDataController::Wallet(), start);
    EXPECT_FALSE(Paid(CollectionID::DeerDudes));

    Meet(A::Impala);
    Check();
    EXPECT_EQ(SaveDataController::Wallet(), start + 500);
    EXPECT_TRUE(Paid(CollectionID::DeerDudes));
    EXPECT_EQ(TextOf(Tile("Deer Dudes"), "Reward/RewardText"), "<color=#969696>Reward: 500 Coins</color>");
    EXPECT_EQ(TextOf(Tile("Deer Dudes"), "Header/Text"), "2/2");

    // A further check with nothing new met must leave the wallet alone.
    Check();
    EXPECT_EQ(SaveDataController::Wallet(), start + 500);
}

TEST_F(ScrapbookCollections, AnEmptyCollectionIsPaidAtTheFirstCheck) {
    // Read before the check this time. With no animals, none is missing, so 0 of 0 counts as
    // complete; a gain of exactly 100 also shows that no other collection paid coins.
    const int32_t start = SaveDataController::Wallet();
    Check();
    EXPECT_EQ(SaveDataController::Wallet(), start + 100);
    EXPECT_TRUE(Paid(CollectionID::LongNecks));
    EXPECT_FALSE(Paid(CollectionID::DeerDudes));
}

TEST_F(ScrapbookCollections, AnAreaRewardUnlocksItsDestinationAndTheGalleryShowsItAfterTheNextRefresh) {
    Meet(A::Lion);
    Check();
    EXPECT_TRUE(Paid(CollectionID::BigBoys));
    const auto& unlocked = *Saved().UnlockedDestinationIDs;
    // Unlocked destinations are saved by name, and the count of 1 rules out a double entry as well
    // as a missing one.
    EXPECT_EQ(std::count(unlocked.begin(), unlocked.end(), "Antarctica"), 1);
    // Paying unlocks the destination but does not redraw the gallery, so this call has to come
    // before its photographs are read.
    ScrapbookController::UpdateGalleryPhotos();
    EXPECT_EQ(PhotoNames("Antarctica"), std::vector<std::string>{"Photo-DEFAULT"});
}

TEST_F(ScrapbookCollections, AnIncenseRewardBurnsAtEveryUnlockedDestinationThatHasNoneOfItsKind) {
    Unlock(DestinationID::NamibianSafari);
    const view::DateTime earlier = services.clock.Now();
    Saved().Incenses->Add(
        std::make_shared<Incense>(DestinationID::NamibianSafari, earlier, IncenseType::Exotic));
    // Moves the clock on so that incense placed by the reward can be told from the one already
    // burning.
    services.clock.Advance(view::TimeSpan::FromMinutes(5));
    Meet(A::RC_Crane);
    Meet(A::EmperorPenguin);
    Check();
    EXPECT_TRUE(Paid(CollectionID::BestBirds));
    const auto forest = IncenseController::GetIncense(IncenseType::Exotic, DestinationID::JapaneseForest);
    ASSERT_NE(forest, nullptr);
    EXPECT_EQ(forest->PlacementTime, services.clock.Now());
    // The safari's own incense is kept, not doubled.
    EXPECT_EQ(IncenseController::GetIncensesForDestination(DestinationID::NamibianSafari).size(), 1u);
    // A count of one would also hold if the old incense had been replaced; the unchanged placement
    // time shows that it was kept.
    EXPECT_EQ(
        IncenseController::GetIncense(IncenseType::Exotic, DestinationID::NamibianSafari)->PlacementTime,
        earlier);
}

TEST_F(ScrapbookCollections, TwoCollectionsCompletedTogetherAreBothPaidInOneCheck) {
    // Gets the empty collection's payment out of the way. Of the two completed next, only Deer
    // Dudes pays coins, as Big Boys unlocks an area, so the wallet grows by 500 in all.
    Check();
    const int32_t start = SaveDataController::Wallet();
    for (A id : {A::SikaDeer, A::Impala, A::Lion})
        Meet(id);
    Check();
    EXPECT_TRUE(Paid(CollectionID::DeerDudes));
    EXPECT_TRUE(Paid(CollectionID::BigBoys));
    EXPECT_EQ(SaveDataController::Wallet(), start + 500);
}

} // namespace
} // namespace ww::testing
