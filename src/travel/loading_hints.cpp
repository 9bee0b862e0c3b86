/*
 * Fills a class-wide list of hints in Awake and, each time the object is enabled, writes a
 * randomly picked one into the object's text. Awake has to run before OnEnable, which relies on
 * its text pointer, seed and list.
 */
#include "travel/loading_hints.hpp"

#include "view/engine.hpp"

namespace ww {

void LoadingHints::Awake() {
    text = object()->Get<view::Text>();
    // Without a clock the generator keeps its default seed, so the sequence of draws is the same
    // in every run.
    if (const view::Clock* clock = view::Current().services().clock)
        random_.seed(static_cast<std::mt19937::result_type>(clock->Now().ticks));
    Hints = {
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
}

void LoadingHints::OnEnable() {
    // Both bounds of the distribution below are inclusive, so eleven hints give indices 0 to 10;
    // an empty list would make size() - 1 wrap round.
    if (text == nullptr) return;
    // Every hint, the last included, with the same chance.
    std::uniform_int_distribution<size_t> pick(0, Hints.size() - 1);
    text->text = Hints[pick(random_)];
}

} // namespace ww
