/*
 * Converts identifier numbers to names and text back to numbers, using a name table where a name's
 * index is its value. ParseId trims the text and lets the first character pick the path: a digit
 * or sign goes to ParseDecimal, anything else is split at commas and looked up with FindNamed.
 * Failure on either path gives 0, the number of Null, so bad text and a written "Null" look the
 * same to the caller.
 */
#include "catalogue/ids.hpp"

#include <charconv>
#include <limits>

namespace ww::detail {

namespace {

bool IsBlank(char c) {
    return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\v' || c == '\f';
}

std::string_view Trim(std::string_view text) {
    while (!text.empty() && IsBlank(text.front()))
        text.remove_prefix(1);
    while (!text.empty() && IsBlank(text.back()))
        text.remove_suffix(1);
    return text;
}

bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

// A signed decimal that fits 32 bits; a '+' sign is allowed, nothing after the digits is.
std::optional<int32_t> ParseDecimal(std::string_view text) {
    bool negative = false;
    if (!text.empty() && (text.front() == '+' || text.front() == '-')) {
        negative = text.front() == '-';
        text.remove_prefix(1);
    }
    // from_chars takes a minus sign itself, so without the digit check "--5" would pass as 5.
    if (text.empty() || !IsDigit(text.front())) return std::nullopt;
    int64_t magnitude = 0;
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), magnitude);
    if (ec != std::errc{} || end != text.data() + text.size()) return std::nullopt;
    const int64_t value = negative ? -magnitude : magnitude;
    // The range is checked after the sign is applied: 2147483648 is too large, but -2147483648
    // fits.
    if (value < std::numeric_limits<int32_t>::min() || value > std::numeric_limits<int32_t>::max()) {
        return std::nullopt;
    }
    return static_cast<int32_t>(value);
}

} // namespace

std::string IdToString(int32_t value, std::span<const std::string_view> names) {
    if (value >= 0 && static_cast<std::size_t>(value) < names.size()) return std::string(names[value]);
    return std::to_string(value);
}

std::optional<int32_t> FindNamed(std::string_view name, std::span<const std::string_view> names) {
    for (std::size_t i = 0; i < names.size(); ++i) {
        if (names[i] == name) return static_cast<int32_t>(i);
    }
    return std::nullopt;
}

int32_t ParseId(std::optional<std::string_view> text, std::span<const std::string_view> names) {
    if (!text) return 0;
    const std::string_view trimmed = Trim(*text);
    if (trimmed.empty()) return 0;

    const char first = trimmed.front();
    if (IsDigit(first) || first == '-' || first == '+') return ParseDecimal(trimmed).value_or(0);

    int32_t result = 0;
    std::string_view rest = trimmed;
    while (true) {
        const std::size_t comma = rest.find(',');
        const auto value = FindNamed(Trim(rest.substr(0, comma)), names);
        // One unknown piece voids the whole list, and so does an empty one: "Fish," gives 0, not
        // 2.
        if (!value) return 0;
        // OR merges bits, so "Berries, Fish" gives 1 | 2 = 3, the same number as Cucumber.
        result |= *value;
        if (comma == std::string_view::npos) return result;
        rest.remove_prefix(comma + 1);
    }
}

} // namespace ww::detail

namespace ww {

std::string RarityExtension::GetDisplayText(Rarity rarity) {
    switch (rarity) {
    case Rarity::Common:
        return "Common";
    case Rarity::Uncommon:
        return "Uncommon";
    case Rarity::Rare:
        return "Rare";
    case Rarity::UltraRare:
        return "Ultra Rare";
    case Rarity::Null:
        break;
    }
    return "Unknown";
}

} // namespace ww
