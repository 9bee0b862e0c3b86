// Finding the authored objects a controller needs, with a clear error when the screen lacks one.
#pragma once

#include "view/object.hpp"
#include "view/view_contract.hpp"

#include <stdexcept>
#include <string_view>
#include <vector>

namespace ww {

using view::MissingObjectError;

// The object at `path`: the shown one (view::Find), else a hidden one; throws MissingObjectError
// naming the path and `who` when there is none.
view::Object& RequireObject(std::string_view path, std::string_view who);

// The first object of that name in scene order, hidden ones included, or nullptr.
view::Object* FirstNamed(std::string_view name);

// Every object with that tag in scene order, hidden ones included (view::FindAllWithTag finds shown
// ones only). For layout that must also reach menus authored hidden.
std::vector<view::Object*> AllTagged(std::string_view tag);

// True when `object` is set and itself marked shown: what every "is this screen open" asks.
inline bool IsOpen(const view::Object* object) {
    return object != nullptr && object->IsShownSelf();
}
inline bool IsOpen(const view::Handle<view::Object>& object) {
    return IsOpen(object.Get());
}

} // namespace ww
