#include "travel/loading_plane.hpp"

#include "view/engine.hpp"

namespace ww {

// Places the plane midway in its band and sends it down first; a changed screen size starts the
// motion afresh. At 750 by 1334, integer division gives a top offset of -480 between bounds of
// -433 and -527.
void LoadingPlane::Start() {
    const view::Screen& screen = view::Current().screen();
    const int W = screen.width;
    const int H = screen.height;
    rt = object();
    rt->SetOffsetMax({float((3 * W) / 4), float(W / 4 - H / 2)});
    rt->SetOffsetMin({float(W / 4), 0});
    maxHeight = float((5 * W) / 16 - H / 2);
    minHeight = float((3 * W) / 16 - H / 2);
    goingUp = false;
}

void LoadingPlane::Update() {
    const float y = rt->offsetMax().y;
    // The frame that reaches a bound turns the plane round without moving it.
    if (goingUp && y >= maxHeight) {
        goingUp = false;
        return;
    }
    if (!goingUp && y <= minHeight) {
        goingUp = true;
        return;
    }
    // Scaling by the frame time keeps the speed independent of the frame rate.
    const float step = float(view::Current().deltaTime() * kSpeed) * (goingUp ? 1.0f : -1.0f);
    rt->SetOffsetMin(rt->offsetMin() + view::Vector2{0, step});
    rt->SetOffsetMax(rt->offsetMax() + view::Vector2{0, step});
}

} // namespace ww
