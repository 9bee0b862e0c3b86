// The loading screen's hint: one of the game's hints, drawn anew each time the screen is shown.
// The hint has a generator of its own, seeded from the clock: a cosmetic draw must not change which
// animal comes or which jobs are offered, and a run on a set clock shows the same hints again.
#pragma once

#include "view/behaviour.hpp"
#include "view/text.hpp"

#include <random>
#include <string>
#include <vector>

namespace ww {

class LoadingHints : public view::BehaviourT<LoadingHints> {
public:
    void Awake() override;
    void OnEnable() override;

    static inline std::vector<std::string> Hints;
    view::Text* text = nullptr;

private:
    std::mt19937 random_;
};

} // namespace ww
