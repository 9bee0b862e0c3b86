/*
 * Runs a table of checks against the open scenes, or against one scene, and reports what the
 * screen lacks. The methods that add entries only append closures; nothing is looked up until Run
 * plays them in table order over a fresh ContractScope. That scope carries the objects already
 * found, so an entry must stand after the one it names as `under`. Binding runs the table with
 * keep set, which fills the controller's handles, while the queries run the same closures with
 * keep off and leave the handles alone.
 */
#include "view/view_contract.hpp"

#include "view/button.hpp"
#include "view/engine.hpp"
#include "view/scene.hpp"

#include <algorithm>

namespace ww::view::detail {

namespace {

// The first object of the scene, in scene order and hidden ones included, that is `path`'s first
// name with the rest of the path below it.
Object* FindInScene(const Scene& scene, std::string_view path) {
    // "Panel/Row/Icon" splits into the head "Panel" and the rest "Row/Icon". Without a slash,
    // substr up to npos takes the entire path as the head.
    const size_t slash = path.find('/');
    const std::string_view head = path.substr(0, slash);
    Object* found = nullptr;
    // A lambda cannot name itself, so it is passed in as `self` to recurse. Once `found` is set,
    // the remaining calls return at once.
    auto visit = [&](Object& o, auto& self) -> void {
        if (found) return;
        if (o.Name() == head) {
            // A matching name whose remaining path is absent leaves `found` null, and the walk
            // goes on. With two objects named "Panel", where just the second has a "Row",
            // "Panel/Row" therefore resolves through the second.
            found = slash == std::string_view::npos ? &o : o.Child(path.substr(slash + 1));
            if (found) return;
        }
        for (const auto& child : o.Children())
            self(*child, self);
    };
    for (const auto& root : scene.Roots())
        visit(*root, visit);
    return found;
}

} // namespace

// `under` must be written as the earlier entry's own path, since that is the key Note stores.
// After "Ok" was found under "Popup", an entry below it says "Ok", not "Popup/Ok". A parent that
// was not found, or that comes later in the table, gives null.
Object* FindForContract(const ContractScope& scope, std::string_view path, std::string_view under) {
    if (!under.empty()) {
        const auto parent = scope.found.find(under);
        return parent == scope.found.end() ? nullptr : parent->second->Child(path);
    }
    // Within one scene the first match in scene order wins, shown or hidden; the preference for
    // shown objects below applies just to the search over the open scenes.
    if (scope.scene) return FindInScene(*scope.scene, path);
    const Engine& engine = Current();
    if (Object* found = engine.Find(path)) return found;
    // An object authored hidden is still the one meant.
    return engine.FindIncludingHidden(path);
}

Object* FindNamedForContract(const ContractScope& scope, std::string_view name) {
    if (scope.scene) return FindInScene(*scope.scene, name);
    const auto all = Current().FindAllByName(name);
    return all.empty() ? nullptr : all.front();
}

std::vector<Object*> FindTaggedForContract(std::string_view tag) {
    std::vector<Object*> tagged;
    Current().ForEachObject([&](Object& o) {
        if (o.Tag() == tag) tagged.push_back(&o);
    });
    return tagged;
}

std::vector<Object*> FindTaggedShownBelow(const Object& parent, std::string_view tag) {
    std::vector<Object*> tagged;
    auto visit = [&](Object& o, auto& self) -> void {
        // A hidden object ends its branch, so shown children inside it are left out too. The
        // parent itself is not tested, which is how a closed popup still yields its contents.
        if (!o.IsShownSelf()) return;
        if (o.Tag() == tag) tagged.push_back(&o);
        for (const auto& child : o.Children())
            self(*child, self);
    };
    for (const auto& child : parent.Children())
        visit(*child, visit);
    return tagged;
}

std::string MissingMessage(std::string_view who, const std::vector<std::string>& missing) {
    std::string message = std::string(who) + ": the screen has no object ";
    for (size_t i = 0; i < missing.size(); ++i) {
        if (i > 0) message += ", ";
        message += "\"" + missing[i] + "\"";
    }
    return message;
}

std::string OptionalMissingMessage(std::string_view who, const std::string& path) {
    return std::string(who) + ": the screen has no optional object \"" + path + "\"";
}

} // namespace ww::view::detail

namespace ww::view {

namespace {

// Notes the parts each tagged object lacks, and keeps the objects in `list` when given.
void TakeTagged(detail::ContractScope& scope, const std::vector<Object*>& tagged, const std::string& tag,
                const std::vector<std::string>& each, std::vector<std::string>& missing,
                std::vector<Handle<Object>>* list) {
    // Each tagged object is checked for each part, so two objects that both lack two parts give
    // four entries, such as "Row/Icon (tag row)". With nothing tagged, nothing is reported.
    for (const Object* o : tagged)
        for (const std::string& child : each) {
            Object* part = o->Child(child);
            const std::string name = o->Name() + "/" + child + " (tag " + tag + ")";
            if (!part) missing.push_back(name);
            if (scope.declared) scope.declared->emplace_back(name, part);
        }
    // A null list marks a run that only checks, so the caller's list keeps its contents. Otherwise
    // it is cleared first, so binding again replaces the handles instead of appending. Objects
    // lacking a part are still held.
    if (list == nullptr) return;
    list->clear();
    for (Object* o : tagged)
        list->emplace_back(*o);
}

} // namespace

ViewContract& ViewContract::AddTagged(std::vector<Handle<Object>>* list, std::string tag,
                                      std::vector<std::string> each) {
    // The strings are captured by copy because the closure runs after this call has returned. The
    // list is captured as a pointer, so the vector must still exist when the table is bound.
    entries_.push_back([=](detail::ContractScope& scope, std::vector<std::string>& missing, bool keep) {
        const std::vector<Object*> tagged = detail::FindTaggedForContract(tag);
        TakeTagged(scope, tagged, tag, each, missing, keep ? list : nullptr);
    });
    return *this;
}

ViewContract& ViewContract::AddTaggedBelow(std::vector<Handle<Object>>* list, std::string tag,
                                           std::string under, std::vector<std::string> each) {
    entries_.push_back([=](detail::ContractScope& scope, std::vector<std::string>& missing, bool keep) {
        const auto parent = scope.found.find(under);
        std::vector<Object*> tagged;
        // An absent parent leaves `tagged` empty: no parts are noted, and a binding run empties
        // the list.
        if (parent != scope.found.end()) tagged = detail::FindTaggedShownBelow(*parent->second, tag);
        TakeTagged(scope, tagged, tag, each, missing, keep ? list : nullptr);
    });
    return *this;
}

ViewContract& ViewContract::Expect(std::string path, std::string under) {
    // There is no handle to fill, so keep is ignored. Note still stores the object, which lets
    // later entries name this path as their `under`.
    entries_.push_back([=](detail::ContractScope& scope, std::vector<std::string>& missing, bool) {
        Note(scope, detail::FindForContract(scope, path, under), path, under, Need::Required, missing);
    });
    return *this;
}

ViewContract& ViewContract::ExpectButtonTargets() {
    entries_.push_back([](detail::ContractScope& scope, std::vector<std::string>& missing, bool) {
        const Engine& engine = Current();
        engine.ForEachObject([&](Object& o) {
            const Button* button = o.Get<Button>();
            // The scene limits which buttons are examined, not where their targets are: a target
            // is looked up through the whole engine.
            if (!button || (scope.scene && o.OwnerScene() != scope.scene)) return;
            for (const Action& action : button->authored) {
                if (action.kind == Action::Kind::Call) continue;
                Object* target = engine.FindIncludingHidden(action.target);
                // The button's path is part of the name, so a target named by two buttons is
                // reported once for each.
                const std::string name = action.target + " (named by button " + o.Path() + ")";
                if (!target) missing.push_back(name);
                if (scope.declared) scope.declared->emplace_back(name, target);
            }
        });
    });
    return *this;
}

std::vector<std::string> ViewContract::Run(detail::ContractScope& scope, bool keep) const {
    std::vector<std::string> missing;
    for (const auto& entry : entries_)
        entry(scope, missing, keep);
    return missing;
}

void ViewContract::BindIn(const Scene* scene) const {
    detail::ContractScope scope;
    scope.scene = scene;
    const auto missing = Run(scope, true);
    // Logged before the throw, so the optional gaps are on record even when required objects are
    // missing too.
    for (const std::string& path : scope.optionalMissing)
        Current().LogLine(detail::OptionalMissingMessage(who_, path));
    if (!missing.empty()) throw MissingObjectError(detail::MissingMessage(who_, missing));
}

void ViewContract::Bind() const {
    BindIn(nullptr);
}

void ViewContract::Bind(const Scene& scene) const {
    BindIn(&scene);
}

std::vector<std::string> ViewContract::Missing() const {
    detail::ContractScope scope;
    return Run(scope, false);
}

std::vector<std::string> ViewContract::Missing(const Scene& scene) const {
    detail::ContractScope scope;
    scope.scene = &scene;
    return Run(scope, false);
}

std::vector<std::string> ViewContract::OptionalMissing() const {
    detail::ContractScope scope;
    // The returned list of required objects is dropped; the optional ones gather in the scope.
    Run(scope, false);
    return scope.optionalMissing;
}

std::vector<std::pair<std::string, Object*>> ViewContract::DeclaredIn(const Scene* scene) const {
    std::vector<std::pair<std::string, Object*>> declared;
    detail::ContractScope scope;
    scope.scene = scene;
    scope.declared = &declared;
    Run(scope, false);
    return declared;
}

std::vector<std::pair<std::string, Object*>> ViewContract::Declared() const {
    return DeclaredIn(nullptr);
}

std::vector<std::pair<std::string, Object*>> ViewContract::Declared(const Scene& scene) const {
    return DeclaredIn(&scene);
}

void ViewContract::Note(detail::ContractScope& scope, Object* o, const std::string& path,
                        const std::string& under, Need need, std::vector<std::string>& missing) {
    const std::string name = under.empty() ? path : under + "/" + path;
    // Below an optional object the screen goes without, its parts go too: it was noted once.
    if (!o && !under.empty() &&
        std::find(scope.optionalMissing.begin(), scope.optionalMissing.end(), under) !=
            scope.optionalMissing.end())
        return;
    // Placed after the early return, so parts below an absent optional object are not declared
    // either. An absent object is declared with a null pointer.
    if (scope.declared) scope.declared->emplace_back(name, o);
    // emplace keeps the first object stored for a path. If two entries use the same path below
    // different parents, a later `under` refers to the first one found.
    if (o)
        scope.found.emplace(path, o);
    else if (need == Need::Required)
        missing.push_back(name);
    else
        scope.optionalMissing.push_back(name);
}

} // namespace ww::view
