// The gallery and the details page: start-up layout, photographs and placeholders, gold stars, the
// section shown after a refresh, and the details page's texts.
#include "game/scrapbook_fixture.hpp"
#include "view/aspect_keeper.hpp"

namespace ww::testing {
namespace {

using A = AnimalID;

// The scrapbook is first built here with no animal met. A test then changes the save and calls
// Refresh to see the change in the gallery.
class ScrapbookGallery : public ScrapbookTest {
protected:
    void SetUp() override {
        ScrapbookTest::SetUp();
        ScrapbookController::InitScrapbook();
    }
    void Refresh() { ScrapbookController::UpdateGalleryPhotos(); }
    // The slot is the child's index under the scroll content, the same index that PhotographMins
    // and PhotographMaxs use.
    view::Object& Photo(const std::string& section, size_t slot) {
        return *Section(section).Child("Scroll View/Viewport/Content")->ChildAt(slot);
    }
    // Leaves out the last animals of the forest, as many as the argument says. With 8 animals and
    // 1 left out the loop stops after index 6, so Kitsune stays unmet. Adding to the index instead
    // of subtracting from the size keeps the unsigned arithmetic from wrapping when more are left
    // out than exist.
    void MeetAllOfJapaneseForest(int except = 0) {
        const auto animals = Animal::GetAnimalsByDestinationID(DestinationID::JapaneseForest);
        for (size_t i = 0; i + except < animals.size(); ++i)
            Meet(animals[i]->ID());
    }
};

// IsShownSelf reads an object's own flag, not whether its parents are shown. The menu keeps its
// flag under the hidden scrapbook, so showing the scrapbook alone brings up the menu.
TEST_F(ScrapbookGallery, StartUpHidesEveryPageButTheMenusFlag) {
    EXPECT_FALSE(ScrapbookController::state_.Scrapbook->IsShownSelf());
    EXPECT_FALSE(ScrapbookController::state_.Gallery->IsShownSelf());
    EXPECT_FALSE(ScrapbookController::state_.Collections->IsShownSelf());
    EXPECT_FALSE(ScrapbookController::state_.Details->IsShownSelf());
    EXPECT_TRUE(ScrapbookController::state_.ScrapbookMenu->IsShownSelf());
    // The scene has five sections although the catalogue has three destinations, so the count does
    // not depend on the records.
    EXPECT_EQ(ScrapbookController::state_.GallerySections.size(), 5u);
}

// Slot i is in column i % 2 and row i / 2. With a safe width of 720 a column is 360 wide and the
// upper offsets step by 385 a row: slot 7 is column 1, row 3, so its max is (720, -1155). The
// lower offsets step by 360 from 360, which gives 360 - 3 * 360 = -720 for the same slot.
TEST_F(ScrapbookGallery, SlotsAreTwoColumnsOfHalfTheSafeAreaInRowsHalfAWidthPlus25Apart) {
    const float W = kSafeW;
    struct Slot {
        size_t i;
        view::Vector2 min, max;
    };
    for (const Slot& s :
         {Slot{0, {0, W / 2}, {W / 2, 0}}, Slot{3, {W / 2, 0}, {W, -(W / 2 + 25)}},
          Slot{6, {0, -W}, {W / 2, -3 * (W / 2 + 25)}}, Slot{7, {W / 2, -W}, {W, -3 * (W / 2 + 25)}}}) {
        SCOPED_TRACE(s.i);
        EXPECT_EQ(ScrapbookController::state_.PhotographMins.at(s.i), s.min);
        EXPECT_EQ(ScrapbookController::state_.PhotographMaxs.at(s.i), s.max);
    }
    // Eight slots is also the limit on photographs in a section, which the test with a ninth
    // animal relies on.
    EXPECT_EQ(ScrapbookController::state_.PhotographMins.size(), 8u);
}

// With H = 1200 a header unit H / 20 is 60, so the left button spans y from -180 to -90 and x from
// 0 to 720 / 6 - 30 = 90. The star is 90 wide, from 315 to 405, centred on 360. The menu's button
// is measured on the full screen width instead: 0.4 * 750 = 300 to either side.
TEST_F(ScrapbookGallery, StartUpLaysThePagesOutFromTheSafeArea) {
    const float W = kSafeW, H = kSafeH, S = kScreenW;
    struct Placed {
        const char* path;
        view::Vector2 min, max;
    };
    // Read from the laid-out object, because the info box's lower offset is the description's
    // height above -H. A change of that height in the scene then needs no change here.
    const float descriptionHeight = Get("Animal-Details/Description").rect().height;
    for (const Placed& p : {
             Placed{"Animal-Details/PictureArea", {0, -H / 1.8f}, {W, -H / 8}},
             Placed{"Animal-Details/Info", {20, descriptionHeight - H}, {W - 20, -H / 1.8f - 20}},
             Placed{"Gallery/back", {0, 0}, {W / 8, 0}},
             Placed{"JapaneseForest/Left", {0, -3 * H / 20}, {W / 6 - 30, -1.5f * H / 20}},
             // The text starts where the left button ends and stops where the right one, drawn
             // as wide as the left one, begins.
             Placed{"JapaneseForest/Text", {W / 6 - 30, -3 * H / 20}, {W - (W / 6 - 30), -1.5f * H / 20}},
             Placed{"JapaneseForest/Completion-Star",
                    {W / 2 - 0.75f * H / 20, -1.5f * H / 20},
                    {W / 2 + 0.75f * H / 20, 0}},
             Placed{"Scrapbook-Menu/Collections-Button",
                    {-0.4f * S, -S / 5 - 1.6f * S / 3 - 0.1f * S},
                    {0.4f * S, -S / 5 - 0.8f * S / 3 - 0.1f * S}},
         }) {
        SCOPED_TRACE(p.path);
        const view::Object& o = Get(p.path);
        // Fractions such as H / 1.8 are not exact in floating point, so the offsets are compared
        // with a small tolerance.
        EXPECT_NEAR(o.offsetMin().x, p.min.x, 1e-3);
        EXPECT_NEAR(o.offsetMin().y, p.min.y, 1e-3);
        EXPECT_NEAR(o.offsetMax().x, p.max.x, 1e-3);
        EXPECT_NEAR(o.offsetMax().y, p.max.y, 1e-3);
    }
    EXPECT_EQ(Get("Scrapbook/bg-leaves").sizeDelta(), (view::Vector2{2 * H, 2 * H}));
    EXPECT_EQ(Get("Scrapbook-Menu/Sticker-Paw").sizeDelta(), (view::Vector2{W / 5, W / 5}));
}

// Needs no Refresh, as the build in SetUp already ran on a save without animals. A placeholder has
// a button but no runtime listener, so no details page was attached to it.
TEST_F(ScrapbookGallery, ANewPlayerSeesEightInertPlaceholdersInTheOnlyUnlockedSection) {
    EXPECT_EQ(PhotoNames("JapaneseForest"), std::vector<std::string>(8, "Photo-DEFAULT"));
    for (size_t i = 0; i < 8; ++i)
        EXPECT_EQ(Photo("JapaneseForest", i).Get<view::Button>()->RuntimeListenerCount(), 0u) << i;
    EXPECT_TRUE(Section("JapaneseForest").IsShownSelf());
    EXPECT_FALSE(Get("JapaneseForest/Completion-Star").IsShownSelf());
    EXPECT_TRUE(Get("JapaneseForest/Completion-Star-Empty").IsShownSelf());
    // Locked destinations are hidden and hold nothing.
    for (const char* locked : {"NamibianSafari", "Antarctica", "FijiBeaches", "CretaceousPark"}) {
        EXPECT_FALSE(Section(locked).IsShownSelf()) << locked;
        EXPECT_TRUE(PhotoNames(locked).empty()) << locked;
    }
    EXPECT_EQ(ScrapbookController::state_.AvailableGallerySections,
              std::vector<view::Handle<view::Object>>{Section("JapaneseForest")});
}

// Two visits are recorded so that the details page has to use the plural. The one photograph
// replaces a placeholder in its own slot and does not move to the front: names[2] changes and
// seven placeholders remain.
TEST_F(ScrapbookGallery, AMetAnimalHasItsPhotographInItsSlotThatOpensItsDetails) {
    Meet(A::RedFox, 2); // the third animal of the forest
    Refresh();
    const auto names = PhotoNames("JapaneseForest");
    EXPECT_EQ(names[2], "Photo-RedFox");
    EXPECT_EQ(std::count(names.begin(), names.end(), "Photo-DEFAULT"), 7);

    view::Object& photo = Photo("JapaneseForest", 2);
    const view::Object& example = *ScrapbookController::state_.GalleryPhotoExample;
    EXPECT_EQ(photo.offsetMin(), ScrapbookController::state_.PhotographMins[2]);
    EXPECT_EQ(photo.offsetMax(), ScrapbookController::state_.PhotographMaxs[2]);
    EXPECT_EQ(photo.anchorMin(), example.anchorMin());
    EXPECT_EQ(photo.anchorMax(), example.anchorMax());
    EXPECT_EQ(photo.pivot(), example.pivot());
    EXPECT_EQ(photo.Get<view::AspectKeeper>()->mode, view::AspectKeeper::Mode::WidthControlsHeight);

    // Puts the pages by hand into the state of an open gallery, so that the click has a shown page
    // to hide.
    ScrapbookController::state_.Scrapbook->Show();
    ScrapbookController::state_.ScrapbookMenu->Hide();
    ScrapbookController::state_.Gallery->Show();
    photo.Get<view::Button>()->Click();
    EXPECT_FALSE(ScrapbookController::state_.Gallery->IsShownSelf());
    EXPECT_TRUE(ScrapbookController::state_.Details->IsShownSelf());
    EXPECT_EQ(ScrapbookController::state_.DetailAppearances->text, "Appeared 2 Times");
    EXPECT_EQ(ScrapbookController::state_.DetailDescription->text, "About RedFox");
    // The details page has a picture of its own with the same name. It has no button, unlike the
    // photograph that led here, and it fits its parent where the gallery's one takes its height
    // from its width.
    view::Object& picture = *Get("Animal-Details/PictureArea").ChildAt(0);
    EXPECT_EQ(picture.Name(), "Photo-RedFox");
    EXPECT_EQ(picture.Get<view::Button>(), nullptr);
    EXPECT_EQ(picture.Get<view::AspectKeeper>()->mode, view::AspectKeeper::Mode::FitInParent);
    EXPECT_EQ(picture.offsetMin(), ScrapbookController::state_.DetailPhotoExample->offsetMin());
    // One child means that the page holds the animal's picture and nothing beside it.
    EXPECT_EQ(Get("Animal-Details/PictureArea").ChildCount(), 1u);
}

// Goes to the details without refreshing the gallery, so the count has to come from the save. One
// is the single case without the plural ending.
TEST_F(ScrapbookGallery, AnimalMetOnceAppearedOneTime) {
    Meet(A::SikaDeer, 1);
    ScrapbookController::UpdateAnimalDetails(*Animal::GetAnimalByID(A::SikaDeer));
    EXPECT_EQ(ScrapbookController::state_.DetailAppearances->text, "Appeared 1 Time");
}

// Meeting all but one gives seven of eight, the closest miss. Kitsune, last in the catalogue, is
// the animal left out, so adding it completes the section.
TEST_F(ScrapbookGallery, TheGoldStarNeedsAllEightAnimalsOfTheSection) {
    MeetAllOfJapaneseForest(1);
    Refresh();
    EXPECT_FALSE(Get("JapaneseForest/Completion-Star").IsShownSelf());
    EXPECT_TRUE(Get("JapaneseForest/Completion-Star-Empty").IsShownSelf());

    Meet(A::Kitsune);
    Refresh();
    EXPECT_TRUE(Get("JapaneseForest/Completion-Star").IsShownSelf());
    EXPECT_FALSE(Get("JapaneseForest/Completion-Star-Empty").IsShownSelf());
    const auto names = PhotoNames("JapaneseForest");
    EXPECT_EQ(std::count(names.begin(), names.end(), "Photo-DEFAULT"), 0);
}

// Seven animals, one of them recorded twice, are not eight; and a section that loses its animals
// (a save reset) shows its empty star again.
TEST_F(ScrapbookGallery, TheGoldStarCountsDistinctAnimalsAndTheEmptyStarComesBack) {
    MeetAllOfJapaneseForest(1);
    // Makes eight records of seven animals; a count of records would wrongly give the gold star
    // here.
    Meet(A::SikaDeer);
    Refresh();
    EXPECT_FALSE(Get("JapaneseForest/Completion-Star").IsShownSelf());
    EXPECT_TRUE(Get("JapaneseForest/Completion-Star-Empty").IsShownSelf());

    Meet(A::Kitsune);
    Refresh();
    // An assertion that stops the test, since the star's disappearance below means nothing unless
    // it was shown first.
    ASSERT_TRUE(Get("JapaneseForest/Completion-Star").IsShownSelf());
    Saved().AnimalKnowledges->Clear();
    Refresh();
    EXPECT_FALSE(Get("JapaneseForest/Completion-Star").IsShownSelf());
    EXPECT_TRUE(Get("JapaneseForest/Completion-Star-Empty").IsShownSelf());
}

// A refresh leaves the open or closed state of the pages alone but goes back to the section of the
// current destination, dropping any flip the player made. The first half checks this with the
// scrapbook closed, the second with the gallery open.
TEST_F(ScrapbookGallery, ARefreshKeepsThePagesAsTheyWereAndShowsTheCurrentDestination) {
    Unlock(DestinationID::NamibianSafari);
    DestinationController::CurrentDestination(Destination::GetDestinationByID(DestinationID::NamibianSafari));
    Refresh(); // closed
    EXPECT_FALSE(ScrapbookController::state_.Scrapbook->IsShownSelf());
    EXPECT_FALSE(ScrapbookController::state_.Gallery->IsShownSelf());
    EXPECT_TRUE(Section("NamibianSafari").IsShownSelf());
    EXPECT_FALSE(Section("JapaneseForest").IsShownSelf());

    ScrapbookController::state_.Scrapbook->Show();
    ScrapbookController::state_.Gallery->Show();
    // True flips to the left and false to the right. With two sections unlocked, either leads from
    // the safari to the forest.
    ScrapbookController::SwitchGallerySection(true); // the player flips to the forest
    ASSERT_TRUE(Section("JapaneseForest").IsShownSelf());
    Refresh();
    EXPECT_TRUE(ScrapbookController::state_.Scrapbook->IsShownSelf());
    EXPECT_TRUE(ScrapbookController::state_.Gallery->IsShownSelf());
    EXPECT_TRUE(Section("NamibianSafari").IsShownSelf());
    EXPECT_FALSE(Section("JapaneseForest").IsShownSelf());
    // Rebuilt, not added to: still one photograph per animal.
    EXPECT_EQ(PhotoNames("NamibianSafari").size(), 2u);
    EXPECT_EQ(PhotoNames("JapaneseForest").size(), 8u);
}

// The animal is added straight to the published list, which gives the forest nine. Its index would
// be 8, past the last of the eight slots, so it gets no photograph even though it has been met,
// and the eight placeholders stay.
TEST_F(ScrapbookGallery, AninthAnimalAtADestinationIsLeftOutInsteadOfOverrunningTheSlots) {
    Animal::ListOfAnimals.push_back(Animal(A::Zebra, "Zebra", "", DestinationID::JapaneseForest,
                                           {FoodID::Berries}, Rarity::Common, false));
    Meet(A::Zebra);
    Refresh();
    EXPECT_EQ(PhotoNames("JapaneseForest"), std::vector<std::string>(8, "Photo-DEFAULT"));
}

// A plain test without the fixture: the text is made from the records alone and needs neither
// engine nor scene. It therefore resets the game itself, before and after, so that its records do
// not reach another test.
TEST(ScrapbookDetails, InfoTextHasRarityFoodsAndRequirementLines) {
    ww::Reset();
    DataAggregator data = ScrapbookCatalogue();
    Publish(data);
    // The animal's own food list is empty, so the foods in the text can come only from the second
    // argument, not from the animal.
    auto animal = [](Rarity rarity, bool needsDecoration,
                     DestinationID where = DestinationID::JapaneseForest) {
        return Animal(A::Tanuki, "Tanuki", "", where, {}, rarity, needsDecoration);
    };
    struct Case {
        Animal animal;
        std::vector<FoodID> foods;
        std::string expected;
    };
    // The text has three lines: rarity, foods and requirement. Foods keep the order given, joined
    // by a comma and a space, and an empty list still leaves the label. The decoration is found by
    // the animal's destination, so the same flag names the shrine in the forest and gives the
    // general wording in the safari.
    const Case cases[] = {
        {animal(Rarity::Uncommon, false),
         {FoodID::Berries, FoodID::Fish},
         "<b><color=#D98639>Uncommon</color></b>\n<b>Foods: </b>Wild Berries, Fish\nNo Requirements"},
        {animal(Rarity::Common, true),
         {FoodID::Fish},
         "<b><color=#2C803C>Common</color></b>\n<b>Foods: </b>Fish\nRequires the <b>Shinto Shrine</b>"},
        {animal(Rarity::Rare, false),
         {},
         "<b><color=#D74038>Rare</color></b>\n<b>Foods: </b>\nNo Requirements"},
        // No decoration in the catalogue for the safari.
        {animal(Rarity::UltraRare, true, DestinationID::NamibianSafari),
         {FoodID::Leaves},
         "<b><color=#EA11B6>Ultra Rare</color></b>\n<b>Foods: </b>Leaves\nRequires the decoration"},
        // No rarity: the info starts with a line break.
        {animal(Rarity::Null, false), {FoodID::Berries}, "\n<b>Foods: </b>Wild Berries\nNo Requirements"},
        // A food the catalogue no longer has is skipped, with no stray separator.
        {animal(Rarity::Common, false),
         {FoodID::Steak, FoodID::Fish},
         "<b><color=#2C803C>Common</color></b>\n<b>Foods: </b>Fish\nNo Requirements"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ScrapbookController::DetailInfoText(c.animal, c.foods), c.expected);
    ww::Reset();
}

} // namespace
} // namespace ww::testing
