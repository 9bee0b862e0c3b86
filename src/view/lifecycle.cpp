// The behaviours' lifecycle: Awake once, OnEnable/OnDisable on each change of the shown state,
// Start once, OnDestroy before removal. Every caller holds the behaviours by their alive flags,
// because any of these calls may add or remove objects.

#include "view/behaviour.hpp"
#include "view/engine_impl.hpp"

namespace ww::view {

bool BehaviourLifecycle::Awake(Behaviour& b) {
    if (b.awake_) return false;
    b.awake_ = true;
    b.Awake();
    return true;
}

bool BehaviourLifecycle::Enable(Behaviour& b, bool shown) {
    if (b.enabledState_ == shown) return false;
    b.enabledState_ = shown;
    if (shown)
        b.OnEnable();
    else
        b.OnDisable();
    return true;
}

bool BehaviourLifecycle::Start(Behaviour& b) {
    if (b.started_) return false;
    b.started_ = true;
    b.Start();
    return true;
}

void BehaviourLifecycle::Destroy(Behaviour& b) {
    if (b.enabledState_) {
        b.enabledState_ = false;
        b.OnDisable();
    }
    if (b.awake_) {
        b.awake_ = false; // OnDestroy once, even if removal runs twice
        b.OnDestroy();
    }
}

namespace detail {

void CollectBehaviours(Object& root, std::vector<HeldBehaviour>& out) {
    for (const auto& c : root.Components()) {
        if (c->kind() != ComponentKind::Behaviour) continue;
        auto* b = static_cast<Behaviour*>(c.get());
        out.push_back({b, b->aliveFlag()});
    }
    for (const auto& child : root.Children())
        CollectBehaviours(*child, out);
}

bool InLiveScene(const Object& object) {
    const Scene* scene = object.OwnerScene();
    return scene && scene->engine();
}

void SyncLifecycle(Object& root) {
    std::vector<HeldBehaviour> held;
    CollectBehaviours(root, held);
    for (const HeldBehaviour& h : held) {
        if (!h.Alive() || !InLiveScene(*h.behaviour->object())) continue;
        BehaviourLifecycle::Awake(*h.behaviour);
        if (!h.Alive() || !InLiveScene(*h.behaviour->object())) continue;
        BehaviourLifecycle::Enable(*h.behaviour, h.behaviour->object()->IsShownInHierarchy());
    }
}

void NotifyDestroy(Behaviour& behaviour) {
    BehaviourLifecycle::Destroy(behaviour);
}

void NotifyDestroy(Object& root) {
    std::vector<HeldBehaviour> held;
    CollectBehaviours(root, held);
    for (const HeldBehaviour& h : held)
        if (h.Alive()) BehaviourLifecycle::Destroy(*h.behaviour);
}

} // namespace detail

} // namespace ww::view
