// The destination scenes' authored scenery, loaded with the game's registry and run for a while.

#include "scenery/antarctica_snow.hpp"
#include "scenery/clouds.hpp"
#include "scenery/fiji_waves.hpp"
#include "shell/game_boot.hpp"
#include "view/content_loader.hpp"
#include "view/engine.hpp"
#include "view/test_services.hpp"
#include "visits/animal_controller.hpp"

#include <algorithm>
#include <filesystem>
#include <gtest/gtest.h>
#include <set>
#include <string>
#include <vector>

namespace ww {
namespace {

class SceneryScenes : public ::testing::Test {
protected:
    void SetUp() override {
        view::SetCurrent(&engine);
        services.Install(engine);
        RegisterGame(engine.registry());
        engine.screen() = {750, 1334, {0, 0, 750, 1334}};
    }
    void TearDown() override {
        AnimalController::Reset();
        engine.RemoveAllScenes();
        view::SetCurrent(nullptr);
    }
    void Load(const std::string& name) {
        const auto file = std::filesystem::path(WW_SOURCE_DIR) / "content" / "scenes" / (name + ".json");
        engine.AddScene(view::LoadSceneFile(file, engine.registry()));
        engine.StartPending();
    }
    void Seconds(double s) {
        for (int i = 0; i < int(s * 60); ++i)
            engine.Frame(1.0 / 60);
    }
    view::Engine engine;
    view::TestServices services;
};

TEST_F(SceneryScenes, AntarcticaSnowflakesFallStaggeredAcrossTheScreen) {
    Load("Antarctica");
    // The scenery with the decoration has its own flakes, which fall too.
    ASSERT_EQ(engine.FindAllByName("Snowflake-4").size(), 2u);
    EXPECT_NE(engine.FindAllByName("Snowflake-4").back()->Get<AntarcticaSnow>(), nullptr);
    std::set<float> startTimes;
    std::vector<AntarcticaSnow*> shown;
    for (const char* name : {"Snowflake-1", "Snowflake-2", "Snowflake-3", "Snowflake-4"}) {
        view::Object* flake = engine.Find(std::string("Background-Image/") + name);
        ASSERT_NE(flake, nullptr) << name;
        AntarcticaSnow* snow = flake->Get<AntarcticaSnow>();
        ASSERT_NE(snow, nullptr) << name;
        startTimes.insert(snow->startTime);
        shown.push_back(snow);
    }
    EXPECT_EQ(startTimes.size(), 4u) << "every flake starts at its own time";

    Seconds(*startTimes.rbegin() + 0.5);
    for (AntarcticaSnow* snow : shown) {
        SCOPED_TRACE(snow->object()->Name());
        // Falling from the top or left edge: each frame's square is 20 pixels and on its line.
        const view::Rect r = snow->object()->WorldRect();
        EXPECT_FLOAT_EQ(r.width, 20);
        EXPECT_FLOAT_EQ(r.height, 20);
        EXPECT_LE(r.y, 1334 + 20);
        EXPECT_GE(r.x, -20);
    }
    // Every flake leaves the bottom edge within a few seconds and starts again.
    for (int i = 0; i < 600; ++i) {
        engine.Frame(1.0 / 60);
        for (AntarcticaSnow* snow : shown)
            EXPECT_GE(snow->object()->offsetMax().y, -1334 - 20) << snow->object()->Name();
    }
}

TEST_F(SceneryScenes, FijiCloudsDriftAndItsWaterEdgeStaysBetweenItsLimits) {
    Load("FijiBeaches");
    view::Object* band = engine.Find("Background-Image/Clouds");
    view::Object* shore = engine.Find("Background-Image/Shoreline");
    ASSERT_NE(band, nullptr);
    ASSERT_NE(shore, nullptr);
    ASSERT_NE(band->Get<Clouds>(), nullptr);
    const FijiWaves* waves = shore->Get<FijiWaves>();
    ASSERT_NE(waves, nullptr);

    // The band spans three screens with its right one on screen.
    EXPECT_FLOAT_EQ(band->WorldRect().width, 3 * 750);
    const float before = band->WorldRect().x;
    Seconds(2);
    EXPECT_GT(band->WorldRect().x, before);

    float lowest = 1e9f, highest = -1e9f;
    for (int i = 0; i < 4 * 60; ++i) {
        engine.Frame(1.0 / 60);
        lowest = std::min(lowest, shore->offsetMin().y);
        highest = std::max(highest, shore->offsetMin().y);
    }
    EXPECT_NEAR(lowest, waves->comingInLimit, 1);
    EXPECT_NEAR(highest, waves->goingOutLimit, 1);
}

// A standing prop seen behind the visitor pokes out of it (a lantern from a tanuki's back, a
// cactus from a hyena's): such props stand clear of every visitor's square, on phones and tablets.
TEST_F(SceneryScenes, StandingPropsStandClearOfTheVisitor) {
    struct Case {
        const char* destination;
        const char* prop;
    };
    const view::Screen screens[] = {
        {360, 640, {0, 0, 360, 640}}, {1170, 2532, {0, 102, 1170, 2289}}, {1536, 2048, {0, 0, 1536, 2048}}};
    for (const Case& c : {Case{"JapaneseForest", "Lantern"}, Case{"NamibianSafari", "Cactus"}}) {
        for (const view::Screen& screen : screens) {
            SCOPED_TRACE(std::string(c.destination) + " " + std::to_string(screen.width) + "x" +
                         std::to_string(screen.height));
            engine.screen() = screen;
            Load(c.destination);
            AnimalController::InitAnimals();
            const auto props = engine.FindAllByName(c.prop);
            ASSERT_EQ(props.size(), 2u) << "with and without the decoration";
            ASSERT_FALSE(AnimalController::state_.AnimalGOs.empty());
            for (view::Object* animal : AnimalController::state_.AnimalGOs) {
                // The square hangs from the picture's top edge, as wide as the picture.
                const view::Rect r = animal->WorldRect();
                const view::Rect square{r.x, r.yMax() - r.width, r.width, r.width};
                for (view::Object* prop : props) {
                    const view::Rect p = prop->WorldRect();
                    EXPECT_TRUE(p.xMax() <= square.xMin() || p.xMin() >= square.xMax() ||
                                p.yMax() <= square.yMin() || p.yMin() >= square.yMax())
                        << c.prop << " behind " << animal->Name();
                }
            }
            AnimalController::Reset();
            engine.RemoveAllScenes();
        }
    }
}

} // namespace
} // namespace ww
