/*
 * Compares draw lists by value, command by command and in order, so the same commands in another
 * order count as different. SamePicture checks the sizes and then relies on SameCommand, which
 * picks the Same overload for the command's kind. A field added to a command must also be compared
 * in its overload, or a change to it goes unnoticed.
 */
#include "platform/desktop/same_picture.hpp"

namespace ww::desktop {

namespace {

bool Same(const view::FillRect& a, const view::FillRect& b) {
    return a.rect == b.rect && a.color == b.color && a.cornerRadius == b.cornerRadius &&
           a.shadow == b.shadow && a.pressed == b.pressed;
}
bool Same(const view::DrawImage& a, const view::DrawImage& b) {
    return a.rect == b.rect && a.sprite == b.sprite && a.color == b.color && a.pressed == b.pressed &&
           a.flip == b.flip;
}
bool Same(const view::DrawText& a, const view::DrawText& b) {
    return a.rect == b.rect && a.runs == b.runs && a.fontSize == b.fontSize && a.color == b.color &&
           a.bold == b.bold && a.wrap == b.wrap && a.shrinkToFit == b.shrinkToFit && a.hAlign == b.hAlign &&
           a.vAlign == b.vAlign;
}
bool Same(const view::PushClip& a, const view::PushClip& b) {
    return a.rect == b.rect;
}
bool Same(const view::PopClip&, const view::PopClip&) {
    return true;
}

} // namespace

bool SameCommand(const view::DrawCommand& a, const view::DrawCommand& b) {
    return std::visit(
        [&](const auto& x) {
            using T = std::decay_t<decltype(x)>;
            // get_if gives null when b holds another kind, so differing kinds end here before
            // their fields are compared.
            const T* y = std::get_if<T>(&b);
            return y && Same(x, *y);
        },
        a);
}

bool SamePicture(const view::DrawList& a, const view::DrawList& b) {
    if (a.commands.size() != b.commands.size()) return false;
    for (size_t i = 0; i < a.commands.size(); ++i)
        if (!SameCommand(a.commands[i], b.commands[i])) return false;
    return true;
}

} // namespace ww::desktop
