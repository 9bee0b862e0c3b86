// The game's own scenes, loaded with the game's registry: every object the code finds by path,
// name or tag is there with the components it needs, the screen's buttons do what they say, and
// the start-up layout turns the authored anchors into the intended picture.

#include "catalogue/catalogue_loader.hpp"
#include "scenery/animal_disabler.hpp"
#include "shell/game_boot.hpp"
#include "shell/main_controller.hpp"
#include "travel/loading_location.hpp"
#include "view/animation_clip.hpp"
#include "view/animator.hpp"
#include "view/aspect_keeper.hpp"
#include "view/audio_source.hpp"
#include "view/button.hpp"
#include "view/content_loader.hpp"
#include "view/engine.hpp"
#include "view/image.hpp"
#include "view/layer.hpp"
#include "view/picture.hpp"
#include "view/text.hpp"
#include "visits/animal_controller.hpp"
#include "visits/food_controller.hpp"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <gtest/gtest.h>
#include <set>
#include <string>
#include <vector>

namespace ww {
namespace {

namespace fs = std::filesystem;
using view::Object;

const fs::path kContent = fs::path(WW_SOURCE_DIR) / "content";

const DataAggregator& Catalogue() {
    static const DataAggregator catalogue = LoadCatalogue(kContent / "catalogue.json");
    return catalogue;
}

enum Need : unsigned {
    kNone = 0,
    kText = 1,
    kImage = 2,
    kButton = 4,
    kLayer = 8,
    kAudio = 16,
    kAnimator = 32
};

std::string Missing(const Object& o, unsigned needs) {
    std::string missing;
    if ((needs & kText) && !o.Get<view::Text>()) missing += " Text";
    if ((needs & kImage) && !o.Get<view::Image>()) missing += " Image";
    if ((needs & kButton) && !o.Get<view::Button>()) missing += " Button";
    if ((needs & kLayer) && !o.Get<view::Layer>()) missing += " Layer";
    if ((needs & kAudio) && !o.Get<view::AudioSource>()) missing += " AudioSource";
    if ((needs & kAnimator) && !o.Get<view::Animator>()) missing += " Animator";
    return missing;
}

std::vector<std::string> Names(const std::vector<Object*>& objects) {
    std::vector<std::string> names;
    for (const Object* o : objects)
        names.push_back(o->Name());
    std::sort(names.begin(), names.end());
    return names;
}

std::vector<std::string> Sorted(std::vector<std::string> v) {
    std::sort(v.begin(), v.end());
    return v;
}

bool HasSprite(const Object& o, const std::string& sprite) {
    const auto* image = o.Get<view::Image>();
    return image && image->sprite == sprite;
}

// The food's picture alone, drawn smaller than its place (the place is as wide as a third of the
// screen; a strawberry is not drawn as big as the deer) and standing at the place's bottom.
bool ShowsFoodAtItsOwnSize(const Object& o, const std::string& sprite) {
    const auto* image = o.Get<view::Image>();
    if (!image) return false;
    const auto layers = view::ParsePicture(image->sprite);
    return layers.size() == 1 && layers[0].sprite == sprite && layers[0].box.width <= 0.6f &&
           layers[0].box.height <= 0.6f && layers[0].box.y <= 0.15f;
}

// An engine with the game registered, the catalogue published and the scenes of one test loaded.
class GameScenes : public ::testing::Test {
protected:
    void SetUp() override {
        view::SetCurrent(&engine_);
        RegisterGame(engine_.registry());
        Publish(Catalogue());
    }
    void TearDown() override {
        ResetGame();
        view::SetCurrent(nullptr);
    }

    view::Scene& Load(const std::string& name) {
        return engine_.AddScene(
            view::LoadSceneFile(kContent / "scenes" / (name + ".json"), engine_.registry()));
    }
    Object& Found(const std::string& path) {
        Object* o = engine_.Find(path);
        if (!o) ADD_FAILURE() << "no shown object at \"" << path << "\"";
        static Object none("none");
        return o ? *o : none;
    }
    view::Rect World(const std::string& path) { return Found(path).WorldRect(); }

    view::Engine engine_;
};

TEST_F(GameScenes, EverySceneLoadsWithTheGamesRegistry) {
    std::vector<std::string> scenes{"Main"};
    for (const Destination& d : Catalogue().Destinations)
        scenes.push_back(ToString(d.DestinationID()));
    for (const std::string& name : scenes) {
        SCOPED_TRACE(name);
        std::unique_ptr<view::Scene> scene;
        ASSERT_NO_THROW(scene =
                            view::LoadSceneFile(kContent / "scenes" / (name + ".json"), engine_.registry()));
        EXPECT_EQ(scene->Name(), name);
    }
}

// What start-up and the shop, the notices, the incense display and the new-animal alert find by
// path while the screen is as authored (shown objects only).
TEST_F(GameScenes, MainHasTheObjectsStartUpFindsShown) {
    Load("Main");
    const struct {
        const char* path;
        unsigned needs;
    } cases[] = {
        {"Loading", kLayer},
        {"Money/Canvas", kNone},
        {"Money/Canvas/icon", kImage},
        {"Money/Canvas/wallet", kText},
        {"Advertisement-Canvas", kLayer},
        {"Food-Store", kNone},
        {"Food-Store-Popup", kNone},
        {"FoodStore-Foods", kLayer},
        {"FoodStore-Decorations", kLayer},
        {"FoodStore-Incense", kLayer},
        {"FoodStore-Foods/Button", kImage | kButton},
        {"FoodStore-Decorations/Button", kImage | kButton},
        {"FoodStore-Incense/Button", kImage | kButton},
        {"FoodStore-Foods/Container", kNone},
        {"FoodStore-Decorations/Container", kNone},
        {"FoodStore-Incense/Container", kNone},
        {"FoodStore-Foods/Container/Food", kNone},
        {"FoodStore-Decorations/Container/Decorations", kNone},
        {"FoodStore-Incense/Container/Incenses", kNone},
        {"FoodStore-Incense/Container/Incenses/ExoticIncense/Buy-Button", kButton},
        {"FoodStore-Incense/Container/Incenses/ExoticIncense/Buy-Button/Text", kText},
        {"FoodStore-Incense/Container/Incenses/SweetIncense/Buy-Button", kButton},
        {"FoodStore-Incense/Container/Incenses/SweetIncense/Buy-Button/Text", kText},
        {"FoodStore-Incense/Container/Incenses/ExoticDescription", kText},
        {"FoodStore-Incense/Container/Incenses/SweetDescription", kText},
        {"Notification-Wrapper", kLayer},
        {"Notification-Inside", kNone},
        {"notification-background", kButton},
        {"notification-header-text", kText},
        {"notification-body-text", kText},
        {"notification-ok-button", kButton},
        {"notification-ok-button-text", kText},
        {"New-Photo-Alert", kButton | kAnimator},
        {"New-Photo-Alert/Inner/New-Photo-Example", kNone},
        {"New-Photo-Alert/Inner/Photo", kNone},
        {"Incenses-Display/Incense-SafeSpace/ExoticIncense", kNone},
        {"Incenses-Display/Incense-SafeSpace/SweetIncense", kNone},
        {"Incenses-Display/Incense-SafeSpace/ExoticIncense/Text", kText},
        {"Incenses-Display/Incense-SafeSpace/SweetIncense/Text", kText},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.path);
        const Object* o = engine_.Find(c.path);
        ASSERT_NE(o, nullptr) << "not found among the shown objects";
        EXPECT_EQ(Missing(*o, c.needs), "");
    }
    // Looked up by name among all objects: exactly one of each.
    for (const char* name : {"notification-header-text", "notification-body-text",
                             "notification-ok-button-text", "Notification-Wrapper", "Loading", "Food-Store"})
        EXPECT_EQ(engine_.FindAllByName(name).size(), 1u) << name;
}

// Every object each screen declares it needs from the main scene, its menus' pages included.
TEST_F(GameScenes, MainHasEveryObjectTheScreensDeclare) {
    Load("Main");
    const auto& contracts = engine_.registry().Contracts();
    EXPECT_GE(contracts.size(), 11u);
    for (const auto& make : contracts) {
        const view::ViewContract contract = make();
        EXPECT_EQ(contract.Missing(), std::vector<std::string>{}) << contract.Who();
    }
}

TEST_F(GameScenes, ShopStartsOnTheFoodsTabWithItsButtonLit) {
    Load("Main");
    // The current tab is read back from the drawing orders; the tab switches tint the buttons
    // (v, v, v, 255): 255 for the tab in front, 217 for the others.
    const struct {
        const char* panel;
        int order;
        float grey;
    } tabs[] = {
        {"FoodStore-Foods", 503, 255}, {"FoodStore-Decorations", 502, 217}, {"FoodStore-Incense", 502, 217}};
    for (const auto& t : tabs) {
        SCOPED_TRACE(t.panel);
        const Object* panel = engine_.Find(t.panel);
        ASSERT_NE(panel, nullptr);
        ASSERT_EQ(Missing(*panel, kLayer), "");
        EXPECT_EQ(panel->Get<view::Layer>()->order, t.order);
        ASSERT_NE(panel->Child("Button"), nullptr);
        ASSERT_EQ(Missing(*panel->Child("Button"), kImage), "");
        const view::Color c = panel->Child("Button")->Get<view::Image>()->color;
        for (float channel : {c.r, c.g, c.b})
            EXPECT_NEAR(channel * 255, t.grey, 0.5);
        EXPECT_NEAR(c.a, 1, 1e-6);
    }
}

// One row per food offered anywhere, per decoration, and the two incense rows; each row with the
// children the shop reaches below its name, and that name unique on the whole screen.
TEST_F(GameScenes, ShopHasOneRowPerCatalogueItem) {
    Load("Main");
    std::vector<std::string> foods, decorations;
    for (const Food& f : Catalogue().Foods)
        if (!f.AvailableDestinations().empty()) foods.push_back(ToString(f.FoodID()));
    for (const Decoration& d : Catalogue().Decorations)
        decorations.push_back(ToString(d.ID()));
    const struct {
        const char* tag;
        std::vector<std::string> names;
    } cases[] = {{"Food-Store-Food", foods},
                 {"Food-Store-Decoration", decorations},
                 {"Food-Store-Incense", {"ExoticIncense", "SweetIncense"}}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.tag);
        const std::vector<Object*> rows = engine_.FindAllWithTag(c.tag);
        EXPECT_EQ(Names(rows), Sorted(c.names));
        for (const Object* row : rows) {
            SCOPED_TRACE(row->Name());
            // The shop reaches a row's parts by paths below its name. (The incense rows share their names
            // with the incense indicators and are reached by full paths.)
            if (std::string(c.tag) != "Food-Store-Incense") {
                EXPECT_EQ(engine_.FindAllByName(row->Name()).size(), 1u);
            }
            ASSERT_NE(row->Child("Image"), nullptr);
            ASSERT_NE(row->Child("Text"), nullptr);
            EXPECT_EQ(Missing(*row->Child("Text"), kText), "");
            ASSERT_NE(row->Child("Buy-Button"), nullptr);
            EXPECT_EQ(Missing(*row->Child("Buy-Button"), kButton), "");
            // The shop wires the click at run time; an authored action would run as well.
            EXPECT_TRUE(row->Child("Buy-Button")->Get<view::Button>()->authored.empty());
            ASSERT_NE(row->Child("Buy-Button/Text"), nullptr);
            EXPECT_EQ(Missing(*row->Child("Buy-Button/Text"), kText), "");
        }
    }
}

TEST_F(GameScenes, TaggedObjectsAreTheOnesTheShellCollects) {
    Load("Main");
    EXPECT_EQ(Names(engine_.FindAllWithTag("UI-Button-TOP")),
              Sorted({"plane-icon", "scrapbook-icon", "notice-icon", "food-icon"}));
    EXPECT_EQ(Names(engine_.FindAllWithTag("UI-Button-BOT")), Sorted({"options-icon", "store-icon"}));
    for (const char* tag : {"UI-Button-TOP", "UI-Button-BOT"}) {
        for (const Object* b : engine_.FindAllWithTag(tag)) {
            EXPECT_EQ(Missing(*b, kButton), "") << b->Name();
            EXPECT_NE(b->Get<view::AspectKeeper>(), nullptr) << b->Name();
        }
    }
    // The sounds the code plays by name.
    std::set<std::string> sounds;
    for (const Object* s : engine_.FindAllWithTag("Sound-Effect")) {
        ASSERT_EQ(Missing(*s, kAudio), "") << s->Name();
        EXPECT_EQ(s->Get<view::AudioSource>()->clip, s->Name());
        sounds.insert(s->Name());
    }
    EXPECT_TRUE(sounds.count("Kaching"));
    EXPECT_TRUE(sounds.count("BOP"));
    // A safe space is fitted by insets from its parent's edges: it must stretch over its parent.
    // Hidden menus included: their set-ups fit them as well.
    engine_.ForEachObject([](Object& space) {
        if (space.Tag() != "Safe-Space") return;
        EXPECT_EQ(space.anchorMin(), (view::Vector2{0, 0})) << space.Path();
        EXPECT_EQ(space.anchorMax(), (view::Vector2{1, 1})) << space.Path();
    });
}

// The job board's four notes (tag "Job-Notice", numbered by slot) with their two texts, and the
// job-finished bubble with its parts and entry animation.
TEST_F(GameScenes, JobBoardHasFourNotesAndTheFinishedBubble) {
    Load("Main");
    std::vector<Object*> notes;
    engine_.ForEachObject([&](Object& o) {
        if (o.Tag() == "Job-Notice") notes.push_back(&o);
    });
    EXPECT_EQ(Names(notes), Sorted({"Job-Notice-1", "Job-Notice-2", "Job-Notice-3", "Job-Notice-4"}));
    for (const Object* note : notes) {
        SCOPED_TRACE(note->Name());
        for (const char* part : {"Job-Text", "Job-Reward"}) {
            ASSERT_NE(note->Child(part), nullptr) << part;
            EXPECT_EQ(Missing(*note->Child(part), kText), "") << part;
        }
    }
    const Object* bubble = engine_.FindIncludingHidden("Job-Finish-Noti");
    ASSERT_NE(bubble, nullptr);
    ASSERT_EQ(Missing(*bubble, kAnimator), "");
    EXPECT_TRUE(bubble->Get<view::Animator>()->states.count("job-bubble-enter"));
    for (const char* part : {"header", "break", "job", "payment"})
        EXPECT_NE(bubble->Child(part), nullptr) << part;
    EXPECT_EQ(Missing(*bubble->Child("job"), kText), "");
    EXPECT_EQ(Missing(*bubble->Child("payment"), kText), "");
}

// The scrapbook: a gallery section per destination with the parts its refresh reaches below the
// section's name, the layout examples, the details page's texts and the stickers' two states.
TEST_F(GameScenes, ScrapbookHasASectionPerDestination) {
    Load("Main");
    std::vector<Object*> sections, stickers;
    engine_.ForEachObject([&](Object& o) {
        if (o.Tag() == "Gallery-Section") sections.push_back(&o);
        if (o.Tag() == "Scrapbook-Sticker") stickers.push_back(&o);
    });
    std::vector<std::string> destinations;
    for (const Destination& d : Catalogue().Destinations)
        destinations.push_back(ToString(d.DestinationID()));
    EXPECT_EQ(Names(sections), Sorted(destinations));
    for (const Object* section : sections) {
        SCOPED_TRACE(section->Name());
        for (const char* part : {"Scroll View", "Scroll View/Viewport/Content", "Underline", "Left", "Right",
                                 "Text", "Completion-Star", "Completion-Star-Empty"})
            EXPECT_NE(section->Child(part), nullptr) << part;
        EXPECT_EQ(Missing(*section->Child("Left"), kButton), "");
        EXPECT_EQ(Missing(*section->Child("Right"), kButton), "");
        EXPECT_EQ(Missing(*section->Child("Text"), kText), "");
    }
    for (const char* path : {"Gallery/Gallery-Photo-Example", "Animal-Details/Detail-Photo-Example",
                             "Animal-Details/PictureArea", "bg-leaves",
                             "Scrapbook-Safe-Space/Collections/Scroll View/Viewport/Content"})
        EXPECT_NE(engine_.FindIncludingHidden(path), nullptr) << path;
    for (const char* path :
         {"Animal-Details/Appearance-Count", "Animal-Details/Info", "Animal-Details/Description"}) {
        const Object* o = engine_.FindIncludingHidden(path);
        ASSERT_NE(o, nullptr) << path;
        EXPECT_EQ(Missing(*o, kText), "") << path;
    }
    EXPECT_FALSE(stickers.empty());
    for (const Object* sticker : stickers) {
        ASSERT_EQ(Missing(*sticker, kAnimator), "") << sticker->Name();
        EXPECT_TRUE(sticker->Get<view::Animator>()->states.count("State1")) << sticker->Name();
        EXPECT_TRUE(sticker->Get<view::Animator>()->states.count("State2")) << sticker->Name();
    }
}

// The travel menu: a button per catalogue destination, named after it, each with its blocker and
// the blocker's buy button; the normal list in front of the bonus list.
TEST_F(GameScenes, TravelMenuHasAButtonPerDestination) {
    Load("Main");
    for (const char* path :
         {"Travel-Safe-Space/Travel-Header", "Travel-Safe-Space/Button", "Travel-Safe-Space/Travel-Normal",
          "Travel-Safe-Space/Travel-Bonus", "Travel-Normal/Button", "Travel-Bonus/Button",
          "Travel-Normal/Image", "Travel-Bonus/Image", "Travel-Normal/Image/Scroll View/Viewport/Content"})
        EXPECT_NE(engine_.FindIncludingHidden(path), nullptr) << path;
    EXPECT_EQ(engine_.FindIncludingHidden("Travel-Safe-Space/Travel-Normal")->Get<view::Layer>()->order,
              1003);
    EXPECT_EQ(engine_.FindIncludingHidden("Travel-Safe-Space/Travel-Bonus")->Get<view::Layer>()->order, 1002);

    std::vector<Object*> buttons;
    engine_.ForEachObject([&](Object& o) {
        if (o.Tag() == "Travel-Button") buttons.push_back(&o);
    });
    std::vector<std::string> destinations;
    for (const Destination& d : Catalogue().Destinations)
        destinations.push_back(ToString(d.DestinationID()));
    EXPECT_EQ(Names(buttons), Sorted(destinations));
    for (const std::string& id : destinations) {
        SCOPED_TRACE(id);
        const Object* blocker = engine_.FindIncludingHidden(id + "/BuyBlocker");
        ASSERT_NE(blocker, nullptr);
        EXPECT_EQ(blocker->Parent()->Tag(), "Travel-Button");
        const Object* buy = engine_.FindIncludingHidden(id + "/BuyBlocker/BuyButton");
        ASSERT_NE(buy, nullptr);
        EXPECT_EQ(Missing(*buy, kButton), "");
    }
}

// The main store: three sections with the promotions section in front, the four promotion
// buttons, and the five coin packs by the names their amounts are read from.
TEST_F(GameScenes, StoreHasItsSectionsPromotionsAndCoinPacks) {
    Load("Main");
    const struct {
        const char* section;
        int order;
    } sections[] = {{"Store-Safe-Space/Store-Promos", 851},
                    {"Store-Safe-Space/Store-Coins", 850},
                    {"Store-Safe-Space/Store-Areas", 850}};
    for (const auto& c : sections) {
        SCOPED_TRACE(c.section);
        const Object* section = engine_.FindIncludingHidden(c.section);
        ASSERT_NE(section, nullptr);
        ASSERT_NE(section->Get<view::Layer>(), nullptr);
        EXPECT_EQ(section->Get<view::Layer>()->order, c.order);
        EXPECT_NE(section->Child("Button"), nullptr);
        EXPECT_NE(section->Child("Area"), nullptr);
    }
    for (const char* path :
         {"Store-Safe-Space/Store-Header", "Store-Safe-Space/Button", "Store-Promos/Area/Title",
          "Store-Promos/Area/Instant-Animal/Button", "Store-Promos/Area/Exotic-Incense/Button",
          "Store-Promos/Area/Sweet-Incense/Button", "Store-Promos/Area/Free-Coins/Button"}) {
        SCOPED_TRACE(path);
        const Object* o = engine_.FindIncludingHidden(path);
        ASSERT_NE(o, nullptr);
        if (std::string(path).ends_with("/Button")) {
            EXPECT_EQ(Missing(*o, kButton), "");
        }
    }
    std::vector<Object*> packs;
    engine_.ForEachObject([&](Object& o) {
        if (o.Tag() == "Store-Coin") packs.push_back(&o);
    });
    EXPECT_EQ(Names(packs), Sorted({"5,000", "20,000", "40,000", "75,000", "150,000"}));
    for (const Object* pack : packs)
        EXPECT_EQ(Missing(*pack, kButton), "") << pack->Name();
}

// Clicking the screen's own buttons: each opens or closes what it says, by its authored actions.
TEST_F(GameScenes, ScreenButtonsShowAndHideTheirScreens) {
    Load("Main");
    const struct {
        const char* button;
        const char* target;
        bool shownAfter;
    } cases[] = {
        {"food-icon", "Food-Store", true},
        {"plane-icon", "Travel", true},
        {"scrapbook-icon", "Scrapbook", true},
        {"notice-icon", "Job Board", true},
        {"store-icon", "Store", true},
        {"options-icon", "Settings", true},
        {"notification-ok-button", "Notification-Wrapper", false},
        {"notification-background", "Notification-Wrapper", false},
        {"Travel-Safe-Space/Button", "Travel", false},
        {"Store-Safe-Space/Button", "Store", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.button);
        Object* target = engine_.FindIncludingHidden(c.target);
        ASSERT_NE(target, nullptr);
        target->SetShown(!c.shownAfter);
        Object* button = engine_.FindIncludingHidden(c.button);
        ASSERT_NE(button, nullptr);
        button->Get<view::Button>()->Click();
        EXPECT_EQ(target->IsShownSelf(), c.shownAfter);
    }
    // Every close button closes the screen it sits on.
    std::vector<Object*> closers;
    engine_.ForEachObject([&](Object& o) {
        if (o.Tag() == "Close-Button") closers.push_back(&o);
    });
    std::set<std::string> closed;
    for (Object* close : closers) {
        SCOPED_TRACE(close->Path());
        Object* screen = close->Parent();
        while (screen->Parent())
            screen = screen->Parent();
        screen->Show();
        close->Get<view::Button>()->Click();
        EXPECT_FALSE(screen->IsShownSelf());
        closed.insert(screen->Name());
    }
    EXPECT_EQ(closed, (std::set<std::string>{"Food-Store", "Job Board", "Scrapbook", "Settings"}));
}

// Start-ups run in scene order: the loading screen's label finds itself before the controller's
// start-up names the destination on it.
TEST_F(GameScenes, MainControllerComesAfterTheLoadingLabel) {
    Load("Main");
    std::vector<std::string> order;
    const MainController* controller = nullptr;
    engine_.ForEachObject([&](Object& o) {
        if (o.Get<LoadingLocation>()) {
            order.push_back("LoadingLocation");
            EXPECT_NE(o.Get<view::Text>(), nullptr);
            EXPECT_TRUE(o.IsShownInHierarchy()) << "it starts only once shown";
        }
        if (auto* c = o.Get<MainController>()) {
            order.push_back("MainController");
            controller = c;
        }
    });
    EXPECT_EQ(order, (std::vector<std::string>{"LoadingLocation", "MainController"}));
    ASSERT_NE(controller, nullptr);
    EXPECT_EQ(controller->DataCollection, "catalogue.json");
}

// Screens the layout is checked on: the reference phone and the desktop window.
const view::Screen kScreens[] = {{750, 1334, {0, 0, 750, 1334}}, {450, 900, {0, 0, 450, 900}}};

// The start-up layout: the button columns hang in the top-right and stand in the bottom-right
// corner as squares of one slot, the wallet's number starts after its coin, the wallet bar stays
// clear of the buttons, and a tap at the centre of every button reaches that button.
TEST_F(GameScenes, StartUpLayoutGivesRoundButtonsInTheCorners) {
    Load("Main");
    for (const char* cover :
         {"Loading", "Advertisement-Canvas", "Notification-Wrapper", "New-Photo-Alert", "Food-Store"})
        engine_.Find(cover)->Hide();
    for (const view::Screen& screen : kScreens) {
        SCOPED_TRACE(std::to_string(screen.width) + "x" + std::to_string(screen.height));
        engine_.screen() = screen;
        MainController::SetupSafeSpaces();
        MainController::SetupCloseButtons();
        MainController::SetupButtonColumns();
        MainController::SetupWallet();
        engine_.BuildDrawList();

        const float W = float(screen.width), H = float(screen.height), u = W / 6;
        const struct {
            const char* name;
            float top; // expected top edge
        } buttons[] = {{"plane-icon", H - 37.5f},          {"scrapbook-icon", H - 37.5f - u},
                       {"notice-icon", H - 37.5f - 2 * u}, {"food-icon", H - 37.5f - 3 * u},
                       {"options-icon", 37.5f + u},        {"store-icon", 37.5f + 2 * u}};
        for (const auto& c : buttons) {
            SCOPED_TRACE(c.name);
            const view::Rect r = World(c.name);
            EXPECT_NEAR(r.width, u, 0.01);
            EXPECT_NEAR(r.height, u, 0.01);
            EXPECT_NEAR(r.xMax(), W - 37.5f, 0.01);
            EXPECT_NEAR(r.yMax(), c.top, 0.01);
            Object* hit = engine_.HitTest({r.x + r.width / 2, r.y + r.height / 2});
            while (hit && !hit->Get<view::Button>())
                hit = hit->Parent();
            ASSERT_NE(hit, nullptr);
            EXPECT_EQ(hit->Name(), c.name);
        }

        const view::Rect icon = World("Money/Canvas/icon"), wallet = World("Money/Canvas/wallet");
        EXPECT_NEAR(wallet.x, icon.xMax(), 0.01);
        EXPECT_GT(wallet.width, 2 * icon.width);
        EXPECT_NEAR(World("Money/Canvas").yMax(), H - 20, 0.01);
        EXPECT_LT(World("Money/Canvas/Pill").xMax(), World("plane-icon").x) << "the bar overlaps the buttons";
        EXPECT_GT(icon.yMin(), World("plane-icon").yMin() - 1) << "the wallet bar leaves the top band";
    }
}

// The destination shop after its refresh: the offered foods stacked from the list's top, each
// row's picture, text and buy button inside the row, every row inside the list.
TEST_F(GameScenes, ShopRowsOfTheBusiestDestinationFitTheList) {
    Load("Main");
    size_t most = 0;
    for (const Destination& d : Catalogue().Destinations)
        most = std::max(most, Food::GetFoodsByDestinationID(d.DestinationID()).size());
    ASSERT_GT(most, 0u);
    std::vector<Object*> rows = engine_.FindAllWithTag("Food-Store-Food");
    ASSERT_GE(rows.size(), most);
    rows.resize(most);
    for (size_t b = 0; b < rows.size(); ++b)
        rows[b]->SetOffsetMax({-10, -(rows[b]->rect().height * float(b))});
    engine_.BuildDrawList();
    const view::Rect list = World("FoodStore-Foods/Container/Food");
    float previousBottom = list.yMax();
    for (Object* row : rows) {
        SCOPED_TRACE(row->Name());
        const view::Rect r = row->WorldRect();
        EXPECT_GT(r.height, 60);
        EXPECT_LE(r.yMax(), previousBottom + 0.01);
        EXPECT_GE(r.yMin(), list.yMin() - 0.01);
        previousBottom = r.yMin();
        for (const char* part : {"Image", "Name", "Buy-Button"}) {
            const view::Rect p = row->Child(part)->WorldRect();
            EXPECT_GE(p.yMin(), r.yMin() - 0.01) << part;
            EXPECT_LE(p.yMax(), r.yMax() + 0.01) << part;
            EXPECT_GT(p.width, 0) << part;
        }
    }
}

// A destination scene: background, music, and one picture per food sold and per animal living
// there, named as the code looks them up and showing the catalogue's pictures.
TEST_F(GameScenes, DestinationScenesHoldTheirPicturesAndMusic) {
    for (const Destination& d : Catalogue().Destinations) {
        const std::string id = ToString(d.DestinationID());
        SCOPED_TRACE(id);
        view::Scene& scene = Load(id);
        const auto inScene = [&](const std::string& name) {
            std::vector<Object*> found;
            for (Object* o : engine_.FindAllByName(name))
                if (o->OwnerScene() == &scene) found.push_back(o);
            return found;
        };
        const std::vector<Object*> music = inScene("Background-Music");
        ASSERT_EQ(music.size(), 1u);
        EXPECT_EQ(music[0]->Parent()->Name(), "Background");
        ASSERT_EQ(Missing(*music[0], kAudio), "");
        EXPECT_EQ(music[0]->Get<view::AudioSource>()->clip, "Music-" + id);
        EXPECT_TRUE(music[0]->Get<view::AudioSource>()->loop);
        ASSERT_EQ(inScene("Background-Image").size(), 1u);
        ASSERT_EQ(inScene("Deco-Background-Image").size(), 1u);
        EXPECT_TRUE(inScene("Background-Image")[0]->IsShownSelf());
        EXPECT_FALSE(inScene("Deco-Background-Image")[0]->IsShownSelf());

        const std::vector<Object*> foodLevel = inScene("Level-Foods"), animalLevel = inScene("Level-Animals");
        ASSERT_EQ(foodLevel.size(), 1u);
        ASSERT_EQ(animalLevel.size(), 1u);
        std::vector<std::string> foodNames, animalNames;
        for (const Food* f : Food::GetFoodsByDestinationID(d.DestinationID())) {
            foodNames.push_back(f->DisplayName());
            const auto pictures = inScene(f->DisplayName());
            ASSERT_EQ(pictures.size(), 1u) << f->DisplayName();
            EXPECT_TRUE(ShowsFoodAtItsOwnSize(*pictures[0], "emoji:" + f->Emoji())) << f->DisplayName();
        }
        for (const Animal& a : Catalogue().Animals) {
            if (a.DestinationID() != d.DestinationID()) continue;
            animalNames.push_back(ToString(a.ID()));
            const auto pictures = inScene(ToString(a.ID()));
            ASSERT_EQ(pictures.size(), 1u) << ToString(a.ID());
            EXPECT_TRUE(HasSprite(*pictures[0], a.Picture())) << ToString(a.ID());
        }
        // Every object below a level counts as a picture, at any depth: the pictures have no children.
        std::vector<Object*> foods, animals;
        for (const auto& c : foodLevel[0]->Children()) {
            foods.push_back(c.get());
            EXPECT_EQ(c->ChildCount(), 0u) << c->Name();
        }
        for (const auto& c : animalLevel[0]->Children()) {
            animals.push_back(c.get());
            EXPECT_EQ(c->ChildCount(), 0u) << c->Name();
        }
        EXPECT_EQ(Names(foods), Sorted(foodNames));
        EXPECT_EQ(Names(animals), Sorted(animalNames));
        engine_.UnloadScene(id);
        engine_.Frame(0);
    }
}

std::set<std::string> SoundNames() {
    std::ifstream in(std::filesystem::path(WW_SOURCE_DIR) / "content" / "sounds.json");
    const nlohmann::json file = nlohmann::json::parse(in);
    std::set<std::string> names;
    for (const auto& sound : file["sounds"])
        names.insert(sound["name"].get<std::string>());
    return names;
}

// Whether a clip moves its object at some moment of its first ten seconds.
bool Moves(const std::string& clip) {
    for (double t = 0; t < 10; t += 0.37)
        if (!view::EvaluateClip(clip, t).Still()) return true;
    return false;
}

// Every animal rests in "New State", from which it goes on to an idle that moves, keeps still while
// animations are disabled (its AnimalDisabler) and calls with a sound of its own; every destination
// has scenery that moves by itself.
TEST_F(GameScenes, AnimalsAndSceneryMoveAndAnimalsCall) {
    const std::set<std::string> sounds = SoundNames();
    std::set<std::string> calls;
    for (const Destination& d : Catalogue().Destinations) {
        const std::string id = ToString(d.DestinationID());
        SCOPED_TRACE(id);
        view::Scene& scene = Load(id);
        int ambient = 0;
        for (Object* o : engine_.FindAllByName("Level-Animals")) {
            if (o->OwnerScene() != &scene) continue;
            for (const auto& animal : o->Children()) {
                SCOPED_TRACE(animal->Name());
                EXPECT_NE(animal->Get<AnimalDisabler>(), nullptr);
                const auto* animator = animal->Get<view::Animator>();
                ASSERT_NE(animator, nullptr);
                EXPECT_EQ(animator->defaultState, "New State");
                ASSERT_TRUE(animator->states.count("New State"));
                EXPECT_TRUE(view::EvaluateClip(animator->states.at("New State"), 1).Still());
                std::string idle;
                double after = 0;
                ASSERT_TRUE(view::ClipTransition(animator->states.at("New State"), idle, after));
                EXPECT_TRUE(Moves(animator->states.at(idle)));
                const auto* call = animal->Get<view::AudioSource>();
                ASSERT_NE(call, nullptr);
                EXPECT_TRUE(sounds.count(call->clip)) << call->clip;
                EXPECT_TRUE(calls.insert(call->clip).second) << call->clip << " twice";
            }
        }
        engine_.ForEachObject([&](Object& o) {
            const auto* a = o.Get<view::Animator>();
            if (o.OwnerScene() == &scene && a && !o.Get<AnimalDisabler>() &&
                a->states.count(a->defaultState) && Moves(a->states.at(a->defaultState)))
                ++ambient;
        });
        EXPECT_GE(ambient, 3);
        engine_.UnloadScene(id);
        engine_.Frame(0);
    }
    EXPECT_EQ(calls.size(), Catalogue().Animals.size());
}

// The pictures after the code's layout: the food lies in the middle third near the bottom, each
// animal is centred and stands on the lower half of the screen, clear of the wallet bar.
TEST_F(GameScenes, FoodAndAnimalPicturesLandOnScreen) {
    for (const view::Screen& screen : kScreens) {
        engine_.screen() = screen;
        const float W = float(screen.width), H = float(screen.height);
        for (const Destination& d : Catalogue().Destinations) {
            const std::string id = ToString(d.DestinationID());
            SCOPED_TRACE(id + " on " + std::to_string(screen.width) + "x" + std::to_string(screen.height));
            view::Scene& scene = Load(id);
            FoodController::InitFoods();
            AnimalController::InitAnimals();
            for (Object* o : FoodController::state_.FoodGOs)
                o->Show();
            for (Object* o : AnimalController::state_.AnimalGOs)
                o->Show();
            engine_.BuildDrawList();
            for (Object* food : FoodController::state_.FoodGOs) {
                SCOPED_TRACE(food->Name());
                const view::Rect r = food->WorldRect();
                EXPECT_NEAR(r.x, W / 3, 0.01);
                EXPECT_NEAR(r.width, W / 3, 0.01);
                EXPECT_NEAR(r.height, W / 3, 0.01);
                EXPECT_NEAR(r.y, 25, 0.01);
            }
            for (Object* animal : AnimalController::state_.AnimalGOs) {
                SCOPED_TRACE(animal->Name());
                const view::Rect r = animal->WorldRect();
                EXPECT_NEAR(r.x + r.width / 2, W / 2, 0.01);
                EXPECT_NEAR(r.height, r.width, 0.01);
                EXPECT_GT(r.width, W / 3);
                EXPECT_GE(r.y, 0.1f * H - 0.01f);
                EXPECT_LE(r.y, 0.5f * H);
                EXPECT_LE(r.yMax(), 0.85f * H) << "clear of the wallet bar";
            }
            AnimalController::Reset();
            FoodController::Reset();
            engine_.UnloadScene(scene.Name());
            engine_.Frame(0);
        }
    }
}

} // namespace
} // namespace ww
