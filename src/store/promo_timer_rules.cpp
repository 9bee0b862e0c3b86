/*
 * Judges the cool-downs that PromoController keeps in the saved game. A cool-down ends after four
 * hours or when the calendar day changes, and IsFinished and GetRemainingTime must agree on both
 * rules. HasPromoAlready and GetPromo look only for a record, so CheckPromos has to run first
 * where an expired one must not count.
 */
#include "store/promo_timer_rules.hpp"

#include "store/promo_controller.hpp"
#include "view/engine.hpp"

#include <algorithm>
#include <cstdio>

namespace ww {

namespace {

constexpr int64_t kTicksPerDay = 24 * view::TimeSpan::kTicksPerHour;

view::DateTime Now() {
    return view::Current().services().clock->Now();
}

int64_t CalendarDay(view::DateTime time) {
    return time.ticks / kTicksPerDay;
}

} // namespace

// Started at 23:00, a cool-down is finished at 00:00 after one hour. The days are compared with
// !=, so a clock set back to an earlier date ends it too.
bool PromoTimerRules::IsFinished(const PromoTimer& timer, view::DateTime now) {
    return (now - timer.StartTime).TotalHours() >= Duration ||
           CalendarDay(now) != CalendarDay(timer.StartTime);
}

bool PromoTimerRules::HasPromoAlready(PromoType promoType) {
    return GetPromo(promoType) != nullptr;
}

std::shared_ptr<PromoTimer> PromoTimerRules::GetPromo(PromoType promoType) {
    for (const auto& timer : PromoController::PromoTimers())
        if (timer != nullptr && timer->PromoType == promoType) return timer;
    return nullptr;
}

void PromoTimerRules::CheckPromos() {
    const view::DateTime now = Now();
    std::vector<std::shared_ptr<PromoTimer>> running;
    for (const auto& timer : PromoController::PromoTimers())
        if (timer != nullptr && !IsFinished(*timer, now)) running.push_back(timer);
    // The list is replaced and saved even when nothing was dropped.
    PromoController::PromoTimers(std::make_shared<List<std::shared_ptr<PromoTimer>>>(std::move(running)));
}

view::TimeSpan PromoTimerRules::GetRemainingTime(const PromoTimer& timer) {
    // Whichever comes first ends it: its four hours, or the midnight after it started (a clock
    // turned back can put that midnight nearer than four hours from now).
    const int64_t fourHours = timer.StartTime.ticks + view::TimeSpan::FromHours(Duration).ticks;
    // For a start at 22:30 the four hours end at 02:30 but midnight comes first, leaving 1:30 at
    // the start.
    const int64_t midnight = (CalendarDay(timer.StartTime) + 1) * kTicksPerDay;
    return {std::min(fourHours, midnight) - Now().ticks};
}

std::string PromoTimerRules::GetRemainingTimeFormatted(PromoType promoType) {
    const auto timer = GetPromo(promoType);
    if (timer == nullptr) return "Watch Ad";
    int64_t seconds = GetRemainingTime(*timer).ticks / view::TimeSpan::kTicksPerSecond;
    if (seconds < 0) seconds = 0; // run out but not yet dropped
    char text[16];
    // 5025 seconds give "01:23:45".
    std::snprintf(text, sizeof text, "%02d:%02d:%02d", int(seconds / 3600 % 24), int(seconds / 60 % 60),
                  int(seconds % 60));
    return text;
}

} // namespace ww
