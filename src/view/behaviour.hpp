#pragma once

// Game code attached to an object: created with the scene, Start the first time its object is
// shown in the hierarchy, OnEnable/OnDisable as it becomes shown/hidden, Update once a frame
// while shown. Timed calls run whether or not the object is shown.

#include <functional>
#include <string>
#include <string_view>

#include "view/component.hpp"
#include "view/field_binder.hpp"

namespace ww::view {

class Behaviour : public Component {
 public:
  virtual void Awake() {}  // once, right after the scene's objects exist and fields are set
  virtual void Start() {}
  virtual void OnEnable() {}
  virtual void OnDisable() {}
  virtual void Update() {}
  virtual void OnApplicationPause(bool /*paused*/) {}
  virtual void OnDestroy() {}
  // The authored fields; the default has none.
  virtual void BindFields(FieldBinder&) {}

  // Name it is registered under (set by the registry when created by name).
  const std::string& TypeName() const { return typeName_; }

  // Timed calls of this behaviour, by name: `op` runs `seconds` later from the frame loop.
  void Invoke(std::string op, double seconds, std::function<void()> call);
  bool IsInvoking(std::string_view op) const;
  void CancelInvoke(std::string_view op);
  void CancelInvoke();  // all of this behaviour's

  bool started() const { return started_; }

 private:
  friend class Engine;
  friend class Registry;
  std::string typeName_;
  bool started_ = false;
  bool awake_ = false;
  bool enabledState_ = false;  // last OnEnable/OnDisable sent
};

// Gives a behaviour its Clone() by copy construction (fields are copied, timed calls not).
template <class Derived>
class BehaviourT : public Behaviour {
 public:
  std::unique_ptr<Component> Clone() const override {
    auto copy = std::make_unique<Derived>(static_cast<const Derived&>(*this));
    return copy;
  }
};

}  // namespace ww::view
