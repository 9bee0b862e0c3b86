// The settings screen's layout from the safe area: rows a safe-area eighth high stacked from 10
// below the top, the three buttons under them, the scrolling content tall enough for both.
#include "save/save_data_controller.hpp"
#include "settings/settings_controller.hpp"
#include "settings_booted_game.hpp"
#include "ui/scene_lookup.hpp"

namespace ww::testing {
namespace {

class SettingsLayout : public BootedGameTest {
protected:
    void SetUp() override {
        BootedGameTest::SetUp();
        // A notch: the safe area is 720 x 1200, so a row is 90 high.
        engine.screen().safeArea = {15, 60, 720, 1200};
        Boot();
    }
    void ExpectOffsets(const char* path, view::Vector2 lowerLeft, view::Vector2 upperRight) {
        SCOPED_TRACE(path);
        const view::Object& o = Get(path);
        EXPECT_FLOAT_EQ(o.offsetMin().x, lowerLeft.x);
        EXPECT_FLOAT_EQ(o.offsetMin().y, lowerLeft.y);
        EXPECT_FLOAT_EQ(o.offsetMax().x, upperRight.x);
        EXPECT_FLOAT_EQ(o.offsetMax().y, upperRight.y);
    }
};

TEST_F(SettingsLayout, RowsButtonsAndContentFollowTheSafeArea) {
    ASSERT_EQ(SettingsController::state_.SettingsGOs.size(), 8u);
    EXPECT_EQ(SettingsController::state_.SettingsGOs[0]->Name(), "Visual-Header");
    EXPECT_EQ(SettingsController::state_.SettingsGOs[7]->Name(), "hide-store");

    ExpectOffsets("Settings-Content/Visual-Header", {10, -100}, {10, -10});
    ExpectOffsets("Settings-Content/mute-sfx", {10, -550}, {10, -460});
    ExpectOffsets("Settings-Content/hide-store", {10, -730}, {10, -640});
    // Only toggle rows have a box to leave room for.
    EXPECT_FLOAT_EQ(Get("Settings-Content/mute-sfx/Label").offsetMin().x, 95);
    EXPECT_FLOAT_EQ(Get("Settings-Content/hide-store/Label").offsetMin().x, 95);

    ExpectOffsets("Settings-Content/PrivacyPolicyButton", {120, -836}, {-120, -740});
    ExpectOffsets("Settings-Content/Support-Button", {120, -952}, {-120, -856});
    ExpectOffsets("Settings-Content/Reset-Save-Button", {120, -1164}, {-120, -972});
    ExpectOffsets("Settings-Wrapper/Scroll View/Viewport/Settings-Content", {0, -1082}, {0, 0});

    ExpectOffsets("setting-header/Version-Number", {15, 0}, {135, 0});
    ExpectOffsets("PrivacyPolicy/PrivacyPolicyButton", {104, 0}, {-104, 0});
    const float headerBottom = Get("Settings-Wrapper/setting-header").offsetMin().y;
    ExpectOffsets("Settings-Wrapper/Scroll View", {0, -1200}, {0, headerBottom});
}

} // namespace
} // namespace ww::testing

namespace ww::testing {
namespace {

// A screen that has its contents but lacks one of them stops start-up with that object's path.
TEST(SettingsScreenContent, AScreenMissingARowIsRefusedByName) {
    view::Engine engine;
    view::SetCurrent(&engine);
    ResetGame();
    auto scene = std::make_unique<view::Scene>("Main");
    scene->AddRoot("Settings").AddChild("Settings-Content");
    engine.AddScene(std::move(scene));
    SaveDataController::state_.SaveData = std::make_shared<SaveData>();
    SaveDataController::state_.SaveData->Settings = SettingsController::GetDefaultSettings();
    try {
        SettingsController::InitSettings();
        ADD_FAILURE() << "a settings screen without its rows was accepted";
    } catch (const MissingObjectError& e) {
        EXPECT_NE(std::string(e.what()).find("Settings-Content/Visual-Header"), std::string::npos)
            << e.what();
    }
    ResetGame();
    engine.RemoveAllScenes();
    view::SetCurrent(nullptr);
}

} // namespace
} // namespace ww::testing
