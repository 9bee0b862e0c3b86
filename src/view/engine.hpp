#pragma once

// The engine: open scenes, finding objects, the frame loop, timed calls, scene loading, input,
// screen, time and the platform services. One engine is current per process; controllers reach
// it through view::Current() or the free functions below.

#include "view/draw_list.hpp"
#include "view/input.hpp"
#include "view/object.hpp"
#include "view/registry.hpp"
#include "view/scene.hpp"
#include "view/screen.hpp"
#include "view/services.hpp"

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace ww::view {

struct HeldBehaviour;

struct Services {
    Clock* clock = nullptr;
    Random* random = nullptr;
    FileStore* files = nullptr;
    Log* log = nullptr;
    Adverts* adverts = nullptr;
    Purchases* purchases = nullptr;
    Notifications* notifications = nullptr;
    WebOpener* web = nullptr;
    Audio* audio = nullptr; // may stay null: sounds are then silent
};

class Engine {
public:
    Engine();
    ~Engine();
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;

    Registry& registry() { return registry_; }
    const Registry& registry() const { return registry_; }
    Services& services() { return services_; }

    // Scenes, in the order they were added (the main scene first).
    Scene& AddScene(std::unique_ptr<Scene> scene); // at once: for the back end's first scene
    const std::vector<std::unique_ptr<Scene>>& Scenes() const { return scenes_; }
    Scene* FindScene(std::string_view name) const;
    // Where scenes come from by name (the content loader); throws on a scene it cannot give.
    void SetSceneSource(std::function<std::unique_ptr<Scene>(const std::string& name)> source);
    // Both complete at the end of the frame that asked, never inside the call that asked.
    void LoadSceneAdditive(const std::string& name);
    void UnloadScene(const std::string& name);
    // Runs after every completed load, with the loaded scene.
    void AddSceneLoadedHandler(std::function<void(Scene&)> handler);
    void ClearSceneLoadedHandlers();
    void RemoveAllScenes();

    // Finding (see docs/architecture.md): Find by path, shown objects only, the path's first
    // name at any depth; FindAllByName hidden included; FindAllWithTag shown only. Scene order.
    Object* Find(std::string_view path) const;
    Object* FindIncludingHidden(std::string_view path) const;
    std::vector<Object*> FindAllByName(std::string_view name) const;
    std::vector<Object*> FindAllWithTag(std::string_view tag) const;
    // Calls f on every object in scene order (hidden included).
    void ForEachObject(const std::function<void(Object&)>& f) const;

    // One frame of `dt` seconds: input, Start of newly shown behaviours, Update of shown ones in
    // scene order, due timed calls in due order, scene loads/unloads then loaded handlers.
    void Frame(double dt, const InputState& input = {});
    // The layout pass (aspect keepers) and the draw list of the shown tree, in drawing order.
    const DrawList& BuildDrawList();
    // The topmost object under a point that takes input (honours drawing order, raycast
    // targets and the interactable flag); nullptr if none.
    Object* HitTest(Vector2 screenPoint) const;
    // The scroll view a drag beginning at a point moves: the topmost viewport under it, wherever
    // in it the point falls (a row, a text, a gap), unless something outside every viewport that
    // takes input covers it there; nullptr if none.
    Object* ScrollViewAt(Vector2 screenPoint) const;
    // Scrolls the scroll view under a point by `delta` screen pixels, as a drag of that much
    // would (a mouse wheel); false where there is none.
    bool ScrollAt(Vector2 screenPoint, Vector2 delta);
    // Runs when the player clicks an interactable button or toggle (a touch, or a key that
    // presses one through PlayerClick), before its handlers: the game's press sound. A click made
    // by code (Button::Click) does not run it. Empty: nothing.
    void SetPlayerClickHandler(std::function<void(Object&)> handler);
    // The player clicks `target` (a Button or Toggle object): the player-click handler, then the
    // click, if it is interactable. False if it is not.
    bool PlayerClick(Object& target);
    // Where a press on `hit` goes: it, or its nearest ancestor with a Button or Toggle (an icon
    // inside a button presses the button); nullptr if none.
    static Object* ClickTargetOf(Object* hit);
    // What the keyboard can reach: every interactable Button or Toggle that a tap at its centre
    // would press (nothing covering it, on the screen), once its scroll view showed it, in reading
    // order (rows from the top, each from the left; a scroll view's content read whole where its
    // viewport stands). The ring moving onto one scrolls it into view.
    std::vector<Object*> FocusOrder() const;
    // The object the focus ring is on, while it is shown (after a focus key, until a touch) and
    // the object can still be reached; nullptr otherwise.
    Object* Focused() const;
    // Shows the focus ring on an object (the page's mirror of it got the keyboard's focus) and
    // scrolls it into view.
    void FocusOn(Object* object);
    // While the back end draws something in front that takes the keys (a stand-in), the ring is
    // neither drawn nor Focused(); it comes back where it was once uncovered.
    void CoverFocus(bool covered);
    // The player is on the keys: a focus key came after the last touch (wherever the ring is).
    bool PlayingWithKeys() const;
    // As a touch does: the ring goes until the next focus key (a tap on a stand-in).
    void HideFocus();
    // Starts behaviours of objects that became shown, without running a frame (used at boot).
    void StartPending();

    void SetPaused(bool paused); // sends OnApplicationPause to every behaviour

    // A new screen size: every object of the open scenes back to the rectangle its scene brought,
    // and (after the game has laid out again) OnScreenChanged to every started behaviour, which
    // lays out again what it laid out when it started.
    void RestoreAuthoredRects();
    void NotifyScreenChanged();
    bool paused() const { return paused_; }

    const InputState& input() const { return input_; }
    Screen& screen() { return screen_; }
    const Screen& screen() const { return screen_; }
    double time() const { return time_; } // seconds of frames run
    double deltaTime() const { return dt_; }
    long frameCount() const { return frames_; }
    int targetFrameRate = 60;
    // The platform asks for less motion (the browser's prefers-reduced-motion, the desktop's
    // --reduced-motion): a new game starts with its animations off.
    bool prefersReducedMotion = false;
    int backgroundLoadingPriority = 0; // 0 lowest

    void LogLine(const std::string& line) const;

    // Words for a screen reader to say (a notice, a visitor), in order; the back end takes them.
    // Untaken, only the last hundred are kept.
    void Announce(std::string words) {
        if (announcements_.size() >= 100) announcements_.erase(announcements_.begin());
        announcements_.push_back(std::move(words));
    }
    std::vector<std::string> TakeAnnouncements() { return std::exchange(announcements_, {}); }

    // Timed calls (behaviours use Behaviour::Invoke).
    void Schedule(Behaviour* owner, std::string op, double seconds, std::function<void()> call);
    bool IsScheduled(const Behaviour* owner, std::string_view op) const;
    void Cancel(const Behaviour* owner, std::string_view op); // "" cancels all of the owner's
    void ForgetBehaviour(const Behaviour* owner);             // on destruction

private:
    void CollectAllBehaviours(std::vector<HeldBehaviour>& out) const;
    bool SyncAll(const std::vector<HeldBehaviour>& held);
    // `gatheredAt`: the tree count `held` was gathered at, kept while no object or scene came or
    // went; nothing to gather it anew each round.
    bool RunStarts(std::vector<HeldBehaviour>& held, uint64_t* gatheredAt = nullptr);
    void RunUpdates(std::vector<HeldBehaviour>& held, bool current);
    void AdvanceAnimators(double dt);
    void HandleInput();
    void HandleFocusKeys();
    // Scrolls the object the ring is on whole into its viewport.
    void ShowFocused();
    void ReleasePress();
    void RunTimedCalls();
    void CompleteSceneRequests();
    bool Owns(const Object& object) const;

    struct Impl; // engine_impl.hpp
    std::unique_ptr<Impl> impl_;
    Registry registry_;
    Services services_;
    std::vector<std::unique_ptr<Scene>> scenes_;
    InputState input_;
    Screen screen_;
    double time_ = 0;
    double dt_ = 0;
    long frames_ = 0;
    bool paused_ = false;
    std::vector<std::string> announcements_;
};

// The current engine of this process.
Engine& Current();
void SetCurrent(Engine* engine);
bool HasCurrent();

// Shorthands on the current engine.
inline Object* Find(std::string_view path) {
    return Current().Find(path);
}
inline std::vector<Object*> FindAllByName(std::string_view name) {
    return Current().FindAllByName(name);
}
inline std::vector<Object*> FindAllWithTag(std::string_view tag) {
    return Current().FindAllWithTag(tag);
}
inline void Announce(std::string words) {
    Current().Announce(std::move(words));
}
inline void DebugLog(const std::string& line) {
    Current().LogLine(line);
}

} // namespace ww::view
