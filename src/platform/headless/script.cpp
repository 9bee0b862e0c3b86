/*
 * Turns script text into numbered commands and splits up their arguments, working on text alone.
 * ReadScript hands each raw line to ParseScriptLine, which cuts off the first word and leaves the
 * rest unsplit, because Words, PathAndRest, Unescaped and ParseClockShift each read arguments
 * differently. Malformed input gives an empty result instead of an exception, so reporting it is
 * left to the caller.
 */
#include "platform/headless/script.hpp"

#include <charconv>

namespace ww::platform {

namespace {

bool IsSpace(char c) {
    return c == ' ' || c == '\t';
}

// Strips carriage returns as well as blanks, so a script saved with CRLF line ends parses the
// same.
std::string_view Trim(std::string_view s) {
    while (!s.empty() && (IsSpace(s.front()) || s.front() == '\r'))
        s.remove_prefix(1);
    while (!s.empty() && (IsSpace(s.back()) || s.back() == '\r'))
        s.remove_suffix(1);
    return s;
}

} // namespace

std::optional<ScriptLine> ParseScriptLine(const std::string& raw, int number) {
    const std::string_view line = Trim(raw);
    // Only a # that comes first after trimming makes a comment; a later one stays part of the
    // arguments.
    if (line.empty() || line.front() == '#') return std::nullopt;
    size_t end = 0;
    while (end < line.size() && !IsSpace(line[end]))
        ++end;
    size_t restStart = end;
    while (restStart < line.size() && IsSpace(line[restStart]))
        ++restStart;
    return ScriptLine{number, std::string(line.substr(0, end)), std::string(line.substr(restStart)),
                      std::string(line)};
}

std::vector<ScriptLine> ReadScript(std::istream& in) {
    std::vector<ScriptLine> lines;
    std::string raw;
    // The number goes up for skipped lines too, so it matches the line in the file.
    for (int number = 1; std::getline(in, raw); ++number)
        if (auto line = ParseScriptLine(raw, number)) lines.push_back(std::move(*line));
    return lines;
}

std::vector<std::string> Words(std::string_view rest) {
    std::vector<std::string> words;
    size_t i = 0;
    while (i < rest.size()) {
        while (i < rest.size() && IsSpace(rest[i]))
            ++i;
        const size_t start = i;
        while (i < rest.size() && !IsSpace(rest[i]))
            ++i;
        // Blanks at the end of `rest` leave an empty run here, which must not count as a word.
        if (i > start) words.emplace_back(rest.substr(start, i - start));
    }
    return words;
}

std::pair<std::string, std::string> PathAndRest(std::string_view rest) {
    rest = Trim(rest);
    size_t end = 0;
    std::string path;
    if (!rest.empty() && rest.front() == '"') {
        end = rest.find('"', 1);
        // A quote that is never closed gives two empty strings, the same as empty input.
        if (end == std::string_view::npos) return {};
        path = std::string(rest.substr(1, end - 1));
        ++end;
    } else {
        while (end < rest.size() && !IsSpace(rest[end]))
            ++end;
        path = std::string(rest.substr(0, end));
    }
    std::string_view after = rest.substr(end);
    while (!after.empty() && IsSpace(after.front()))
        after.remove_prefix(1);
    return {path, std::string(after)};
}

std::string Unescaped(std::string_view written) {
    std::string text;
    for (size_t i = 0; i < written.size(); ++i) {
        // Works left to right and consumes both characters of a pair, so a doubled backslash
        // before an n gives a backslash and an n, not a line break. A backslash before anything
        // else, or at the very end, is kept as it is.
        if (written[i] == '\\' && i + 1 < written.size() &&
            (written[i + 1] == 'n' || written[i + 1] == '\\')) {
            text += written[i + 1] == 'n' ? '\n' : '\\';
            ++i;
        } else {
            text += written[i];
        }
    }
    return text;
}

std::string Escaped(std::string_view text) {
    std::string written;
    for (char c : text) {
        if (c == '\n')
            written += "\\n";
        else if (c == '\\')
            written += "\\\\";
        else
            written += c;
    }
    return written;
}

std::optional<view::TimeSpan> ParseClockShift(std::string_view text) {
    // The shortest shift is a sign, one digit and a unit.
    if (text.size() < 3 || (text[0] != '+' && text[0] != '-')) return std::nullopt;
    const int64_t sign = text[0] == '-' ? -1 : 1;
    int64_t total = 0;
    const char* p = text.data() + 1;
    const char* end = text.data() + text.size();
    while (p < end) {
        int64_t amount = 0;
        const auto [next, ec] = std::from_chars(p, end, amount);
        // Digits with no unit behind them stop at `end`, which has to be ruled out before *next is
        // read.
        if (ec != std::errc() || next == end || amount < 0) return std::nullopt;
        int64_t unit = 0;
        switch (*next) {
        case 'h':
            unit = view::TimeSpan::kTicksPerHour;
            break;
        case 'm':
            unit = view::TimeSpan::kTicksPerMinute;
            break;
        case 's':
            unit = view::TimeSpan::kTicksPerSecond;
            break;
        case 't':
            unit = 1;
            break;
        default:
            return std::nullopt;
        }
        // 100 000 hours is more than any script means; it also keeps the sum far from overflow.
        if (amount > 100'000 * (view::TimeSpan::kTicksPerHour / unit)) return std::nullopt;
        // Pairs add up in any order: "-1h30m" sums 60 and 30 minutes, and the sign then applies to
        // all 90.
        total += amount * unit;
        p = next + 1;
    }
    return view::TimeSpan{sign * total};
}

} // namespace ww::platform
