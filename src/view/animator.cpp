/*
 * Switches an animator between its named states and looks up its boolean parameters.
 */
#include "view/animator.hpp"

#include "view/engine.hpp"
#include "view/object.hpp"

namespace ww::view {

void Animator::Play(const std::string& state) {
    if (!states.count(state)) {
        if (HasCurrent())
            Current().LogLine("Animator \"" + (object() ? object()->Path() : std::string()) +
                              "\": no state \"" + state + "\"");
        return;
    }
    current_ = state;
    // Reset even when the state is already the current one, so playing it again starts it over.
    stateTime_ = 0;
}

// A parameter that was never set reads as false.
bool Animator::GetBool(const std::string& name) const {
    auto it = bools_.find(name);
    return it != bools_.end() && it->second;
}

} // namespace ww::view
