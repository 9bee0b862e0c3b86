#pragma once

// A clickable object. A click runs the authored actions, then the handlers added at run time,
// in the order they were added.

#include "view/action.hpp"
#include "view/component.hpp"

#include <functional>
#include <string>
#include <vector>

namespace ww::view {

class Button : public ComponentT<Button> {
public:
    ComponentKind kind() const override { return ComponentKind::Button; }
    Button() = default;
    // Copies (template copies) keep the authored actions, not the handlers added at run time.
    Button(const Button& other)
        : authored(other.authored), interactable(other.interactable), label(other.label) {}
    Button& operator=(const Button&) = delete;

    std::vector<Action> authored;
    bool interactable = true;
    std::string label;    // what a screen reader calls it where its words do not say (an icon)
    bool pressed = false; // held down under the pointer, for drawing

    void AddListener(std::function<void()> handler) { runtime_.push_back(std::move(handler)); }
    // Removes every handler added at run time; the authored actions stay.
    void RemoveAllListeners() { runtime_.clear(); }
    size_t RuntimeListenerCount() const { return runtime_.size(); }
    // Runs the handlers whether or not the button is interactable (input checks that itself).
    void Click();

private:
    std::vector<std::function<void()>> runtime_;
};

} // namespace ww::view
