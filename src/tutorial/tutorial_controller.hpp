// The first-run tutorial: ten stages from the welcome notice through the first food, a pretended
// hour of waiting that ends in a real visit, and five pointers tapped through one by one.
#pragma once

#include "view/button.hpp"
#include "view/object.hpp"
#include "view/registry.hpp"
#include "view/view_contract.hpp"

#include <map>

namespace ww {

// Everything TutorialController holds, with its value before start-up; its Reset() assigns a fresh one.
struct TutorialControllerState {
    int TutorialStage = 0; // 0 before the first stage and after the last
    bool IsActive = false;
    // 0 "tutorial-1", 1 "hour-later", 2 "tutorial-2" .. 6 "tutorial-6".
    std::map<int, view::Handle<view::Object>> TutorialGOs;
    view::Handle<view::Object> TutorialPanel;
    view::Handle<view::Object> TutorialBG;
    view::Handle<view::Object> TutorialMask; // a tap moves it on
    view::Handle<view::Button> MaskButton;   // the mask's, that moves the tutorial on
    // The food button's pointer's own opacity while the open shop has it see-through; below 0
    // while it is drawn as authored.
    float PointerOpacity = -1;
};

class TutorialController {
public:
    using State = TutorialControllerState;
    static inline State state_;

    // Drawing orders of the button and wallet layers outside the tutorial's pointer stages, and
    // above the tutorial's background during them.
    static constexpr int kButtonsOrder = 100;
    static constexpr int kMoneyOrder = 400;
    static constexpr int kRaisedOrder = 1000;

    // The tutorial's panel and, when the screen has them, its pointers, backdrop and mask.
    static view::ViewContract Contract();
    // Finds and lays out the tutorial's objects, hides them all; stage 0, inactive.
    static void InitTutorialData();
    // The pointers and panels from the safe area and the wallet icon.
    static void LayOutTutorialObjects();
    // Clears SaveData.IsNew, saves, and shows the first stage.
    static void BeginTutorial();
    // The next stage; nothing when the tutorial is not running or is past its last stage.
    static void ContinueTutorial();
    static void StopTutorial();
    // Every frame: while the tutorial points at the food button, its pointer is not drawn as long
    // as the shop is open and is drawn again when the shop closes. It stays shown, see-through, so
    // that it keeps the shape the screen gives it.
    static void KeepPointerClearOfShop();
    static bool IsTutorialActive() { return state_.IsActive; }
    static void Reset();
};

} // namespace ww
