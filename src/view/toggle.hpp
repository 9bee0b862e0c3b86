#pragma once

// An on/off switch. A click flips it, then runs the change handlers.

#include "view/component.hpp"

#include <functional>
#include <string>
#include <vector>

namespace ww::view {

class Toggle : public ComponentT<Toggle> {
public:
    ComponentKind kind() const override { return ComponentKind::Toggle; }
    Toggle() = default;
    // Copies keep the value, not the change handlers added at run time.
    Toggle(const Toggle& other) : interactable(other.interactable), label(other.label), on_(other.on_) {}
    Toggle& operator=(const Toggle&) = delete;

    bool interactable = true;
    std::string label; // what a screen reader calls it where its words do not say

    bool isOn() const { return on_; }
    void Set(bool on); // runs the handlers if the value changes
    void SetWithoutNotify(bool on) { on_ = on; }
    void Click() { Set(!on_); }
    void AddListener(std::function<void(bool)> handler) { handlers_.push_back(std::move(handler)); }
    void RemoveAllListeners() { handlers_.clear(); }

private:
    bool on_ = false;
    std::vector<std::function<void(bool)>> handlers_;
};

} // namespace ww::view
