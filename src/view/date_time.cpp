/*
 * Converts between calendar dates and 100-ns ticks, and between ticks and text. Both directions
 * pass through a day count: DaysFromCivil turns year, month and day into days since 0001-01-01,
 * and CivilFromDays undoes it. Parse checks the shape and the ranges before it calls FromCivil,
 * which checks nothing itself; ToString splits the ticks back into fields. The kind is carried
 * along without changing the ticks, and ToString leaves it out of the text.
 */
#include "view/date_time.hpp"

#include <cstdio>

namespace ww::view {

namespace {

constexpr int64_t kTicksPerDay = 24 * TimeSpan::kTicksPerHour;

// Days from 0001-01-01 in the proleptic Gregorian calendar (the usual era-based count).
int64_t DaysFromCivil(int64_t y, int m, int d) {
    // Years are counted from March, so January and February belong to the year before and a leap
    // day falls at the very end.
    y -= m <= 2 ? 1 : 0;
    // Integer division truncates towards zero, so a negative year is shifted first to round down.
    const int64_t era = (y >= 0 ? y : y - 399) / 400;
    const int64_t yoe = y - era * 400;
    // Months count from March as 0, and the formula gives the days before each: March 0, April 31,
    // May 61.
    const int64_t doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
    const int64_t doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
    // The count above starts at 0000-03-01, 306 days before 0001-01-01.
    return era * 146097 + doe - 306;
}

struct Civil {
    int64_t year;
    int month;
    int day;
};

Civil CivilFromDays(int64_t days) {
    const int64_t z = days + 306;
    const int64_t era = (z >= 0 ? z : z - 146096) / 146097;
    const int64_t doe = z - era * 146097;
    // Takes the leap days out before dividing by 365. The last term counts only on the final day
    // of an era: doe 146096 gives 145999 / 365 = 399, where 146000 would give 400.
    const int64_t yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
    const int64_t doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
    const int64_t mp = (5 * doy + 2) / 153;
    const int day = int(doy - (153 * mp + 2) / 5 + 1);
    const int month = int(mp < 10 ? mp + 3 : mp - 9);
    return {yoe + era * 400 + (month <= 2 ? 1 : 0), month, day};
}

bool IsLeap(int y) {
    return (y % 4 == 0 && y % 100 != 0) || y % 400 == 0;
}

int DaysInMonth(int y, int m) {
    static constexpr int kDays[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    return m == 2 && IsLeap(y) ? 29 : kDays[m - 1];
}

// Reads exactly `width` decimal digits.
bool Digits(std::string_view text, size_t at, size_t width, int& out) {
    if (at + width > text.size()) return false;
    out = 0;
    for (size_t i = at; i < at + width; ++i) {
        if (text[i] < '0' || text[i] > '9') return false;
        out = out * 10 + (text[i] - '0');
    }
    return true;
}

} // namespace

// Parts past their range carry over: hour 24 is midnight of the next day.
DateTime DateTime::FromCivil(int year, int month, int day, int hour, int minute, int second,
                             DateTimeKind kind) {
    const int64_t days = DaysFromCivil(year, month, day);
    const int64_t ticks = days * kTicksPerDay + hour * TimeSpan::kTicksPerHour +
                          minute * TimeSpan::kTicksPerMinute + second * TimeSpan::kTicksPerSecond;
    return {ticks, kind};
}

std::optional<DateTime> DateTime::Parse(std::string_view text, DateTimeKind kind) {
    int year, month, day, hour, minute, second;
    // The length is tested first, so the fixed positions below can be indexed.
    if (text.size() < 19 || !Digits(text, 0, 4, year) || text[4] != '-' || !Digits(text, 5, 2, month) ||
        text[7] != '-' || !Digits(text, 8, 2, day) || text[10] != 'T' || !Digits(text, 11, 2, hour) ||
        text[13] != ':' || !Digits(text, 14, 2, minute) || text[16] != ':' || !Digits(text, 17, 2, second))
        return std::nullopt;
    // The month is checked before DaysInMonth uses it as a table index.
    if (year < 1 || month < 1 || month > 12 || day < 1 || day > DaysInMonth(year, month) || hour > 23 ||
        minute > 59 || second > 59)
        return std::nullopt;
    int64_t fraction = 0;
    if (text.size() > 19) {
        const size_t width = text.size() - 20;
        int value = 0;
        if (text[19] != '.' || width < 1 || width > 7 || !Digits(text, 20, width, value)) return std::nullopt;
        fraction = value;
        // Pads to seven digits: ".5" reads as 5 and becomes 5,000,000 ticks, half a second.
        for (size_t i = width; i < 7; ++i)
            fraction *= 10;
    }
    DateTime t = FromCivil(year, month, day, hour, minute, second, kind);
    t.ticks += fraction;
    return t;
}

std::string DateTime::ToString() const {
    const int64_t days = ticks / kTicksPerDay;
    int64_t rest = ticks % kTicksPerDay;
    const Civil c = CivilFromDays(days);
    const int hour = int(rest / TimeSpan::kTicksPerHour);
    rest %= TimeSpan::kTicksPerHour;
    const int minute = int(rest / TimeSpan::kTicksPerMinute);
    rest %= TimeSpan::kTicksPerMinute;
    const int second = int(rest / TimeSpan::kTicksPerSecond);
    const int fraction = int(rest % TimeSpan::kTicksPerSecond);
    char buffer[48];
    int n = std::snprintf(buffer, sizeof buffer, "%04lld-%02d-%02dT%02d:%02d:%02d",
                          static_cast<long long>(c.year), c.month, c.day, hour, minute, second);
    // Leading zeros are kept, so 5 ticks print as ".0000005".
    if (fraction != 0) std::snprintf(buffer + n, sizeof buffer - size_t(n), ".%07d", fraction);
    return buffer;
}

} // namespace ww::view
