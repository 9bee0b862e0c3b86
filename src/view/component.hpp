#pragma once

// Base of everything an object can carry besides its rectangle.

#include "view/handle.hpp"

#include <memory>

namespace ww::view {

class Object;

// The engine's own component types, so that its per-frame walks need no dynamic_cast.
enum class ComponentKind {
    Other,
    Behaviour,
    Image,
    Text,
    Button,
    Toggle,
    Layer,
    ScrollView,
    AspectKeeper,
    Animator,
    AudioSource
};

class Component : public Identified {
public:
    virtual ~Component() = default;
    Object* object() const { return object_; }
    virtual ComponentKind kind() const { return ComponentKind::Other; }
    // A deep copy for template copies; the copy is attached by the caller.
    virtual std::unique_ptr<Component> Clone() const = 0;

private:
    friend class Object;
    Object* object_ = nullptr;
};

// Gives a component its Clone() by copy construction.
template <class Derived, class Base = Component> class ComponentT : public Base {
public:
    std::unique_ptr<Component> Clone() const override {
        return std::make_unique<Derived>(static_cast<const Derived&>(*this));
    }
};

} // namespace ww::view
