#include "view/accessible_name.hpp"

#include "view/button.hpp"
#include "view/markup.hpp"
#include "view/text.hpp"
#include "view/toggle.hpp"

#include <algorithm>
#include <cctype>

namespace ww::view {

namespace {

bool HasLetter(const std::string& s) {
    return std::any_of(s.begin(), s.end(), [](unsigned char c) { return std::isalpha(c); });
}
bool HasWord(const std::string& s) {
    return std::any_of(s.begin(), s.end(), [](unsigned char c) { return std::isalnum(c); });
}

// The shown texts of a subtree in scene order, without markup, each with a letter or a digit
// (a cross or an arrow drawn as a glyph says nothing), leaving out the subtree `skip`; with
// `firstOnly` only the first text that has a letter.
void Words(const Object& o, const Object* skip, std::string& out, bool firstOnly) {
    if (&o == skip || !o.IsShownSelf() || (firstOnly && !out.empty())) return;
    if (const Text* text = o.Get<Text>()) {
        std::string plain = PlainText(text->text);
        std::replace(plain.begin(), plain.end(), '\n', ' ');
        if (firstOnly ? HasLetter(plain) : HasWord(plain)) out += (out.empty() ? "" : " ") + plain;
    }
    for (const auto& child : o.Children())
        Words(*child, skip, out, firstOnly);
}

} // namespace

std::string AccessibleName(const Object& object) {
    const Button* button = object.Get<Button>();
    const Toggle* toggle = object.Get<Toggle>();
    const std::string& label = button ? button->label : toggle ? toggle->label : std::string();
    if (!label.empty()) return label;
    std::string own;
    Words(object, nullptr, own, false);
    if (HasLetter(own)) return own;
    if (const Object* holder = object.Parent()) {
        std::string context;
        Words(*holder, &object, context, true);
        if (!context.empty()) return own.empty() ? context : context + ", " + own;
    }
    return own.empty() ? object.Name() : own;
}

} // namespace ww::view
