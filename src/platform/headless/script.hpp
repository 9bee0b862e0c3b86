#pragma once

// Scenario scripts: one command a line, `#` starts a comment line, blank lines are skipped.

#include "view/date_time.hpp"

#include <istream>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace ww::platform {

struct ScriptLine {
    int number = 0;       // 1-based line in the file
    std::string command;  // first word
    std::string rest;     // everything after the first word and the spaces behind it
    std::string original; // the line as written, for messages
};

std::vector<ScriptLine> ReadScript(std::istream& in);
// One line of a script, numbered `number`; nothing for a blank line or a comment.
std::optional<ScriptLine> ParseScriptLine(const std::string& raw, int number);

// Splits `rest` into words at runs of spaces and tabs.
std::vector<std::string> Words(std::string_view rest);

// A path and what follows it: the first word, or a path in double quotes when it holds spaces
// ("Photo Area/Viewport" 3/5). The rest has its leading spaces removed.
std::pair<std::string, std::string> PathAndRest(std::string_view rest);

// Script text to the text meant: \n is a line break, \\ a backslash. Escaped() is the way back.
std::string Unescaped(std::string_view written);
std::string Escaped(std::string_view text);

// "+1h30m", "+14m50s", "+15m1t", "-2h": a sign and then number-unit pairs (h, m, s, t for ticks).
std::optional<view::TimeSpan> ParseClockShift(std::string_view text);

} // namespace ww::platform
