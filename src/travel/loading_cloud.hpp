// A cloud of the loading screen drifting from right to left and coming back in at the right.
// `speed` (pixels a second on the 750-pixel reference screen) and `ratio` (the screen's width over
// the cloud's) are authored per cloud.
#pragma once

#include "view/behaviour.hpp"
#include "view/object.hpp"

namespace ww {

class LoadingCloud : public view::BehaviourT<LoadingCloud> {
public:
    void BindFields(view::FieldBinder& binder) override {
        binder.Bind("speed", speed);
        binder.Bind("ratio", ratio);
    }
    void Start() override;
    void OnScreenChanged() override { Start(); } // laid out again from the new size
    void Update() override;

    view::Object* rt = nullptr;
    float speed = 0;
    float ratio = 1;

private:
    static constexpr float kUnset = -1e30f;
    float authoredSpeed_ = -1;      // the speed as authored, for the screen's width to scale again
    float authoredLowerY_ = kUnset; // the lower edge as authored, for the screen's height to scale
};

} // namespace ww
