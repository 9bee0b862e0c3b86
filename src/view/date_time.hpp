#pragma once

// Local date-times as the save file holds them: 100-ns ticks since 0001-01-01 and a 2-bit kind.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace ww::view {

struct TimeSpan {
    int64_t ticks = 0;
    static constexpr int64_t kTicksPerSecond = 10'000'000;
    static constexpr int64_t kTicksPerMinute = 60 * kTicksPerSecond;
    static constexpr int64_t kTicksPerHour = 60 * kTicksPerMinute;
    double TotalSeconds() const { return double(ticks) / double(kTicksPerSecond); }
    double TotalMinutes() const { return double(ticks) / double(kTicksPerMinute); }
    double TotalHours() const { return double(ticks) / double(kTicksPerHour); }
    static TimeSpan FromSeconds(double s) { return {int64_t(s * double(kTicksPerSecond))}; }
    static TimeSpan FromMinutes(int64_t m) { return {m * kTicksPerMinute}; }
    static TimeSpan FromHours(int64_t h) { return {h * kTicksPerHour}; }
    friend auto operator<=>(const TimeSpan&, const TimeSpan&) = default;
};

enum class DateTimeKind : uint8_t { Unspecified = 0, Utc = 1, Local = 2, LocalAmbiguousDst = 3 };

struct DateTime {
    static constexpr int64_t kTickMask = (int64_t(1) << 62) - 1;
    int64_t ticks = 0; // 0 .. kTickMask
    DateTimeKind kind = DateTimeKind::Unspecified;

    // The 8 bytes of the save file: ticks in bits 0..61, kind in bits 62..63.
    uint64_t ToBinary() const { return (uint64_t(ticks) & uint64_t(kTickMask)) | (uint64_t(kind) << 62); }
    static DateTime FromBinary(uint64_t raw) {
        return {int64_t(raw & uint64_t(kTickMask)), DateTimeKind(raw >> 62)};
    }

    // Proleptic Gregorian calendar; no time zone arithmetic.
    static DateTime FromCivil(int year, int month, int day, int hour = 0, int minute = 0, int second = 0,
                              DateTimeKind kind = DateTimeKind::Local);
    // "YYYY-MM-DDTHH:MM:SS" (optionally ".fffffff"); nothing on anything else.
    static std::optional<DateTime> Parse(std::string_view text, DateTimeKind kind = DateTimeKind::Local);
    std::string ToString() const; // "YYYY-MM-DDTHH:MM:SS[.fffffff]"

    DateTime operator+(TimeSpan d) const { return {ticks + d.ticks, kind}; }
    DateTime operator-(TimeSpan d) const { return {ticks - d.ticks, kind}; }
    // Differences use the ticks only, whatever the kinds.
    friend TimeSpan operator-(const DateTime& a, const DateTime& b) { return {a.ticks - b.ticks}; }
    friend bool operator==(const DateTime& a, const DateTime& b) {
        return a.ticks == b.ticks && a.kind == b.kind;
    }
    friend bool operator<(const DateTime& a, const DateTime& b) { return a.ticks < b.ticks; }
    friend bool operator>(const DateTime& a, const DateTime& b) { return a.ticks > b.ticks; }
    friend bool operator<=(const DateTime& a, const DateTime& b) { return a.ticks <= b.ticks; }
    friend bool operator>=(const DateTime& a, const DateTime& b) { return a.ticks >= b.ticks; }
};

} // namespace ww::view
