#include "shell/loading_hold.hpp"

#include "shell/call_log.hpp"
#include "view/engine.hpp"
#include "view/object.hpp"

#include <algorithm>
#include <cmath>

namespace ww {

void LoadingHold::Begin() {
    state_.loadedAt = view::Current().time();
}

void LoadingHold::Step(view::Object* loading) {
    if (!IsHolding()) return;
    const view::Engine& engine = view::Current();
    // Whole microseconds: ninety frames of 1/60 s summed fall a hair short of 1.5 s, and a
    // margin added instead would move the bounds.
    const double shown = std::round((engine.time() - state_.loadedAt) * 1e6) / 1e6;
    const auto& touches = engine.input().touches;
    const bool tapped = std::any_of(touches.begin(), touches.end(),
                                    [](const view::Touch& t) { return t.phase == view::TouchPhase::Began; });
    if (shown < kShortest && !(tapped && shown >= kSkippableAfter)) return;
    state_ = {};
    if (loading) loading->Hide();
    CallLog::Record("HideLoading");
}

} // namespace ww
