#include "tutorial/tutorial_layout.hpp"

#include "view/aspect_keeper.hpp"
#include "view/drawn_size.hpp"
#include "view/screen_placement.hpp"

#include <algorithm>

namespace ww {

namespace {

void Place(view::Object& object, view::Vector2 lowerLeft, view::Vector2 upperRight) {
    object.SetOffsetMin(lowerLeft);
    object.SetOffsetMax(upperRight);
}

// A pointer's words inside its bubble: the given shares of the bubble's width and height, moved
// by `position`, measured by the size the bubble is drawn with (a side pointer takes its shape
// only in the layout pass). The words' authored anchors hold them to that share of the bubble.
void PlaceText(view::Object& bubble, float widthShare, float heightShare, bool mirrorX,
               view::Vector2 position) {
    view::Object* text = bubble.Child("Text");
    if (!text) return;
    const view::Vector2 drawn = view::DrawnSize(bubble);
    const float w = drawn.x, h = drawn.y;
    const float x = (w - widthShare * w) / 2, y = (h - heightShare * h) / 2;
    Place(*text, {x, y}, {mirrorX ? -x : x, -y});
    text->SetAnchoredPosition({position.x * w, position.y * h});
}

constexpr float kAnywhere = 1e9f;

// Moves the object's right and top edges in, where they lie past `right` or above `top`.
void KeepLeftOfAndBelow(view::Object& object, float right, float top) {
    const view::Rect r = object.WorldRect();
    const float overRight = std::max(0.0f, r.x + r.width - right);
    const float overTop = std::max(0.0f, r.y + r.height - top);
    object.SetOffsetMax({object.offsetMax().x - overRight, object.offsetMax().y - overTop});
}

// A screen wider for its height than the reference phone (a tablet, a landscape window's portrait
// area): the panels, laid out from the width, would reach over the wallet and the top column.
bool WiderThanThePhone(const view::Screen& screen) {
    return screen.height > 0 && float(screen.width) / float(screen.height) > 750.0f / 1334 * 1.01f;
}

} // namespace

void LayOutTutorial(const std::map<int, view::Object*>& objects, const view::Screen& screen,
                    float walletIconHeight, const TutorialRoom& room) {
    const float W = screen.safeArea.width;
    const view::SafeInsets in = view::InsetsOf(screen);
    const bool wide = WiderThanThePhone(screen) && room.columnLeft > 0;
    const float gap = W / 60;
    auto at = [&](int key) -> view::Object* {
        auto it = objects.find(key);
        return it == objects.end() ? nullptr : it->second;
    };

    // Beside a top-column button: r = slot + 0.5 (food 3, scrapbook 1, notice 2), below the top
    // inset as the column is. The band of height h is centred on the button; the pointer hangs from
    // the band's top and is drawn as high as the band, so that it is centred too whatever the
    // screen's proportions (its authored shape is the reference screen's).
    const std::pair<int, float> besideButtons[] = {{0, 3.5f}, {2, 1.5f}, {5, 2.5f}};
    for (const auto& [key, r] : besideButtons) {
        view::Object* pointer = at(key);
        if (!pointer) continue;
        Place(*pointer, {W / 12 + 37.5f, W / 12}, {-37.5f - W / 6, W / 12});
        float h = pointer->rect().height;
        // On a tall phone (20:9) a band of that height centred on its button would reach over
        // the wallet: it is lower there, its top clear of the wallet's lower edge.
        if (room.walletBottom > 0) {
            const float centre = float(screen.height) - in.top - 37.5f - r * W / 6;
            const float most = 2 * (room.walletBottom - gap - centre);
            if (most > 0 && h > most) h = most;
        }
        pointer->SetOffsetMax({-37.5f - W / 6, -r * W / 6 - 37.5f + h / 2 - in.top});
        auto* shape = pointer->Get<view::AspectKeeper>();
        if (shape && shape->mode == view::AspectKeeper::Mode::WidthControlsHeight && h > 0 &&
            pointer->rect().width > 0)
            shape->aspect = pointer->rect().width / h;
        PlaceText(*pointer, 0.805f, 0.868f, false, {0.03f, 0});
    }

    if (view::Object* belowWallet = at(3)) {
        Place(*belowWallet, {W / 6, W / 12}, {-W / 6, -walletIconHeight - in.top});
        if (wide) {
            // Clear of the wallet and the column, its words in the middle of what is left.
            KeepLeftOfAndBelow(*belowWallet, room.columnLeft - gap, room.walletBottom - gap);
            PlaceText(*belowWallet, 0.928f, 0.893f, true, {0, 0});
        } else {
            // It reaches into the column by a fixed 37.5 pixels: on a phone narrower than the
            // reference that would cover the buttons' middles, so it stops a pixel short of them.
            if (room.columnLeft > 0)
                KeepLeftOfAndBelow(*belowWallet, room.columnLeft + W / 12 - 1, kAnywhere);
            PlaceText(*belowWallet, 0.928f, 0.514f, true, {0, -0.177f});
        }
    }

    for (int key : {4, 6}) {
        view::Object* panel = at(key);
        if (!panel) continue;
        Place(*panel, {in.left, 0}, {-in.right, 0});
        if (wide)
            KeepLeftOfAndBelow(*panel, room.columnLeft - gap, room.walletBottom - gap);
        else if (room.columnLowestMiddle > 0) // below the food button's middle, as on the reference phone
            KeepLeftOfAndBelow(*panel, kAnywhere, room.columnLowestMiddle - gap);
        PlaceText(*panel, 0.816f, 0.893f, false, {0, 0});
    }
}

} // namespace ww
