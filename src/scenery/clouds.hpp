// A band of clouds anchored along the top of the screen that drifts right and starts over once
// it has moved half its width.
#pragma once

#include "view/behaviour.hpp"

namespace ww {

class Clouds : public view::BehaviourT<Clouds> {
public:
    float speedRatio = 0;
    float heightRatio = 0;    // the band's lower edge, as a fraction of the screen's height
    float maxHeightRatio = 0; // its upper edge
    float time = 0;
    float height = 0; // the lower edge's offset

    void BindFields(view::FieldBinder& binder) override {
        binder.Bind("speedRatio", speedRatio);
        binder.Bind("heightRatio", heightRatio);
        binder.Bind("maxHeightRatio", maxHeightRatio);
    }
    void Start() override;
    void OnScreenChanged() override { Start(); } // laid out again from the new size
    void Update() override;

private:
    void ResetBand();
    void PlaceAt(float x);
};

} // namespace ww
