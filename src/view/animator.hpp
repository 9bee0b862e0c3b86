#pragma once

// Named animation states and boolean parameters. A state's clip is authored content (a short
// description the back end may draw, e.g. a pulse or a slide); the game only names states.

#include "view/component.hpp"

#include <map>
#include <string>

namespace ww::view {

class Animator : public ComponentT<Animator> {
public:
    ComponentKind kind() const override { return ComponentKind::Animator; }
    std::map<std::string, std::string> states; // state name -> clip description
    std::string defaultState;

    void Play(const std::string& state); // unknown states are logged and ignored
    const std::string& CurrentState() const { return current_; }
    double StateTime() const { return stateTime_; } // seconds since the state began
    void Advance(double seconds) { stateTime_ += seconds; }
    void SetBool(const std::string& name, bool value) { bools_[name] = value; }
    bool GetBool(const std::string& name) const;
    bool enabled = true;

private:
    std::string current_;
    double stateTime_ = 0;
    std::map<std::string, bool> bools_;
};

} // namespace ww::view
