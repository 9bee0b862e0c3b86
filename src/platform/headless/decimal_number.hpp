#pragma once

// Decimal numbers as scripts write them ("2.5", "0.25", "-1", "1e3"), read the same on every
// standard library: some have no floating-point std::from_chars.

#include <optional>
#include <string_view>

namespace ww::platform {

// An optional '-', digits with an optional fraction (at least one digit in all), and an optional
// exponent; nothing for anything else (spaces, '+', "inf", "nan", hexadecimal, a bare '.').
// The value is the double nearest to the decimal.
std::optional<double> ParseDecimal(std::string_view text);

} // namespace ww::platform
