// The start-up layout: the interface fitted into the safe area, and the button columns, close
// buttons and wallet sized in proportion to its width. u = W/6 is one button slot. Tagged objects
// inside menus that are still hidden are laid out too, so every menu fits when it opens. The
// safe area's y is its bottom inset (the origin is the lower-left corner): the top of the screen
// keeps clear of the notch by the top inset, its bottom of the home bar by the bottom inset.
#include "shell/main_controller.hpp"
#include "ui/scene_lookup.hpp"
#include "view/engine.hpp"
#include "view/screen_placement.hpp"

#include <string_view>

namespace ww {

namespace {

constexpr float kColumnMargin = 37.5f;

const view::Rect& SafeArea() {
    return view::Current().screen().safeArea;
}

view::SafeInsets Insets() {
    return view::InsetsOf(view::Current().screen());
}

int TopSlot(std::string_view name) {
    if (name == "scrapbook-icon") return 1;
    if (name == "notice-icon") return 2;
    if (name == "food-icon") return 3;
    return 0; // "plane-icon" and any other
}

int BottomSlot(std::string_view name) {
    return name == "store-icon" ? 1 : 0;
}

} // namespace

void MainController::SetupSafeSpaces() {
    const view::SafeInsets in = Insets();
    for (view::Object* space : AllTagged("Safe-Space")) {
        space->SetOffsetMax({-in.right, -in.top});
        space->SetOffsetMin({in.left, in.bottom});
    }
}

void MainController::SetupCloseButtons() {
    const float inset = SafeArea().width / 8;
    for (view::Object* button : AllTagged("Close-Button"))
        button->SetOffsetMin({-inset, -inset});
}

void MainController::SetupButtonColumns() {
    const float u = SafeArea().width / 6;
    const view::SafeInsets in = Insets();
    for (view::Object* button : AllTagged("UI-Button-TOP")) {
        const float c = float(TopSlot(button->Name()));
        button->SetOffsetMax({-kColumnMargin - in.right, -kColumnMargin - c * u - in.top});
        button->SetOffsetMin({-kColumnMargin - u - in.right, kColumnMargin + c * u + u + in.top});
    }
    for (view::Object* button : AllTagged("UI-Button-BOT")) {
        const float c = float(BottomSlot(button->Name()));
        button->SetOffsetMax({-kColumnMargin - in.right, -kColumnMargin - c * u + in.bottom});
        button->SetOffsetMin({-kColumnMargin - u - in.right, kColumnMargin + c * u + in.bottom});
    }
}

void MainController::SetupWallet() {
    const view::Rect& safe = SafeArea();
    const float u = safe.width / 6;
    view::Engine& engine = view::Current();
    if (view::Object* canvas = engine.Find("Money/Canvas")) {
        // Its authored height is the reference phone's; it keeps that shape, scaled with the
        // width as the buttons are, and moves down below a notch rather than being squashed.
        const float span = canvas->anchorMax().y - canvas->anchorMin().y;
        const float height =
            (span * view::kReferenceHeight + canvas->sizeDelta().y) * (safe.width / view::kReferenceWidth);
        const float top = -20 - Insets().top;
        canvas->SetOffsetMax({safe.width - u, top});
        canvas->SetOffsetMin({canvas->offsetMin().x, span * canvas->ParentRect().height + top - height});
    }
    view::Object* wallet = engine.Find("Money/Canvas/wallet");
    view::Object* icon = engine.Find("Money/Canvas/icon");
    // The number starts right after the coin icon.
    if (wallet && icon) wallet->SetOffsetMin({icon->rect().width, 0});
}

} // namespace ww
