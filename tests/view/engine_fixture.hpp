#pragma once

// An engine made current for one test, and short ways to build trees.

#include "view/behaviour.hpp"
#include "view/engine.hpp"

#include <memory>
#include <string>
#include <vector>

namespace ww::view::testing {

struct EngineFixture {
    Engine engine;
    EngineFixture() { SetCurrent(&engine); }
    // The scenes go with the engine, without OnDisable/OnDestroy: a test's own members are
    // gone by then.
    ~EngineFixture() { SetCurrent(nullptr); }
};

// An object laid out like a full-size child of its parent unless the test says otherwise.
inline Object& Stretched(Object& parent, const std::string& name) {
    Object& o = parent.AddChild(name);
    o.SetAnchorMin({0, 0});
    o.SetAnchorMax({1, 1});
    o.SetOffsetMin({0, 0});
    o.SetOffsetMax({0, 0});
    return o;
}

inline Object& StretchedRoot(Scene& scene, const std::string& name) {
    Object& o = scene.AddRoot(name);
    o.SetAnchorMin({0, 0});
    o.SetAnchorMax({1, 1});
    o.SetOffsetMin({0, 0});
    o.SetOffsetMax({0, 0});
    return o;
}

// Places an object at a fixed screen rectangle below a full-screen parent.
inline void PlaceAt(Object& o, Rect r) {
    o.SetAnchorMin({0, 0});
    o.SetAnchorMax({0, 0});
    o.SetOffsetMin({r.x, r.y});
    o.SetOffsetMax({r.x + r.width, r.y + r.height});
}

// Writes "<object name>:<event>" for every lifecycle call into a shared log.
class Recorder : public BehaviourT<Recorder> {
public:
    std::vector<std::string>* log = nullptr;
    std::function<void(Recorder&)> onUpdate;
    std::function<void(Recorder&)> onStart;

    void Awake() override { Note("Awake"); }
    void Start() override {
        Note("Start");
        if (onStart) onStart(*this);
    }
    void OnEnable() override { Note("OnEnable"); }
    void OnDisable() override { Note("OnDisable"); }
    void Update() override {
        Note("Update");
        if (onUpdate) onUpdate(*this);
    }
    void OnApplicationPause(bool paused) override { Note(paused ? "Pause" : "Resume"); }
    void OnDestroy() override { Note("OnDestroy"); }

private:
    void Note(const std::string& event) {
        if (log) log->push_back(object()->Name() + ":" + event);
    }
};

inline Recorder& Record(Object& o, std::vector<std::string>& log) {
    Recorder& r = o.Add<Recorder>();
    r.log = &log;
    return r;
}

} // namespace ww::view::testing
