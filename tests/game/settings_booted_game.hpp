// The whole game booted from its own content on test services, with a restart from the same save
// file as after closing the app, for the settings and tutorial tests.
#pragma once

#include "shell/game_boot.hpp"
#include "view/button.hpp"
#include "view/engine.hpp"
#include "view/test_services.hpp"
#include "view/toggle.hpp"

#include <filesystem>
#include <gtest/gtest.h>
#include <stdexcept>
#include <string>
#include <string_view>

namespace ww::testing {

class BootedGameTest : public ::testing::Test {
protected:
    view::Engine engine;
    view::TestServices services;

    void SetUp() override {
        view::SetCurrent(&engine);
        ResetGame();
        services.Install(engine);
    }
    void TearDown() override {
        ResetGame();
        engine.RemoveAllScenes();
        view::SetCurrent(nullptr);
    }

    // Start-up and the first frame: the saved destination is on screen.
    void Boot() {
        BootGame(engine, std::filesystem::path(WW_SOURCE_DIR) / "content");
        engine.StartPending();
        Frames(1);
    }
    // As after closing the app: all game state dropped, started again from the save file.
    void Restart() {
        ResetGame();
        engine.RemoveAllScenes();
        Boot();
    }
    void Frames(int n = 1, bool backKey = false) {
        view::InputState input;
        input.backKey = backKey;
        for (int i = 0; i < n; ++i)
            engine.Frame(1.0 / 60, input);
    }
    void Seconds(double s) { Frames(static_cast<int>(s * 60 + 0.5)); }

    view::Object& Get(std::string_view path) const {
        view::Object* found = engine.FindIncludingHidden(path);
        if (!found) {
            ADD_FAILURE() << "no object " << path;
            throw std::runtime_error("no object " + std::string(path));
        }
        return *found;
    }
    bool Shown(std::string_view path) const { return Get(path).IsShownInHierarchy(); }
    void Click(std::string_view path) {
        auto* button = Get(path).Get<view::Button>();
        ASSERT_NE(button, nullptr) << path;
        button->Click();
    }
    void Flip(std::string_view toggle) {
        auto* t = Get(toggle).Get<view::Toggle>();
        ASSERT_NE(t, nullptr) << toggle;
        t->Click();
    }
    bool IsOnShown(std::string_view toggle) const {
        auto* t = Get(toggle).Get<view::Toggle>();
        return t && t->isOn();
    }
};

} // namespace ww::testing
