#include "shell/loading_hold.hpp"

#include "shell/call_log.hpp"
#include "view/engine.hpp"
#include "view/object.hpp"

#include <algorithm>

namespace ww {

void LoadingHold::Begin() {
    loadedAt_ = view::Current().time();
}

void LoadingHold::Step(view::Object* loading) {
    if (!IsHolding()) return;
    const view::Engine& engine = view::Current();
    // A millisecond to spare: ninety frames of 1/60 s summed fall a hair short of 1.5 s.
    const double shown = engine.time() - loadedAt_ + 0.001;
    const auto& touches = engine.input().touches;
    const bool tapped = std::any_of(touches.begin(), touches.end(),
                                    [](const view::Touch& t) { return t.phase == view::TouchPhase::Began; });
    if (shown < kShortest && !(tapped && shown >= kSkippableAfter)) return;
    loadedAt_ = -1;
    if (loading) loading->Hide();
    CallLog::Record("HideLoading");
}

} // namespace ww
