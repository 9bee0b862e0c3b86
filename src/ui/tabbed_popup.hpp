#pragma once

// The tabbed popups (the destination shop, the main store, the travel menu) keep one panel per
// tab with a drawing order: the panel in front has the higher one, and the current tab is read
// back from the orders. Their tab buttons are lit white in front and grey behind.

#include "view/geometry.hpp"
#include "view/image.hpp"
#include "view/layer.hpp"

#include <initializer_list>

namespace ww {

struct TabOrders {
    int front;
    int back;
};

// Gives `front` the front order and every other panel the back order; missing panels are skipped.
inline void BringPanelToFront(std::initializer_list<view::Layer*> panels, const view::Layer* front,
                              TabOrders orders) {
    for (view::Layer* panel : panels)
        if (panel != nullptr) panel->order = panel == front ? orders.front : orders.back;
}

inline bool IsPanelInFront(const view::Layer* panel, TabOrders orders) {
    return panel != nullptr && panel->order == orders.front;
}

// Lights a tab button as in front (white) or behind (grey 217).
inline void LightTab(view::Image* button, bool inFront) {
    constexpr float kBehind = 217 / 255.0f;
    if (button != nullptr)
        button->color = inFront ? view::Color{1, 1, 1, 1} : view::Color{kBehind, kBehind, kBehind, 1};
}

} // namespace ww
