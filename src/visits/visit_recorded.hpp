// A recorded visit, announced once: the screens and rules above the visits listen in a fixed
// order, the order the visit's outcome has always been shown in. The shell connects them.
#pragma once

#include "catalogue/animal.hpp"

#include <array>
#include <cstdint>
#include <functional>

namespace ww {

// Each listener's place, in the order they hear of a visit.
enum class VisitListener {
    NewAnimalNotice, // a first visit, outside the tutorial
    Pay,             // the visit's pay into the wallet, told to a screen reader
    GalleryPhotos,
    FoodEaten,    // the food is gone
    Jobs,         // checked, the board filled again and redrawn
    Collections,  // completed ones paid, the page redrawn
    SystemNotice, // the phone's reminder scheduled again
    Count
};

struct VisitRecorded {
    const Animal& visitor;
    bool isNew;
    std::int64_t walletBefore; // before the visit paid anything
};

class VisitAnnouncer {
public:
    // One listener per place; a later one replaces it (wiring, not state: reset keeps it).
    static void Listen(VisitListener place, std::function<void(const VisitRecorded&)> listener) {
        listeners_[static_cast<size_t>(place)] = std::move(listener);
    }
    static void Announce(const VisitRecorded& visit) {
        for (const auto& listener : listeners_)
            if (listener) listener(visit);
    }

private:
    static inline std::array<std::function<void(const VisitRecorded&)>,
                             static_cast<size_t>(VisitListener::Count)>
        listeners_;
};

} // namespace ww
