#pragma once

// A scene: a name and an ordered list of root objects.

#include "view/object.hpp"

#include <memory>
#include <string>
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

private:
    std::string name_;
    std::vector<std::unique_ptr<Object>> roots_;
    Engine* engine_ = nullptr;
    friend class Engine;
};

} // namespace ww::view
