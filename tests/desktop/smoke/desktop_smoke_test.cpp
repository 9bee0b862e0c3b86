// The real window under Xvfb: the game boots, draws, and its picture shows what it should.

#include "catalogue/animal.hpp"
#include "catalogue/destination.hpp"
#include "common/first_game.hpp"
#include "notices/notification_controller.hpp"
#include "platform/desktop/desktop_app.hpp"
#include "save/save_data_controller.hpp"
#include "settings/settings_controller.hpp"
#include "travel/travel_controller.hpp"
#include "tutorial/tutorial_controller.hpp"
#include "view/button.hpp"
#include "view/picture.hpp"
#include "view/scroll_view.hpp"
#include "view/text.hpp"
#include "visits/animal_controller.hpp"

#include <SDL_image.h>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <gtest/gtest.h>
#include <set>
#include <sstream>

namespace ww::desktop {
namespace {

std::filesystem::path Fresh(const std::string& name) {
    const char* base = std::getenv("WW_SMOKE_DIR");
    const auto dir = std::filesystem::path(base ? base : "/tmp/wildwend-smoke") / name;
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir);
    return dir;
}

// A path for the shell, quoted so that spaces and quotes in it stay part of it.
std::string Quote(const std::filesystem::path& path) {
    std::string out = "'";
    for (char c : path.string())
        out += c == '\'' ? std::string("'\\''") : std::string(1, c);
    return out + "'";
}

std::string Read(const std::filesystem::path& file) {
    std::ifstream in(file);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

uint32_t Pixel(const SDL_Surface* s, int x, int y) {
    const auto* row = static_cast<const uint8_t*>(s->pixels) + y * s->pitch;
    uint32_t p = 0;
    std::memcpy(&p, row + x * 4, 4);
    return p;
}

TEST(DesktopSmoke, ScreenshotOfTheGameIsAPictureWithManyColours) {
    const auto dir = Fresh("screenshot");
    const auto png = dir / "main.png";
    const std::string command = Quote(WILDWEND_PROGRAM) + " --screenshot " + Quote(png) +
                                " --frames 20 --data-dir " + Quote(dir / "data") + " 2> " +
                                Quote(dir / "stderr.txt");
    ASSERT_EQ(std::system(command.c_str()), 0) << Read(dir / "stderr.txt");
    SDL_Surface* loaded = IMG_Load(png.string().c_str());
    ASSERT_NE(loaded, nullptr) << IMG_GetError();
    SurfacePtr picture(SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0));
    SDL_FreeSurface(loaded);
    EXPECT_EQ(picture->w, 450);
    EXPECT_EQ(picture->h, 900);
    std::set<uint32_t> colours;
    for (int y = 0; y < picture->h; y += 3)
        for (int x = 0; x < picture->w; x += 3)
            colours.insert(Pixel(picture.get(), x, y) & 0xF0F0F0F0u); // near colours count once
    EXPECT_GT(colours.size(), 60u) << "the picture is nearly blank";
    // The save was written to the data folder the command named.
    EXPECT_TRUE(std::filesystem::exists(dir / "data" / "wldw.wnd"));
}

void Push(SDL_Event e) {
    SDL_PushEvent(&e);
}

void Frames(DesktopApp& app, int n) {
    for (int i = 0; i < n; ++i) {
        app.HandleEvents();
        app.Frame(1.0 / 60);
    }
}

// The game in a window with a fresh data folder; nullptr and the reason without a display.
std::unique_ptr<DesktopApp> Open(const std::string& name, std::string& why) {
    LaunchOptions options;
    options.dataDir = Fresh(name);
    try {
        return std::make_unique<DesktopApp>(options);
    } catch (const NoWindow& e) {
        why = std::string("no display for the desktop smoke test (run it under xvfb-run -a): ") + e.what();
        return nullptr;
    }
}

TEST(DesktopSmoke, TheWalletsNumberIsDrawnWhereTheWalletSits) {
    std::string why;
    const auto app = Open("wallet", why);
    ASSERT_TRUE(app) << why;
    Frames(*app, 100); // past the loading screen, which stays 1.5 s
    view::Object* wallet = app->engine().Find("Money/Canvas/wallet");
    ASSERT_NE(wallet, nullptr);
    view::Text* text = wallet->Get<view::Text>();
    ASSERT_NE(text, nullptr);
    ASSERT_FALSE(text->text.empty());
    const SurfacePtr with = app->window().ReadPixels();
    const view::Rect r = wallet->WorldRect();
    text->text.clear();
    app->window().Draw(app->engine().BuildDrawList(), nullptr);
    const SurfacePtr without = app->window().ReadPixels();
    ASSERT_TRUE(with && without);

    int inside = 0, outside = 0;
    const int height = with->h;
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < with->w; ++x) {
            if (Pixel(with.get(), x, y) == Pixel(without.get(), x, y)) continue;
            const view::Vector2 p{float(x) + 0.5f, float(height - y) - 0.5f}; // engine y grows upwards
            (r.Contains(p) ? inside : outside)++;
        }
    EXPECT_GT(inside, 40) << "the wallet's number left no mark inside its rectangle";
    EXPECT_EQ(outside, 0) << "the wallet's number was drawn outside its rectangle";
}

// Window events as SDL delivers them: a click lands on the object under it (window y runs
// downwards), Escape is the back key, and losing focus pauses the game until it comes back.
TEST(DesktopSmoke, ClicksBackKeyAndFocusReachTheGame) {
    std::string why;
    const auto app = Open("input", why);
    ASSERT_TRUE(app) << why;
    Frames(*app, 95); // past the loading screen
    auto click = [&](const char* path) {
        view::Object* o = app->engine().Find(path);
        ASSERT_NE(o, nullptr) << path;
        const view::Rect r = o->WorldRect();
        SDL_Event e{};
        e.button.x = int(r.x + r.width / 2);
        e.button.y = app->engine().screen().height - int(r.y + r.height / 2);
        e.button.button = SDL_BUTTON_LEFT;
        e.button.which = 0;
        e.type = SDL_MOUSEBUTTONDOWN;
        Push(e);
        e.type = SDL_MOUSEBUTTONUP;
        Push(e);
        Frames(*app, 3);
    };
    click("notification-ok-button"); // the welcome of a new game
    ASSERT_EQ(app->engine().Find("Food-Store"), nullptr);
    click("food-icon");
    EXPECT_NE(app->engine().Find("Food-Store"), nullptr) << "the click did not open the shop";

    SDL_Event key{};
    key.type = SDL_KEYDOWN;
    key.key.keysym.sym = SDLK_ESCAPE;
    Push(key);
    Frames(*app, 1);
    key.type = SDL_KEYUP;
    Push(key);
    Frames(*app, 2);
    EXPECT_EQ(app->engine().Find("Food-Store"), nullptr) << "Escape did not close the shop";

    SDL_Event focus{};
    focus.type = SDL_WINDOWEVENT;
    focus.window.event = SDL_WINDOWEVENT_FOCUS_LOST;
    Push(focus);
    Frames(*app, 1);
    EXPECT_TRUE(app->paused());
    const long frames = app->engine().frameCount();
    Frames(*app, 3);
    EXPECT_EQ(app->engine().frameCount(), frames) << "a paused game ran frames";
    focus.window.event = SDL_WINDOWEVENT_FOCUS_GAINED;
    Push(focus);
    Frames(*app, 1);
    EXPECT_FALSE(app->paused());
}

// A laptop's wheel over the shop's list, in a landscape window where the portrait screen
// stands centred with margins beside it: the list under the pointer scrolls, a margin does not.
TEST(DesktopSmoke, TheWheelScrollsTheListUnderThePointer) {
    LaunchOptions options;
    options.dataDir = Fresh("wheel");
    options.size = {1024, 768};
    options.sizeGiven = true;
    std::unique_ptr<DesktopApp> app;
    try {
        app = std::make_unique<DesktopApp>(options);
    } catch (const NoWindow& e) {
        GTEST_FAIL() << "no display (run under xvfb-run -a): " << e.what();
    }
    if (!(app->window().PixelSize() == options.size)) GTEST_SKIP() << "the window is not at its asked size";
    Frames(*app, 100); // past the loading screen, which stays 1.5 s
    view::Engine& engine = app->engine();
    const view::Screen& screen = engine.screen();
    ASSERT_LT(screen.width, 1024) << "the screen fills the window: the margins are not tried";
    const float left = float(1024 - screen.width) / 2, bottom = float(768 - screen.height) / 2;
    auto wheel = [&](view::Vector2 at, float notches) {
        SDL_Event e{};
        e.type = SDL_MOUSEWHEEL;
        e.wheel.mouseX = int(left + at.x);
        e.wheel.mouseY = int(768 - bottom - at.y);
        e.wheel.y = int(notches);
        e.wheel.preciseY = notches;
        Push(e);
        Frames(*app, 2);
    };
    engine.Find("notification-ok-button")->Get<view::Button>()->Click();
    engine.Find("food-icon")->Get<view::Button>()->Click();
    Frames(*app, 3);
    view::Object* store = engine.Find("Food-Store");
    ASSERT_NE(store, nullptr);
    view::Object* list = nullptr;
    engine.ForEachObject([&](view::Object& o) {
        const view::ScrollView* scroll = o.Get<view::ScrollView>();
        if (!list && scroll && o.IsShownInHierarchy() && o.Path().rfind(store->Path(), 0) == 0 &&
            scroll->Reach().height > o.WorldRect().height + 1)
            list = &o;
    });
    ASSERT_NE(list, nullptr) << "the shop's list is not longer than its viewport at 1024x768";
    const view::Rect r = list->WorldRect();
    const view::Vector2 middle{r.x + r.width / 2, r.y + r.height / 2};
    ASSERT_EQ(engine.ScrollViewAt(middle), list);
    view::Object* rows = list->Child(list->Get<view::ScrollView>()->content);
    const float top = rows->WorldRect().y;
    wheel(middle, -2); // towards the player: further down the list
    const float moved = rows->WorldRect().y - top;
    EXPECT_NEAR(moved, 2 * DesktopApp::kWheelStep * float(screen.width), 1.0f)
        << "the list did not follow the wheel";
    wheel({-left / 2, middle.y}, -2); // in the margin beside the screen
    EXPECT_FLOAT_EQ(rows->WorldRect().y - top, moved);
    wheel(middle, 5); // back up: stops where it began
    EXPECT_FLOAT_EQ(rows->WorldRect().y, top);
}

// A window made landscape keeps the game a portrait screen in its middle, laid out again for its
// new size, and a click is mapped into it: on a button it presses it, in the margin it does nothing.
TEST(DesktopSmoke, ALandscapeWindowShowsThePortraitScreenAndMapsClicksIntoIt) {
    std::string why;
    const auto app = Open("landscape", why);
    ASSERT_TRUE(app) << why;
    Frames(*app, 100); // past the loading screen, which stays 1.5 s
    SDL_SetWindowSize(app->window().window(), 1024, 768);
    Frames(*app, 5);
    ASSERT_EQ(app->window().PixelSize(), (ScreenSize{1024, 768})) << "the window could not be resized here";
    EXPECT_EQ(app->engine().screen().width, 576);
    EXPECT_EQ(app->engine().screen().height, 768);
    auto clickAt = [&](float x, float y) { // window pixels, y downwards
        SDL_Event e{};
        e.button.x = int(x);
        e.button.y = int(y);
        e.button.button = SDL_BUTTON_LEFT;
        e.type = SDL_MOUSEBUTTONDOWN;
        Push(e);
        e.type = SDL_MOUSEBUTTONUP;
        Push(e);
        Frames(*app, 3);
    };
    auto centreOf = [&](const char* path) {
        view::Object* o = app->engine().Find(path);
        EXPECT_NE(o, nullptr) << path;
        const view::Rect r = o ? o->WorldRect() : view::Rect{};
        return view::Vector2{224 + r.x + r.width / 2, 768 - (r.y + r.height / 2)};
    };
    const view::Vector2 ok = centreOf("notification-ok-button");
    clickAt(ok.x, ok.y);
    EXPECT_EQ(app->engine().Find("Notification-Wrapper/Notification-Inside"), nullptr);
    clickAt(100, 300); // the margin: nothing there
    EXPECT_EQ(app->engine().Find("Food-Store"), nullptr);
    const view::Vector2 food = centreOf("food-icon");
    clickAt(food.x, food.y);
    EXPECT_NE(app->engine().Find("Food-Store"), nullptr) << "the click did not reach the food button";
}

// A second window on the data folder of a game that is open: it says so (on stderr, and in a
// window of its own) and touches no file,
// both as the game and as a scripted picture; with the first one closed, it plays.
TEST(DesktopSmoke, ASecondStartOnTheSameDataFolderIsRefusedAndTouchesNoFile) {
    std::string why;
    auto first = Open("second-start", why);
    ASSERT_TRUE(first) << why;
    Frames(*first, 2);
    const std::filesystem::path data = first->dataFolder();
    const auto dir = Fresh("second-start-out");
    std::ofstream(data / ".wldw.wnd.tmp-4242") << "half a save"; // the first one mid-save
    std::ofstream(dir / "frame.txt") << "frame\n";
    const auto before = testing::FolderContents(data);
    ASSERT_TRUE(before.count("wldw.wnd"));

    LaunchOptions same;
    same.dataDir = data;
    EXPECT_THROW(DesktopApp second(same), platform::FolderInUse);
    for (const std::string& extra : std::vector<std::string>{"", " --script " + Quote(dir / "frame.txt")}) {
        SCOPED_TRACE(extra);
        const std::string command = Quote(WILDWEND_PROGRAM) + " --screenshot " + Quote(dir / "second.png") +
                                    " --frames 1" + extra + " --data-dir " + Quote(data) + " 2> " +
                                    Quote(dir / "stderr.txt");
        const int status = std::system(command.c_str());
        EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 1) << status;
        EXPECT_NE(Read(dir / "stderr.txt").find("Wildwend is already open"), std::string::npos)
            << Read(dir / "stderr.txt");
        // The window says it too: its picture is what --screenshot wrote.
        EXPECT_TRUE(std::filesystem::remove(dir / "second.png"));
        EXPECT_EQ(testing::FolderContents(data), before);
    }
    first.reset();
    EXPECT_NO_THROW(DesktopApp again(same));
}

TEST(DesktopSmoke, WithoutADisplayTheGameSaysSoAndFails) {
    const auto dir = Fresh("nodisplay");
    const std::string command = "env -u DISPLAY -u WAYLAND_DISPLAY SDL_VIDEODRIVER=x11 " +
                                Quote(WILDWEND_PROGRAM) + " --data-dir " + Quote(dir / "data") + " 2> " +
                                Quote(dir / "stderr.txt");
    EXPECT_NE(std::system(command.c_str()), 0);
    EXPECT_NE(Read(dir / "stderr.txt").find("cannot open a display"), std::string::npos)
        << Read(dir / "stderr.txt");
}

double ChangedShare(const SDL_Surface* a, const SDL_Surface* b) {
    long changed = 0;
    for (int y = 0; y < a->h; ++y)
        for (int x = 0; x < a->w; ++x)
            changed += Pixel(a, x, y) != Pixel(b, x, y);
    return double(changed) / (double(a->w) * double(a->h));
}

// What the shown animal draws: each layer of its picture, where and how.
std::vector<std::string> AnimalDrawing(DesktopApp& app, const Animal& animal) {
    std::set<std::string> sprites;
    for (const view::PictureLayer& layer : view::ParsePicture(animal.Picture()))
        sprites.insert(layer.sprite);
    std::vector<std::string> drawn;
    for (const view::DrawCommand& c : app.engine().BuildDrawList().commands)
        if (const auto* image = std::get_if<view::DrawImage>(&c); image && sprites.count(image->sprite)) {
            std::ostringstream line;
            line << image->sprite << " " << image->rect.x << "," << image->rect.y << "," << image->rect.width
                 << "," << image->rect.height << (image->flip ? " flipped" : "");
            drawn.push_back(line.str());
        }
    return drawn;
}

// At every destination, with an animal visiting: the screen moves by itself (at least 1% of its
// pixels change in 3 seconds), and with "Disable animations" on the animal stays put. The pictures
// of each destination are kept in the smoke folder.
TEST(DesktopSmoke, EveryDestinationMovesAndItsAnimalKeepsStillWhenAnimationsAreDisabled) {
    std::string why;
    const auto app = Open("destinations", why);
    ASSERT_TRUE(app) << why;
    Frames(*app, 100);
    TutorialController::StopTutorial();
    NotificationController::CloseNotification();
    auto& unlocked = *SaveDataController::state_.SaveData->UnlockedDestinationIDs;
    for (const Destination& d : Destination::ListOfDestinations)
        if (!unlocked.Contains(ToString(d.DestinationID()))) unlocked.Add(ToString(d.DestinationID()));
    const auto dir = Fresh("destinations-pictures");
    for (const Destination& d : Destination::ListOfDestinations) {
        const std::string id = ToString(d.DestinationID());
        SCOPED_TRACE(id);
        TravelController::Travel(d.DestinationID());
        Frames(*app, 100); // the journey and the loading screen's hold
        const Animal* visitor = Animal::GetAnimalsByDestinationID(d.DestinationID()).front();
        AnimalController::state_.CurrentAnimal = visitor;
        AnimalController::UpdateAnimalGOs();
        SettingsController::state_.DisableAnimations->IsActive = false;
        Frames(*app, 30);
        const SurfacePtr before = app->window().ReadPixels();
        ASSERT_TRUE(before);
        IMG_SavePNG(before.get(), (dir / ("main_" + id + ".png")).string().c_str());
        Frames(*app, 180);
        const SurfacePtr after = app->window().ReadPixels();
        ASSERT_TRUE(after);
        EXPECT_GE(ChangedShare(before.get(), after.get()), 0.01) << "the screen stood still for 3 s";

        SettingsController::state_.DisableAnimations->IsActive = true;
        Frames(*app, 30);
        const std::vector<std::string> still = AnimalDrawing(*app, *visitor);
        EXPECT_FALSE(still.empty()) << "the visitor is not drawn";
        Frames(*app, 180);
        EXPECT_EQ(AnimalDrawing(*app, *visitor), still) << "the visitor moved with animations disabled";
    }
    SettingsController::state_.DisableAnimations->IsActive = false;
}

} // namespace
} // namespace ww::desktop
