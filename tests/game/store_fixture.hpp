// The shell's small game on its plain main screen, with the store's own behaviours added: the
// advert listener on the advert overlay and the purchase controller with its waiting indicator.
#pragma once

#include "game/fixtures/shell_game.hpp"
#include "save/save_data_controller.hpp"
#include "shop/food_store_controller.hpp"
#include "store/promo_controller.hpp"
#include "store/store_controller.hpp"
#include "view/button.hpp"
#include "view/text.hpp"

#include <algorithm>
#include <gtest/gtest.h>
#include <string>

namespace ww::test {

class StoreGame : public ShellGame {
public:
    StoreGame() {
        StartPlaying();
        SaveDataController::Wallet(1000);
    }

    // Adds a behaviour by its registered name to a new root of the main scene, shown, and starts it.
    view::Object& AddStarted(const std::string& root, const std::string& behaviour) {
        view::Object& object = engine.Scenes().front()->AddRoot(root);
        object.AddComponent(engine.registry().CreateBehaviour(behaviour));
        object.Hide();
        object.Show();
        Frames(1);
        return object;
    }

    // The overlay gets its listener; the overlay stays hidden as start-up left it.
    void AddAdManager() {
        view::Object& overlay = Get("Advertisement-Canvas");
        overlay.AddComponent(engine.registry().CreateBehaviour("AdManager"));
    }

    view::Button& PromoButton(const std::string& promo) const {
        return *Get("Store-Promos/Area/" + promo + "/Button").Get<view::Button>();
    }
    bool Pressable(const std::string& promo) const { return PromoButton(promo).interactable; }

    void OpenStore() { StoreController::state_.StoreMenu->Show(); }

    bool Logged(const std::string& line) const {
        const auto& lines = services.log.lines;
        return std::find(lines.begin(), lines.end(), line) != lines.end();
    }

    void BuyBerries() { FoodStoreController::BuyFood(Food::GetFoodByID(FoodID::Berries)); }
};

} // namespace ww::test
