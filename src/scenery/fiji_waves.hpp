// The Fiji shoreline: the water's edge comes in and goes out once per period.
#pragma once

#include "view/behaviour.hpp"

#include <string>

namespace ww {

class FijiWaves : public view::BehaviourT<FijiWaves> {
public:
    std::string rt; // path below this object of the moving shoreline; "" for this object
    float comingInLimit = 0;
    float goingOutLimit = 0;
    float differential = 0;
    float waveRatio = 0;
    float time = 0;
    float timeLimit = 4; // seconds per wave

    void BindFields(view::FieldBinder& binder) override {
        binder.Bind("rt", rt);
        binder.Bind("timeLimit", timeLimit);
    }
    void Start() override;
    void OnScreenChanged() override { Start(); } // laid out again from the new size
    void Update() override;

private:
    view::Object* shore_ = nullptr;
};

} // namespace ww
