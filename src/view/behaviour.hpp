#pragma once

// Game code attached to an object: created with the scene, Start the first time its object is
// shown in the hierarchy, OnEnable/OnDisable as it becomes shown/hidden, Update once a frame
// while shown. Timed calls run whether or not the object is shown.

#include "view/component.hpp"
#include "view/field_binder.hpp"

#include <functional>
#include <memory>
#include <string>
#include <string_view>

namespace ww::view {

class Behaviour : public Component {
public:
    ComponentKind kind() const override { return ComponentKind::Behaviour; }
    Behaviour() = default;
    // A copy has the fields but none of the lifecycle: it awakes and starts on its own.
    Behaviour(const Behaviour& other);
    Behaviour& operator=(const Behaviour&) = delete;
    ~Behaviour() override; // forgets its timed calls

    virtual void Awake() {} // once, right after the scene's objects exist and fields are set
    virtual void Start() {}
    virtual void OnEnable() {}
    virtual void OnDisable() {}
    virtual void Update() {}
    virtual void OnApplicationPause(bool /*paused*/) {}
    // The screen changed size after this behaviour started: lay out again what Start laid out.
    virtual void OnScreenChanged() {}
    virtual void OnDestroy() {}
    // The authored fields; the default has none.
    virtual void BindFields(FieldBinder&) {}

    // Name it is registered under (set by the registry when created by name).
    const std::string& TypeName() const { return typeName_; }

    // Timed calls of this behaviour, by name: `op` runs `seconds` later from the frame loop.
    void Invoke(std::string op, double seconds, std::function<void()> call);
    bool IsInvoking(std::string_view op) const;
    void CancelInvoke(std::string_view op);
    void CancelInvoke(); // all of this behaviour's

    bool started() const { return started_; }
    bool awake() const { return awake_; }
    // Shared flag that turns false when this behaviour is destroyed: lets the frame loop keep a
    // list of behaviours across calls that may remove objects.
    const std::shared_ptr<bool>& aliveFlag() const { return alive_; }

private:
    friend class Engine;
    friend class Registry;
    friend struct BehaviourLifecycle;
    std::string typeName_;
    bool started_ = false;
    bool awake_ = false;
    bool enabledState_ = false; // last OnEnable/OnDisable sent
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

// Gives a behaviour its Clone() by copy construction (fields are copied, timed calls not).
template <class Derived> class BehaviourT : public Behaviour {
public:
    std::unique_ptr<Component> Clone() const override {
        auto copy = std::make_unique<Derived>(static_cast<const Derived&>(*this));
        return copy;
    }
};

} // namespace ww::view
