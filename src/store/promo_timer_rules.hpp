// The rules of the promotions' cool-downs, kept in the saved game as PromoTimer records: when one
// has run out, whether a promotion has one, and how much of it is left.
#pragma once

#include "catalogue/ids.hpp"
#include "save/save_data.hpp"

#include <memory>
#include <string>

namespace ww {

class PromoTimerRules {
public:
    // Hours a cool-down lasts at most; it also ends at the first check after local midnight.
    static constexpr int Duration = 4;

    static bool IsFinished(const PromoTimer& timer, view::DateTime now);
    static bool HasPromoAlready(PromoType promoType);
    // The first cool-down of that promotion, or nullptr.
    static std::shared_ptr<PromoTimer> GetPromo(PromoType promoType);
    // Drops finished cool-downs, keeping the others in their order; saves.
    static void CheckPromos();
    // Time left until the cool-down ends by either rule (4 h, or the midnight after its start);
    // negative once it is over.
    static view::TimeSpan GetRemainingTime(const PromoTimer& timer);
    // "Watch Ad" without a cool-down, else the time left as "HH:MM:SS", fractions dropped.
    static std::string GetRemainingTimeFormatted(PromoType promoType);
};

} // namespace ww
