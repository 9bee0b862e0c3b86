// The loading screen's plane, bobbing up and down at 60 pixels a second within a band set from the
// screen's size.
#pragma once

#include "view/behaviour.hpp"
#include "view/object.hpp"

namespace ww {

class LoadingPlane : public view::BehaviourT<LoadingPlane> {
public:
    static constexpr double kSpeed = 60; // pixels per second

    void Start() override;
    void OnScreenChanged() override { Start(); } // laid out again from the new size
    void Update() override;

    view::Object* rt = nullptr;
    float maxHeight = 0;
    float minHeight = 0;
    bool goingUp = false;
};

} // namespace ww
