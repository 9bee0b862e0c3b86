// One snowflake of the Antarctica scene: slides right and down across the screen, pauses a
// second once it has left it, and falls again from a new start.
#pragma once

#include "view/behaviour.hpp"
#include "view/geometry.hpp"

namespace ww {

class AntarcticaSnow : public view::BehaviourT<AntarcticaSnow> {
public:
    float startTime = 0; // seconds before the first fall, so that flakes are staggered
    bool isGoing = false;
    float time = 0; // progress of the current fall
    view::Vector2 startPos;
    view::Vector2 endPos;
    float size = 20;

    void BindFields(view::FieldBinder& binder) override { binder.Bind("startTime", startTime); }
    void Start() override;
    void Update() override;
    // Picks a new start and end and begins a fall.
    void RestartSnowflake();
};

} // namespace ww
