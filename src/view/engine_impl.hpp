#pragma once

// The engine's private state, shared by the files that make up the engine. Not for the game.

#include "view/engine.hpp"

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace ww::view {

class Image;
class Text;
class Button;
class Toggle;
class ScrollView;

// A behaviour held across calls that may destroy it.
struct HeldBehaviour {
    Behaviour* behaviour = nullptr;
    std::shared_ptr<bool> alive;
    bool Alive() const { return alive && *alive; }
};

// One shown object in drawing order, with its screen rectangle and the clip of its viewports.
struct DrawItem {
    Object* object = nullptr;
    Image* image = nullptr;
    Text* text = nullptr;
    Button* button = nullptr;
    Toggle* toggle = nullptr;
    ScrollView* scroll = nullptr;
    Rect rect;       // laid out: what touches hit
    Rect drawn;      // moved by the animators above it: what is drawn
    float alpha = 1; // their fading
    bool flip = false;
    bool pressed = false;  // inside a button held down: drawn pressed
    bool disabled = false; // inside a button that cannot be pressed: drawn faded
    Rect clip;
    bool clipped = false;
    int order = 0;
    uint32_t sequence = 0;
};

namespace detail {
// Working room of CollectDrawItems, kept by the caller so that frames reuse it.
struct DrawScratch {
    std::vector<DrawItem> items;
    std::vector<int> orders;
    std::vector<size_t> starts;
};
} // namespace detail

struct Engine::Impl {
    struct TimedCall {
        const Behaviour* owner = nullptr;
        std::shared_ptr<bool> ownerAlive; // empty for a call without an owner
        std::string op;
        std::function<void()> call;
        bool Live() const { return !ownerAlive || *ownerAlive; }
    };
    // Keyed by due time, then by scheduling order.
    std::map<std::pair<double, uint64_t>, TimedCall> timed;
    uint64_t nextSequence = 0;

    struct SceneRequest {
        bool load = true;
        std::string name;
    };
    std::vector<SceneRequest> sceneRequests;
    std::function<std::unique_ptr<Scene>(const std::string&)> sceneSource;
    std::vector<std::function<void(Scene&)>> sceneLoadedHandlers;
    std::function<void(Object&)> playerClickHandler;

    // The pointer that went down and where, for clicks and drags.
    struct Press {
        bool active = false;
        int fingerId = 0;
        Handle<Object> target; // nearest interactable Button/Toggle at the press
        Handle<Object> scroll; // nearest ScrollView at the press
        Vector2 last;
        float travelled = 0;
    };
    Press press;
    // The focus ring: where it is, and whether it is shown (keys show it, a touch hides it).
    Handle<Object> focus;
    bool focusShown = false;
    bool focusCovered = false; // by what the back end draws in front

    std::vector<HeldBehaviour> frameBehaviours; // reused by Frame, which never nests
    uint64_t frameBehavioursAt = 0;             // detail::treeChanges when they were gathered
    mutable std::vector<DrawItem> items;        // reused by drawing and hit-testing
    mutable detail::DrawScratch drawScratch;
    DrawList drawList;
};

// The lifecycle calls, each sent once per change of state; each returns whether it called.
struct BehaviourLifecycle {
    static bool Awake(Behaviour& b);
    static bool Enable(Behaviour& b, bool shown);
    static bool Start(Behaviour& b);
    static void Destroy(Behaviour& b);
};

// Shared pieces of the engine's files.
namespace detail {
// Counts each object, component or scene that comes or goes: a list gathered from the trees
// stays whole while the count stands. One count for every engine (a change in one only costs
// the others a gathering).
inline uint64_t treeChanges = 1;
inline void TreeChanged() {
    ++treeChanges;
}
// Every behaviour of the subtree in scene order, hidden objects included.
void CollectBehaviours(Object& root, std::vector<HeldBehaviour>& out);
// Brings the subtree's behaviours in line with its shown state: Awake if new, OnEnable or
// OnDisable when the shown state changed.
void SyncLifecycle(Object& root);
// Sends OnDisable (if enabled) and OnDestroy to the subtree's behaviours, before it goes.
void NotifyDestroy(Object& root);
void NotifyDestroy(Behaviour& behaviour);
// Whether the object lies in a scene that has been added to an engine.
bool InLiveScene(const Object& object);
// Shown objects of the engine in drawing order (layers, then scene order) with their clips.
void CollectDrawItems(const Engine& engine, std::vector<DrawItem>& out, DrawScratch& scratch);
Rect Intersect(const Rect& a, const Rect& b);
// What root objects lay out against: the whole screen.
inline Rect ScreenRect(const Screen& screen) {
    return {0, 0, static_cast<float>(screen.width), static_cast<float>(screen.height)};
}
using view::kReferenceWidth;
inline float FontScale(const Screen& screen) {
    return ReferenceScale(screen);
}
// The text command of a Text drawn in `rect` with fonts scaled by `scale`.
void WriteDrawText(DrawText& draw, const Text& text, const Rect& rect, float scale);
// The rectangle of an object whose parent lies at `parent` on the screen.
Rect RectIn(const Object& object, const Rect& parent);
// The aspect keepers' layout pass over the shown tree.
void RunLayoutPass(Engine& engine);
// The topmost of the items (in drawing order) under a point that takes input; nullptr if none.
// With `moved`, that object and what it holds are taken as moved by `by` (a scroll not yet made).
Object* TopmostInputAt(const std::vector<DrawItem>& items, Vector2 point, const Object* moved = nullptr,
                       Vector2 by = {});
// Whether an object's Button or Toggle can be pressed now.
bool Interactable(const Object& object);
// The item of `object` if a tap at its centre would press it; nullptr otherwise. `scrolled`: once
// the scroll view it lies in has brought it into view (where it is clipped only).
const DrawItem* ReachableItem(const std::vector<DrawItem>& items, const Object* object, const Screen& screen,
                              bool scrolled = true);
// The scroll view whose content holds the object, the nearest; nullptr if none.
ScrollView* ScrollingView(const Object& object);
} // namespace detail

} // namespace ww::view
