// Moving through the scrapbook: back one page at a time, flipping the gallery's sections, and the
// stickers that sway on the beat.
#include "game/scrapbook_fixture.hpp"
#include "scrapbook/scrapbook_sticker.hpp"
#include "sound/music_beat.hpp"
#include "view/animator.hpp"
#include "view/scene.hpp"

namespace ww::testing {
namespace {

using SC = ScrapbookController;

// One animal is met before the scrapbook is built, so the first slot of the forest holds a
// photograph that can be clicked without a refresh.
class ScrapbookNavigation : public ScrapbookTest {
protected:
    void SetUp() override {
        ScrapbookTest::SetUp();
        Meet(AnimalID::SikaDeer);
        ScrapbookController::InitScrapbook();
    }
    void Click(const std::string& path) { Get(path).Get<view::Button>()->Click(); }
    // The refresh brings the new sections into AvailableGallerySections, the list that flips and
    // ShownSection go through.
    void UnlockAll() {
        Unlock(DestinationID::NamibianSafari);
        Unlock(DestinationID::Antarctica);
        SC::UpdateGalleryPhotos();
    }
    // Joins the names of the sections shown. Two at once would give "JapaneseForest,Antarctica"
    // and none an empty string, so comparing with one name also proves that the others are hidden.
    std::string ShownSection() {
        std::string shown;
        for (view::Object* section : SC::state_.AvailableGallerySections)
            if (section->IsShownSelf()) shown += (shown.empty() ? "" : ",") + section->Name();
        return shown;
    }
    // Which pages have their own flag set, front to back.
    std::string Pages() {
        // The pages' flags are read apart from the scrapbook's own, so "closed menu" is a normal
        // result: the menu stays set while the scrapbook around it is hidden.
        std::string pages = SC::IsScrapbookOpen() ? "open" : "closed";
        for (auto [page, open] : {std::pair{"menu", SC::IsScrapbookMenuOpen()},
                                  {"gallery", SC::IsScrapbookGalleryOpen()},
                                  {"collections", SC::IsScrapbookCollectionsOpen()},
                                  {"details", SC::IsScrapbookDetailsOpen()}})
            if (open) pages += std::string(" ") + page;
        return pages;
    }
};

TEST_F(ScrapbookNavigation, BackStepsFromTheDetailsToTheGalleryTheMenuAndClosed) {
    UnlockAll();
    Click("scrapbook-icon");
    EXPECT_EQ(Pages(), "open menu");
    Click("Scrapbook-Menu/Gallery-Button");
    EXPECT_EQ(Pages(), "open gallery");
    SC::SwitchGallerySection(false);
    ASSERT_EQ(ShownSection(), "NamibianSafari");
    SC::SwitchGallerySection(true);
    // Slot 0 belongs to SikaDeer, the forest's first animal, which SetUp has met. A placeholder
    // there would open nothing.
    Get("JapaneseForest/Scroll View/Viewport/Content").ChildAt(0)->Get<view::Button>()->Click();
    EXPECT_EQ(Pages(), "open details");

    SC::BackOutScrapbook();
    EXPECT_EQ(Pages(), "open gallery");
    EXPECT_EQ(ShownSection(), "JapaneseForest");
    Click("Gallery/back");
    EXPECT_EQ(Pages(), "open menu");
    SC::BackOutScrapbook();
    // Closing hides the scrapbook but not the menu, which is why the next click on the icon lands
    // on the menu again.
    EXPECT_EQ(Pages(), "closed menu");
    SC::BackOutScrapbook(); // closed: nothing
    EXPECT_EQ(Pages(), "closed menu");
    Click("scrapbook-icon");
    EXPECT_EQ(Pages(), "open menu");
}

TEST_F(ScrapbookNavigation, BackFromTheCollectionsReturnsToTheMenu) {
    Click("scrapbook-icon");
    Click("Scrapbook-Menu/Collections-Button");
    EXPECT_EQ(Pages(), "open collections");
    Click("Collections/Header/back");
    EXPECT_EQ(Pages(), "open menu");
}

// The sections go in the order forest, safari, Antarctica. Left from index 0 wraps to 2, then
// right goes to 0, 1, 2 and wraps to 0 again.
TEST_F(ScrapbookNavigation, FlipsWrapRoundTheUnlockedSections) {
    UnlockAll();
    ASSERT_EQ(ShownSection(), "JapaneseForest");
    struct Step {
        void (*flip)();
        const char* shown;
    };
    // The flips do nothing while the scrapbook is closed, so it has to be opened before the steps
    // run.
    Click("scrapbook-icon");
    for (const Step& step :
         {Step{&SC::FlipScrapbookLeft, "Antarctica"}, Step{&SC::FlipScrapbookRight, "JapaneseForest"},
          Step{&SC::FlipScrapbookRight, "NamibianSafari"}, Step{&SC::FlipScrapbookRight, "Antarctica"},
          Step{&SC::FlipScrapbookRight, "JapaneseForest"}}) {
        step.flip();
        EXPECT_EQ(ShownSection(), step.shown);
    }
    // Each section's own arrows flip from that section.
    Click("JapaneseForest/Left");
    EXPECT_EQ(ShownSection(), "Antarctica");
    Click("Antarctica/Right");
    EXPECT_EQ(ShownSection(), "JapaneseForest");
}

TEST_F(ScrapbookNavigation, NoFlipWhileClosedOrOnTheDetailsPage) {
    UnlockAll();
    SC::FlipScrapbookRight(); // closed
    EXPECT_EQ(ShownSection(), "JapaneseForest");
    Click("scrapbook-icon");
    Click("Scrapbook-Menu/Gallery-Button");
    // Opens the details page directly, in place of a click on the photograph.
    SC::UpdateAnimalDetails(*Animal::GetAnimalByID(AnimalID::SikaDeer));
    SC::FlipScrapbookRight();
    SC::FlipScrapbookLeft();
    EXPECT_EQ(ShownSection(), "JapaneseForest");
}

// With a single section the wrap leads back to where it started, so it must stay shown and not be
// hidden on the way.
TEST_F(ScrapbookNavigation, WithOneDestinationAFlipChangesNothing) {
    Click("scrapbook-icon");
    SC::FlipScrapbookLeft();
    EXPECT_EQ(ShownSection(), "JapaneseForest");
    SC::SwitchGallerySection(&Get("Gallery/Antarctica"), true); // a locked section: nothing
    EXPECT_EQ(ShownSection(), "JapaneseForest");
}

TEST_F(ScrapbookNavigation, AStickerStartsInTheBeatsPoseAndFollowsItsFlips) {
    auto scene = std::make_unique<view::Scene>("Stickers");
    view::Object& sticker = scene->AddRoot("Sticker");
    auto& animator = sticker.Add<view::Animator>();
    animator.states = {{"State1", "tilt-left"}, {"State2", "tilt-right"}};
    sticker.AddComponent(engine.registry().CreateBehaviour("ScrapbookSticker"));
    // Hidden before the scene is added, so that the sticker is first shown below, after the beat
    // has been set. The starting pose is then taken from that beat and not from the animator's
    // first state.
    sticker.Hide();
    engine.AddScene(std::move(scene));
    auto& behaviour = *sticker.Get<ScrapbookSticker>();

    MusicBeat::state_.IsFirstFrame = false;
    sticker.Show();
    EXPECT_EQ(animator.CurrentState(), "State2");
    EXPECT_FALSE(animator.GetBool("FirstState"));

    MusicBeat::state_.IsFirstFrame = true;
    // Update is called by hand because no frames run in this test. The sticker compares the beat
    // with its pose: true belongs to State1, false to State2.
    behaviour.Update();
    EXPECT_TRUE(animator.GetBool("FirstState"));
    EXPECT_EQ(animator.CurrentState(), "State1");
    // Moves the animation on within its state. If the next Update played the state again, the time
    // would fall back from 0.2 to 0.
    animator.Advance(0.2);
    behaviour.Update(); // the same beat: the pose is not restarted
    EXPECT_DOUBLE_EQ(animator.StateTime(), 0.2);

    MusicBeat::state_.IsFirstFrame = false;
    behaviour.Update();
    EXPECT_FALSE(animator.GetBool("FirstState"));
    EXPECT_EQ(animator.CurrentState(), "State2");
}

} // namespace
} // namespace ww::testing
