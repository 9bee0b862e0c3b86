// Watches the first touch; a touch that ends more to the left or right than up or down switches
// the tab or list of whichever menu is open.
#pragma once

#include "view/behaviour.hpp"
#include "view/input.hpp"

#include <optional>

namespace ww {

class SwipeCatcher : public view::BehaviourT<SwipeCatcher> {
public:
    view::Vector2 startPos; // where the current touch began, screen pixels
    view::Touch touch;      // the first touch as last read

    void Update() override;

private:
    // The finger whose start is in startPos; none once its touch has ended. A touch that becomes
    // the first one only after another lifted began elsewhere, so its end is no swipe.
    std::optional<int> startFinger_;
};

} // namespace ww
