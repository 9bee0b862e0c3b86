/*
 * Finds objects of the current engine by path, name or tag; the lookups differ in what a miss
 * gives: an exception, nullptr or an empty list.
 */
#include "ui/scene_lookup.hpp"

#include "view/engine.hpp"

#include <string>

namespace ww {

view::Object& RequireObject(std::string_view path, std::string_view who) {
    view::Engine& engine = view::Current();
    // Shown objects are tried first, so a shown one wins over a hidden one at the same path.
    if (view::Object* found = engine.Find(path)) return *found;
    // An object authored hidden is still the one meant.
    if (view::Object* found = engine.FindIncludingHidden(path)) return *found;
    throw MissingObjectError(std::string(who) + ": the screen has no object \"" + std::string(path) + "\"");
}

view::Object* FirstNamed(std::string_view name) {
    auto all = view::FindAllByName(name);
    return all.empty() ? nullptr : all.front();
}

std::vector<view::Object*> AllTagged(std::string_view tag) {
    std::vector<view::Object*> tagged;
    view::Current().ForEachObject([&](view::Object& object) {
        if (object.Tag() == tag) tagged.push_back(&object);
    });
    return tagged;
}

} // namespace ww
