#pragma once

// What a back end draws for one frame, in drawing order. Rectangles are screen pixels with the
// origin at the lower-left corner.

#include "view/geometry.hpp"
#include "view/markup.hpp"
#include "view/text.hpp"

#include <string>
#include <variant>
#include <vector>

namespace ww::view {

struct FillRect {
    Rect rect;
    Color color;
    float cornerRadius = 0; // screen pixels
    bool shadow = false;
    bool pressed = false; // a button held down: drawn darker / lowered
};

struct DrawImage {
    Rect rect;
    std::string sprite; // "emoji:<glyph>", "art:<name>" (view/picture_file.hpp), "shape:<name>"
    Color color;
    bool pressed = false;
    bool flip = false; // mirrored left to right
};

struct DrawText {
    Rect rect;
    std::vector<TextRun> runs;
    float fontSize = 32; // screen pixels
    Color color;
    bool bold = false;
    bool wrap = true;
    bool shrinkToFit = true;
    HAlign hAlign = HAlign::Center;
    VAlign vAlign = VAlign::Middle;
};

struct PushClip {
    Rect rect;
};
struct PopClip {};

using DrawCommand = std::variant<FillRect, DrawImage, DrawText, PushClip, PopClip>;

struct DrawList {
    std::vector<DrawCommand> commands;
    void Clear() { commands.clear(); }
};

// Where a command draws (a clip: where what it lets through may change), and whether it is drawn
// pressed (lower by the back end's drop); none for PopClip. Back ends widen it by their shadows.
struct CommandArea {
    const Rect* rect = nullptr;
    bool pressed = false;
};
inline CommandArea AreaOf(const DrawCommand& command) {
    if (const auto* fill = std::get_if<FillRect>(&command)) return {&fill->rect, fill->pressed};
    if (const auto* image = std::get_if<DrawImage>(&command)) return {&image->rect, image->pressed};
    if (const auto* text = std::get_if<DrawText>(&command)) return {&text->rect, false};
    if (const auto* clip = std::get_if<PushClip>(&command)) return {&clip->rect, false};
    return {};
}

} // namespace ww::view
