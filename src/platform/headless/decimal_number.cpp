#include "platform/headless/decimal_number.hpp"

#include <cerrno>
#include <cstdlib>
#include <string>

namespace ww::platform {

namespace {

bool Digit(char c) {
    return c >= '0' && c <= '9';
}

// Skips digits from `i`; how many there were.
size_t Digits(std::string_view t, size_t& i) {
    const size_t start = i;
    while (i < t.size() && Digit(t[i]))
        ++i;
    return i - start;
}

} // namespace

std::optional<double> ParseDecimal(std::string_view text) {
    size_t i = 0;
    if (i < text.size() && text[i] == '-') ++i;
    size_t mantissa = Digits(text, i);
    if (i < text.size() && text[i] == '.') {
        ++i;
        mantissa += Digits(text, i);
    }
    if (mantissa == 0) return std::nullopt;
    if (i < text.size() && (text[i] == 'e' || text[i] == 'E')) {
        ++i;
        if (i < text.size() && (text[i] == '+' || text[i] == '-')) ++i;
        if (Digits(text, i) == 0) return std::nullopt;
    }
    if (i != text.size()) return std::nullopt;
    // The text is checked to hold only digits, '.', 'e' and signs, so strtod reads exactly it; the
    // program never changes the C locale, so '.' is its decimal point.
    const std::string copy(text);
    errno = 0;
    const double value = std::strtod(copy.c_str(), nullptr);
    if (errno == ERANGE && (value > 1 || value < -1)) return std::nullopt; // too large to hold
    return value;
}

} // namespace ww::platform
