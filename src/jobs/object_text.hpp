// Writing the text of an object that may be missing or carry no Text.
#pragma once

#include "view/object.hpp"
#include "view/text.hpp"

#include <string>

namespace ww {

inline void SetTextOf(view::Object* object, const std::string& text) {
    if (object == nullptr) return;
    if (auto* t = object->Get<view::Text>()) t->text = text;
}

} // namespace ww
