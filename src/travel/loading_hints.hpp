// The loading screen's hint: one of the game's hints, drawn anew each time the screen is shown.
// The hint has a generator of its own, seeded from the clock: a cosmetic draw must not change which
// animal comes or which jobs are offered, and a run on a set clock shows the same hints again.
#pragma once

#include "view/behaviour.hpp"
#include "view/text.hpp"

#include <array>
#include <random>
#include <string_view>

namespace ww {

class LoadingHints : public view::BehaviourT<LoadingHints> {
public:
    void Awake() override;
    void OnEnable() override;

    // Every hint, each shown with the same chance.
    static constexpr std::array<std::string_view, 11> kHints{
        "Some animals only show up with certain decorations.",
        "Pricy foods don't guarantee a rare animal. Common animals can still show up.",
        "You can get more critter coins by completing jobs from the job board.",
        "After buying a decoration, you can hide it to limit what animals appear.",
        "Animals don't stay forever! Don't wait too long to check back in!",
        "Multiple jobs can be completed with one animal appearance.",
        "Finding all the animals in an area will give you a gold star in the scrapbook!",
        "The scrapbook will tell you more about the animals you've found.",
        "If your child is playing, you can hide in-app purchases in the settings.",
        "Low on coins? You can purchase more in the store at low prices!",
        "You can check our privacy policy in the settings.",
    };
    view::Text* text = nullptr;

private:
    std::mt19937 random_;
};

} // namespace ww
