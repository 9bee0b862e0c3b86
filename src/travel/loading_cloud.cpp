#include "travel/loading_cloud.hpp"

#include "view/engine.hpp"

#include <string>

namespace ww {

void LoadingCloud::Start() {
    const view::Screen& screen = view::Current().screen();
    const float W = float(screen.width);
    const float H = float(screen.height);
    rt = object();
    const view::Vector2 max = rt->offsetMax();
    float right = max.x;
    if (ratio > 0)
        right = rt->offsetMin().x + W / ratio;
    else // a width of its own would be infinite; keep the authored one
        view::DebugLog("LoadingCloud on \"" + rt->Path() + "\": ratio " + std::to_string(ratio) +
                       " is not positive; the cloud keeps its authored width");
    // Both edges follow the screen's height, so a cloud keeps its shape on every screen.
    if (authoredLowerY_ == kUnset) authoredLowerY_ = rt->offsetMin().y;
    rt->SetOffsetMin({rt->offsetMin().x, authoredLowerY_ / 1334 * H});
    rt->SetOffsetMax({right, max.y / 1334 * H});
    if (authoredSpeed_ < 0) authoredSpeed_ = speed;
    speed = authoredSpeed_ / 750 * W;
}

void LoadingCloud::Update() {
    const view::Screen& screen = view::Current().screen();
    const float W = float(screen.width);
    const float H = float(screen.height);
    view::Vector2 min = rt->offsetMin();
    view::Vector2 max = rt->offsetMax();
    if (max.x <= (H - W) * -0.5f - W) {
        // Out on the left: back in at the right at the same height.
        const float width = rt->rect().width;
        min.x = (H - W) * 0.5f;
        max.x = min.x + width;
    } else {
        const float step = speed * float(view::Current().deltaTime());
        min.x -= step;
        max.x -= step;
    }
    rt->SetOffsetMin(min);
    rt->SetOffsetMax(max);
}

} // namespace ww
