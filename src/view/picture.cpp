/*
 * Reads the text form of a layered picture into PictureLayer values. ParsePicture cuts the text at
 * " + " and gives each piece to ParseLayer, which checks the sprite name first and then takes the
 * optional words in whatever order they come. The first fault ends the parse, and its message
 * travels back through `why`. LayerRect later places a parsed box inside the rectangle being
 * drawn.
 */
#include "view/picture.hpp"

#include "view/picture_file.hpp"

#include <charconv>
#include <cstdlib>

namespace ww::view {

namespace {

std::string_view Trim(std::string_view s) {
    while (!s.empty() && s.front() == ' ')
        s.remove_prefix(1);
    while (!s.empty() && s.back() == ' ')
        s.remove_suffix(1);
    return s;
}

// Turns two corners into a position and size: "0.5,0.25,1,0.75" becomes x 0.5, y 0.25, width 0.5,
// height 0.5. `box` is written only on success.
bool ParseBox(std::string_view text, Rect& box) {
    float v[4];
    for (int i = 0; i < 4; ++i) {
        const size_t comma = text.find(',');
        // The last number takes the whole remainder, so a fifth one fails the end check below, as
        // strtof stops at the comma.
        const std::string part(i < 3 ? text.substr(0, comma) : text);
        if (part.empty() || (i < 3 && comma == std::string_view::npos)) return false;
        char* end = nullptr;
        v[i] = std::strtof(part.c_str(), &end);
        if (end != part.c_str() + part.size()) return false;
        if (i < 3) text.remove_prefix(comma + 1);
    }
    if (v[2] <= v[0] || v[3] <= v[1]) return false;
    box = {v[0], v[1], v[2] - v[0], v[3] - v[1]};
    return true;
}

bool ParseLayer(std::string_view text, PictureLayer& layer, std::string& why) {
    text = Trim(text);
    const size_t space = text.find(' ');
    layer.sprite = std::string(text.substr(0, space));
    if (!layer.sprite.starts_with("emoji:") && !layer.sprite.starts_with("shape:") &&
        !layer.sprite.starts_with("art:")) {
        why = "layer \"" + layer.sprite + "\" is none of emoji:, art: and shape:";
        return false;
    }
    // The prefix check has passed, so the sprite is not empty and back() is valid.
    if (layer.sprite.back() == ':') {
        why = "layer \"" + layer.sprite + "\" names nothing";
        return false;
    }
    if (layer.sprite.starts_with("art:") && PictureFile(layer.sprite).empty()) {
        why = "layer \"" + layer.sprite + "\" is not art:<name> with a name of a-z, 0-9 and -";
        return false;
    }
    // Starts at the space itself; Trim removes it, so runs of several spaces between words do no
    // harm.
    std::string_view rest = space == std::string_view::npos ? std::string_view{} : text.substr(space);
    while (!(rest = Trim(rest)).empty()) {
        const size_t end = rest.find(' ');
        const std::string_view word = rest.substr(0, end);
        rest = end == std::string_view::npos ? std::string_view{} : rest.substr(end);
        if (word == "flip") {
            layer.flip = true;
        } else if (word.starts_with('@')) {
            if (!ParseBox(word.substr(1), layer.box)) {
                why = "box \"" + std::string(word) + "\" is not @x0,y0,x1,y1 with x0 < x1, y0 < y1";
                return false;
            }
        } else if (word.starts_with('#')) {
            if (!Color::FromHex(std::string(word).c_str(), layer.tint)) {
                why = "tint \"" + std::string(word) + "\" is not #RRGGBB or #RRGGBBAA";
                return false;
            }
        } else {
            why = "unknown word \"" + std::string(word) + "\"";
            return false;
        }
    }
    return true;
}

} // namespace

bool IsComposedPicture(std::string_view sprite) {
    // A space is what parts a sprite from its words and one layer from the next, so a name without
    // one is a single plain layer.
    return sprite.find(' ') != std::string_view::npos;
}

std::vector<PictureLayer> ParsePicture(std::string_view sprite, std::string* error) {
    std::vector<PictureLayer> layers;
    std::string why;
    while (true) {
        const size_t plus = sprite.find(" + ");
        // Made afresh for each piece, so that a box, tint or flip does not carry over to the next
        // layer.
        PictureLayer layer;
        if (!ParseLayer(sprite.substr(0, plus), layer, why)) {
            if (error) *error = why;
            // One bad layer drops those already read too. A trailing " + " ends here as well,
            // since it leaves an empty last piece.
            return {};
        }
        layers.push_back(std::move(layer));
        if (plus == std::string_view::npos) break;
        sprite.remove_prefix(plus + 3);
    }
    return layers;
}

// In a whole of x 100, y 200, 50 by 40, the box {0.5, 0.25, 0.5, 0.5} lands at x 125, y 210, 25 by
// 20.
Rect LayerRect(const Rect& whole, const Rect& box) {
    return {whole.x + box.x * whole.width, whole.y + box.y * whole.height, box.width * whole.width,
            box.height * whole.height};
}

} // namespace ww::view
