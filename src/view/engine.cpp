/*
 * Keeps the open scenes and drives their behaviours through each frame. Frame wakes, enables and
 * starts what is new, handles touches and keys, runs updates, animators and timed calls, and
 * carries out queued scene loads and unloads last. A behaviour may add, hide or destroy objects
 * from inside any of these calls, so the loops walk a list of HeldBehaviour gathered beforehand
 * and check each entry again just before calling it. The gathered list is kept between frames and
 * gathered anew when detail::treeChanges has moved, which is why code here that adds or removes a
 * scene calls detail::TreeChanged.
 */
#include "view/engine.hpp"

#include "view/animation_clip.hpp"
#include "view/animator.hpp"
#include "view/audio_source.hpp"
#include "view/engine_impl.hpp"

#include <algorithm>
#include <iostream>
#include <stdexcept>

namespace ww::view {

namespace {
// Not owned: SetCurrent only stores the pointer, and the engine's destructor takes it back.
Engine* g_current = nullptr;
} // namespace

Engine& Current() {
    if (!g_current) throw std::logic_error("no engine is current");
    return *g_current;
}
void SetCurrent(Engine* engine) {
    g_current = engine;
}
bool HasCurrent() {
    return g_current != nullptr;
}

// Impl is only declared in engine.hpp, so the constructor and destructor have to stand where
// engine_impl.hpp is included.
Engine::Engine() : impl_(std::make_unique<Impl>()) {}

Engine::~Engine() {
    // Scenes go while the engine is whole: their behaviours forget their timed calls here.
    scenes_.clear();
    detail::TreeChanged();
    // Another engine may have been made current since; that one stays current.
    if (g_current == this) g_current = nullptr;
}

namespace {

// AddScene runs this before any Awake, so what is kept is the scene's own layout and not one a
// behaviour has already changed.
void KeepAuthored(Object& o) {
    o.KeepAuthoredRect();
    for (size_t i = 0; i < o.ChildCount(); ++i)
        KeepAuthored(*o.ChildAt(i));
}

void RestoreAuthored(Object& o) {
    o.RestoreAuthoredRect();
    for (size_t i = 0; i < o.ChildCount(); ++i)
        RestoreAuthored(*o.ChildAt(i));
}

} // namespace

void Engine::RestoreAuthoredRects() {
    for (const auto& scene : scenes_)
        for (const auto& root : scene->Roots())
            RestoreAuthored(*root);
}

// Behaviours that have not started are passed over: their Start will lay out for the new size
// anyway.
void Engine::NotifyScreenChanged() {
    std::vector<HeldBehaviour> held;
    CollectAllBehaviours(held);
    for (const HeldBehaviour& h : held)
        if (h.Alive() && h.behaviour->started()) h.behaviour->OnScreenChanged();
}

Scene& Engine::AddScene(std::unique_ptr<Scene> scene) {
    scene->engine_ = this;
    scenes_.push_back(std::move(scene));
    detail::TreeChanged();
    // Refers to the scene itself, not to its slot in scenes_, so it stays good when an Awake adds
    // another scene and the vector grows.
    Scene& added = *scenes_.back();
    for (const auto& root : added.Roots())
        KeepAuthored(*root);
    // Awake only once every object of the scene exists, then OnEnable for the shown ones.
    std::vector<HeldBehaviour> held;
    for (const auto& root : added.Roots())
        detail::CollectBehaviours(*root, held);
    // A separate loop from the enabling below, so an OnEnable can count on the Awake of the whole
    // scene having been run. Alive and Owns are asked each time because an earlier Awake may have
    // destroyed or moved a later object.
    for (const HeldBehaviour& h : held)
        if (h.Alive() && Owns(*h.behaviour->object())) BehaviourLifecycle::Awake(*h.behaviour);
    for (const HeldBehaviour& h : held)
        if (h.Alive() && Owns(*h.behaviour->object()))
            BehaviourLifecycle::Enable(*h.behaviour, h.behaviour->object()->IsShownInHierarchy());
    // Comes after Awake and OnEnable, so a source on an object they hid stays silent. The walk
    // covers all open scenes, hence the test for this one.
    ForEachObject([&](Object& o) {
        if (o.OwnerScene() != &added || !o.IsShownInHierarchy()) return;
        if (auto* source = o.Get<AudioSource>(); source && source->playOnAwake) source->Play();
    });
    return added;
}

// If two open scenes share a name, the one added first is found.
Scene* Engine::FindScene(std::string_view name) const {
    for (const auto& scene : scenes_)
        if (scene->Name() == name) return scene.get();
    return nullptr;
}

void Engine::SetSceneSource(std::function<std::unique_ptr<Scene>(const std::string&)> source) {
    impl_->sceneSource = std::move(source);
}

// Loads and unloads share one queue, so an unload and a load of the same name in one frame happen
// in the order they were asked.
void Engine::LoadSceneAdditive(const std::string& name) {
    impl_->sceneRequests.push_back({true, name});
}

void Engine::UnloadScene(const std::string& name) {
    impl_->sceneRequests.push_back({false, name});
}

void Engine::AddSceneLoadedHandler(std::function<void(Scene&)> handler) {
    impl_->sceneLoadedHandlers.push_back(std::move(handler));
}

void Engine::ClearSceneLoadedHandlers() {
    impl_->sceneLoadedHandlers.clear();
}

void Engine::RemoveAllScenes() {
    impl_->sceneRequests.clear();
    // Taken out of scenes_ before anything is notified, so a search made while objects are being
    // destroyed finds none of them.
    std::vector<std::unique_ptr<Scene>> removed = std::move(scenes_);
    scenes_.clear();
    detail::TreeChanged();
    for (auto& scene : removed)
        for (const auto& root : scene->Roots())
            detail::NotifyDestroy(*root);
    // Only after all the notifications, since Owns compares this pointer. The scenes themselves
    // are freed on return.
    for (auto& scene : removed)
        scene->engine_ = nullptr;
}

void Engine::CompleteSceneRequests() {
    if (impl_->sceneRequests.empty()) return;
    // Requests made from here on (by Awake or the handlers) wait for the next frame.
    std::vector<Impl::SceneRequest> requests = std::move(impl_->sceneRequests);
    impl_->sceneRequests.clear();
    std::vector<Scene*> loaded;
    // A failed load is noted here and the remaining requests still go ahead; the collected message
    // is thrown at the very end, after the loaded handlers.
    std::string errors;
    for (const Impl::SceneRequest& request : requests) {
        if (request.load) {
            try {
                if (!impl_->sceneSource) throw std::runtime_error("no scene source is set");
                std::unique_ptr<Scene> scene = impl_->sceneSource(request.name);
                if (!scene) throw std::runtime_error("the scene source has no such scene");
                loaded.push_back(&AddScene(std::move(scene)));
            } catch (const std::exception& e) {
                if (!errors.empty()) errors += "; ";
                errors += "scene \"" + request.name + "\" could not be loaded: " + e.what();
            }
            continue;
        }
        auto it = std::find_if(scenes_.begin(), scenes_.end(),
                               [&](const auto& s) { return s->Name() == request.name; });
        if (it == scenes_.end()) {
            LogLine("UnloadScene: no open scene named \"" + request.name + "\"");
            continue;
        }
        std::unique_ptr<Scene> scene = std::move(*it);
        scenes_.erase(it);
        detail::TreeChanged();
        // A scene loaded and unloaded by the same batch gets no loaded handler. The pointer must
        // leave the list before the scene is freed at the end of this pass.
        std::erase(loaded, scene.get());
        for (const auto& root : scene->Roots())
            detail::NotifyDestroy(*root);
        scene->engine_ = nullptr;
    }
    // A copy, so a handler may add or clear handlers without disturbing this loop.
    const auto handlers = impl_->sceneLoadedHandlers;
    for (Scene* scene : loaded) {
        if (!FindScene(scene->Name())) continue;
        for (const auto& handler : handlers)
            handler(*scene);
    }
    if (!errors.empty()) throw std::runtime_error(errors);
}

bool Engine::Owns(const Object& object) const {
    const Scene* scene = object.OwnerScene();
    return scene && scene->engine_ == this;
}

void Engine::CollectAllBehaviours(std::vector<HeldBehaviour>& out) const {
    out.clear();
    for (size_t s = 0; s < scenes_.size(); ++s)
        for (size_t r = 0; r < scenes_[s]->Roots().size(); ++r)
            detail::CollectBehaviours(*scenes_[s]->Roots()[r], out);
}

// Returns whether any Awake or OnEnable ran, which tells RunStarts to look once more.
bool Engine::SyncAll(const std::vector<HeldBehaviour>& held) {
    bool called = false;
    for (const HeldBehaviour& h : held) {
        if (!h.Alive() || !Owns(*h.behaviour->object())) continue;
        called |= BehaviourLifecycle::Awake(*h.behaviour);
        // Awake may have destroyed its own object or taken it out of the scene.
        if (!h.Alive() || !Owns(*h.behaviour->object())) continue;
        called |= BehaviourLifecycle::Enable(*h.behaviour, h.behaviour->object()->IsShownInHierarchy());
    }
    return called;
}

// Returns true when a round made no call, so `held` can go straight to RunUpdates. If A's Start
// shows B, round 1 starts A, round 2 enables and starts B, and round 3 finds nothing to do and
// returns.
bool Engine::RunStarts(std::vector<HeldBehaviour>& held, uint64_t* gatheredAt) {
    // Objects that joined or changed since the last look get Awake/OnEnable first, then those
    // shown start in scene order. These calls may show further objects: they are looked at
    // again, so that all start before any Update of this frame.
    for (int round = 0; round < 16; ++round) {
        if (!gatheredAt || *gatheredAt != detail::treeChanges) {
            CollectAllBehaviours(held);
            if (gatheredAt) *gatheredAt = detail::treeChanges;
        }
        bool called = SyncAll(held);
        for (const HeldBehaviour& h : held) {
            if (!h.Alive() || h.behaviour->started() || !Owns(*h.behaviour->object())) continue;
            if (!h.behaviour->object()->IsShownInHierarchy()) continue;
            called |= BehaviourLifecycle::Start(*h.behaviour);
        }
        if (!called) return true; // `held` is the tree as it stands
    }
    // Sixteen rounds all made calls, as when behaviours keep creating new ones. Giving up keeps
    // the frame from hanging; the caller gathers again and whatever is left starts next frame.
    return false;
}

void Engine::StartPending() {
    std::vector<HeldBehaviour> held;
    RunStarts(held);
}

void Engine::RunUpdates(std::vector<HeldBehaviour>& held, bool current) {
    if (!current) CollectAllBehaviours(held);
    for (const HeldBehaviour& h : held) {
        // Something added by touch or key input this frame has not started yet, so its first
        // Update waits for the next frame.
        if (!h.Alive() || !h.behaviour->started() || !Owns(*h.behaviour->object())) continue;
        if (!h.behaviour->object()->IsShownInHierarchy()) continue;
        h.behaviour->Update();
    }
}

namespace {

void AdvanceShown(Object& o, double dt) {
    // Returning here skips the whole subtree, so animators under a hidden object stand still.
    if (!o.IsShownSelf()) return;
    if (auto* animator = static_cast<Animator*>(o.GetKind(ComponentKind::Animator));
        animator && animator->enabled) {
        if (animator->CurrentState().empty() && !animator->defaultState.empty())
            animator->Play(animator->defaultState);
        animator->Advance(dt);
        if (auto state = animator->states.find(animator->CurrentState()); state != animator->states.end()) {
            std::string next;
            double after = 0;
            // At most one transition is taken per frame. With `after` at 0.5, a state at 0.48
            // stays and one at 0.51 moves on to `next`.
            if (ClipTransition(state->second, next, after) && animator->StateTime() >= after)
                animator->Play(next);
        }
    }
    for (size_t i = 0; i < o.ChildCount(); ++i)
        AdvanceShown(*o.ChildAt(i), dt);
}

} // namespace

void Engine::AdvanceAnimators(double dt) {
    for (size_t s = 0; s < scenes_.size(); ++s)
        for (size_t r = 0; r < scenes_[s]->Roots().size(); ++r)
            AdvanceShown(*scenes_[s]->Roots()[r], dt);
}

void Engine::Frame(double dt, const InputState& input) {
    input_ = input;
    dt_ = dt;
    time_ += dt;
    ++frames_;
    std::vector<HeldBehaviour>& held = impl_->frameBehaviours;
    bool current = RunStarts(held, &impl_->frameBehavioursAt);
    if (!input_.touches.empty()) {
        HandleInput();
        // Handlers may have changed the tree, so RunUpdates has to gather the list again.
        current = false;
    }
    if (!input_.keys.empty()) {
        HandleFocusKeys();
        current = false;
    }
    RunUpdates(held, current);
    AdvanceAnimators(dt);
    RunTimedCalls();
    // Last, when no loop of this frame is still walking the scenes that may now go.
    CompleteSceneRequests();
}

void Engine::SetPaused(bool paused) {
    if (paused_ == paused) return;
    paused_ = paused;
    if (paused) ReleasePress(); // the finger that was down is not coming back to this app
    std::vector<HeldBehaviour> held;
    CollectAllBehaviours(held);
    // Hidden behaviours are told too, as long as they are awake.
    for (const HeldBehaviour& h : held)
        if (h.Alive() && h.behaviour->awake() && Owns(*h.behaviour->object()))
            h.behaviour->OnApplicationPause(paused);
}

void Engine::LogLine(const std::string& line) const {
    if (services_.log)
        services_.log->Write(line);
    else
        std::cerr << line << '\n';
}

} // namespace ww::view
