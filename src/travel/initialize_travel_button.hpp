// The older form of the travel list: when its object starts, it places "main-list" below the top of
// the safe area and spreads the cards tagged "travel-button" one below the other.
#pragma once

#include "view/behaviour.hpp"

namespace ww {

class initialize_travel_button : public view::BehaviourT<initialize_travel_button> {
public:
    void Start() override;
};

} // namespace ww
