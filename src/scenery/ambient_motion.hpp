// A destination's moving scenery (clouds, petals, birds...), held still with "Disable animations"
// as the animals are: its animators stop where they are and their objects rest as laid out.
#pragma once

#include "view/behaviour.hpp"

namespace ww::view {
class Object;
}

namespace ww {

class AmbientMotion : public view::BehaviourT<AmbientMotion> {
public:
    void Update() override;
};

} // namespace ww
