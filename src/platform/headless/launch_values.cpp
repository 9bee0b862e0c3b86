/*
 * Turns the text of launch values into typed ones, giving nullopt for malformed text, and finds
 * the folder the game's content is read from. Both parsers go through one strict splitter and then
 * apply their own range checks, so callers need only test for a value.
 */
#include "platform/launch_options.hpp"

#include <charconv>
#include <vector>

namespace ww {

namespace {

// Splits on `separator` and reads each part as a whole number, refusing anything else.
std::optional<std::vector<int>> Numbers(std::string_view text, char separator, size_t count) {
    std::vector<int> values;
    size_t start = 0;
    while (true) {
        const size_t end = text.find(separator, start);
        const std::string_view part =
            text.substr(start, end == std::string_view::npos ? text.npos : end - start);
        int value = 0;
        const auto [ptr, ec] = std::from_chars(part.data(), part.data() + part.size(), value);
        // from_chars stops at the first character it cannot use, so "12px" is caught by the
        // pointer check; a number too big for int sets ec.
        if (part.empty() || ec != std::errc() || ptr != part.data() + part.size()) return std::nullopt;
        values.push_back(value);
        if (end == std::string_view::npos) break;
        start = end + 1;
    }
    if (values.size() != count) return std::nullopt;
    return values;
}

} // namespace

std::filesystem::path DefaultContentFolder() {
    std::error_code error;
    const std::filesystem::path program = std::filesystem::read_symlink("/proc/self/exe", error);
    if (!error) {
        // A program at /opt/game/bin/wildwend gives /opt/game/share/wildwend.
        const std::filesystem::path installed = program.parent_path().parent_path() / "share" / "wildwend";
        if (std::filesystem::is_regular_file(installed / "scenes" / "Main.json", error)) return installed;
    }
    return WW_CONTENT_DIR;
}

std::optional<ScreenSize> ParseScreenSize(std::string_view text) {
    const auto v = Numbers(text, 'x', 2);
    if (!v || (*v)[0] <= 0 || (*v)[1] <= 0) return std::nullopt;
    return ScreenSize{(*v)[0], (*v)[1]};
}

std::optional<view::Rect> ParseSafeArea(std::string_view text) {
    const auto v = Numbers(text, ',', 4);
    // A negative corner is accepted; only a negative width or height is refused.
    if (!v || (*v)[2] < 0 || (*v)[3] < 0) return std::nullopt;
    return view::Rect{float((*v)[0]), float((*v)[1]), float((*v)[2]), float((*v)[3])};
}

} // namespace ww
