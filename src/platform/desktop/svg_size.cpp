/*
 * Reads a picture's size by scanning the text of its svg tag, without parsing the rest. A valid
 * viewBox supplies both sizes first, then a stated width or height replaces its own. The outputs
 * are written only on success.
 */
#include "platform/desktop/svg_size.hpp"

#include <charconv>
#include <cmath>
#include <optional>

namespace ww::desktop {

namespace {

bool Space(char c) {
    return c == ' ' || c == '\t' || c == '\n' || c == '\r';
}

// The value of the attribute `name` inside the element's tag; nullopt when it is not there.
std::optional<std::string_view> Attribute(std::string_view tag, std::string_view name) {
    for (size_t at = tag.find(name); at != std::string_view::npos; at = tag.find(name, at + 1)) {
        // A space must come before the name, so the width in stroke-width isn't taken.
        if (at == 0 || !Space(tag[at - 1])) continue;
        size_t i = at + name.size();
        while (i < tag.size() && Space(tag[i]))
            ++i;
        if (i >= tag.size() || tag[i] != '=') continue;
        ++i;
        while (i < tag.size() && Space(tag[i]))
            ++i;
        if (i >= tag.size() || (tag[i] != '"' && tag[i] != '\'')) return std::nullopt;
        const size_t end = tag.find(tag[i], i + 1);
        if (end == std::string_view::npos) return std::nullopt;
        return tag.substr(i + 1, end - i - 1);
    }
    return std::nullopt;
}

// A number at the front of `text`, which is then past it and any spaces or comma after it.
std::optional<float> Number(std::string_view* text) {
    float value = 0;
    // from_chars accepts no leading space, so callers trim before the first number; the loop below
    // clears the way for the next one.
    const auto [end, error] = std::from_chars(text->data(), text->data() + text->size(), value);
    if (error != std::errc{}) return std::nullopt;
    text->remove_prefix(size_t(end - text->data()));
    while (!text->empty() && (Space(text->front()) || text->front() == ','))
        text->remove_prefix(1);
    return value;
}

// A length in plain pixels ("128", "128px"); nullopt for any other unit.
std::optional<float> Pixels(std::string_view text) {
    while (!text.empty() && Space(text.front()))
        text.remove_prefix(1);
    while (!text.empty() && Space(text.back()))
        text.remove_suffix(1);
    if (text.ends_with("px")) text.remove_suffix(2);
    const std::optional<float> value = Number(&text);
    // Leftover text means another unit: 50% leaves the percent sign. The negated comparison also
    // turns away NaN, which from_chars can read.
    if (!value || !text.empty() || !(*value > 0)) return std::nullopt;
    return value;
}

} // namespace

bool SvgSize(std::string_view svg, int* width, int* height) {
    size_t start = svg.find("<svg");
    // Passes over longer names that merely begin with svg, and a bare tag, which has no
    // attributes.
    while (start != std::string_view::npos && (start + 4 >= svg.size() || !Space(svg[start + 4])))
        start = svg.find("<svg", start + 1);
    if (start == std::string_view::npos) return false;
    const size_t end = svg.find('>', start);
    if (end == std::string_view::npos) return false;
    const std::string_view tag = svg.substr(start + 4, end - start - 4);

    std::optional<float> w, h;
    if (auto box = Attribute(tag, "viewBox")) {
        std::string_view numbers = *box;
        while (!numbers.empty() && Space(numbers.front()))
            numbers.remove_prefix(1);
        // Declarators are evaluated left to right, so the four calls consume the numbers in order:
        // 0 0 24 24 gives bw = 24 and bh = 24.
        const auto minX = Number(&numbers), minY = Number(&numbers), bw = Number(&numbers),
                   bh = Number(&numbers);
        if (minX && minY && bw && bh && numbers.empty() && *bw > 0 && *bh > 0) w = bw, h = bh;
    }
    for (auto [name, value] : {std::pair{"width", &w}, std::pair{"height", &h}}) {
        if (auto stated = Attribute(tag, name)) {
            *value = Pixels(*stated);
            // A stated size that isn't in plain pixels fails even with a viewBox. With viewBox 0 0
            // 24 24 and only width 48 stated, the result is 48 x 24.
            if (!*value) return false;
        }
    }
    if (!w || !h) return false;
    *width = int(std::ceil(*w));
    *height = int(std::ceil(*h));
    return true;
}

} // namespace ww::desktop
