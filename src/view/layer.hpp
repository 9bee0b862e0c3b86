#pragma once

// Drawing order of an object and everything below it: a higher order draws over a lower one
// and is hit first. Objects without a Layer take their parent's; equal orders keep scene order.

#include "view/component.hpp"

namespace ww::view {

class Layer : public ComponentT<Layer> {
public:
    ComponentKind kind() const override { return ComponentKind::Layer; }
    int order = 0;
    // A screen in front (a menu, a popup, a notice): what it hides of the layers under it, it hides
    // on purpose. The layout check reports a button that any other higher layer covers.
    bool covers = false;
};

} // namespace ww::view
