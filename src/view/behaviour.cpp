/*
 * Passes a behaviour's timed calls to the engine, keyed by the behaviour and a name.
 */
#include "view/behaviour.hpp"

#include "view/engine.hpp"

namespace ww::view {

Behaviour::Behaviour(const Behaviour& other) : Component(other), typeName_(other.typeName_) {}

Behaviour::~Behaviour() {
    *alive_ = false;
    // Without this the engine could still hold calls for a destroyed behaviour.
    if (HasCurrent()) Current().ForgetBehaviour(this);
}

void Behaviour::Invoke(std::string op, double seconds, std::function<void()> call) {
    Current().Schedule(this, std::move(op), seconds, std::move(call));
}

bool Behaviour::IsInvoking(std::string_view op) const {
    return Current().IsScheduled(this, op);
}

void Behaviour::CancelInvoke(std::string_view op) {
    // An empty name does nothing here; cancelling everything takes the overload without a name.
    if (!op.empty()) Current().Cancel(this, op);
}

void Behaviour::CancelInvoke() {
    Current().Cancel(this, "");
}

} // namespace ww::view
