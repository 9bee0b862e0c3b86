#pragma once

// A scene: a name and an ordered list of root objects.

#include "view/object.hpp"

#include <algorithm>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace ww::view {

class Engine;

class Scene {
public:
    explicit Scene(std::string name) : name_(std::move(name)) {}
    const std::string& Name() const { return name_; }
    const std::vector<std::unique_ptr<Object>>& Roots() const { return roots_; }
    Object& AddRoot(std::unique_ptr<Object> root);
    Object& AddRoot(std::string name);
    // The engine it has been added to (its behaviours are awake), or nullptr.
    Engine* engine() const { return engine_; }

    // Of the screens a main scene may go without (a small test scene: "tutorial", "settings"),
    // those it holds, when it says so; a scene that does not say holds every one.
    void HoldOnly(std::vector<std::string> screens) { holds_ = std::move(screens); }
    bool Holds(std::string_view screen) const {
        return !holds_ || std::find(holds_->begin(), holds_->end(), screen) != holds_->end();
    }

private:
    std::string name_;
    std::optional<std::vector<std::string>> holds_;
    std::vector<std::unique_ptr<Object>> roots_;
    Engine* engine_ = nullptr;
    friend class Engine;
};

} // namespace ww::view
