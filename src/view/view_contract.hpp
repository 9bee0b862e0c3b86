// What a controller needs from its scene, declared once as a table and bound in one call: each
// entry names an object by path or name (optionally below an earlier entry), the component it is
// held by, and whether the screen must have it. A screen that lacks required objects is refused
// with every one of them named together.
#pragma once

#include "view/handle.hpp"
#include "view/object.hpp"

#include <functional>
#include <map>
#include <stdexcept>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

namespace ww::view {

class Scene;

// The authored screen lacks objects the game needs: a fault of the content.
class MissingObjectError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

enum class Need { Required, Optional };

namespace detail {

// What the entries bound so far found, by path, for the entries below them; and the one scene
// looked in, when the table is bound to a scene (else every open scene).
struct ContractScope {
    std::map<std::string, Object*, std::less<>> found;
    const Scene* scene = nullptr;
    std::vector<std::string> optionalMissing;
    // Each name the table declares, as its messages write it, with the object it found (when the
    // caller asks: the rename test renames each of them in turn).
    std::vector<std::pair<std::string, Object*>>* declared = nullptr;
};

// The object at `path` below the earlier entry `under` (hidden included), or in the open scenes:
// the shown one, else a hidden one.
Object* FindForContract(const ContractScope& scope, std::string_view path, std::string_view under);
// The first object of that name in scene order, hidden ones included.
Object* FindNamedForContract(const ContractScope& scope, std::string_view name);
// Every object with the tag in scene order, hidden ones included.
std::vector<Object*> FindTaggedForContract(std::string_view tag);
// Every object with the tag below `parent`, in tree order, shown below it.
std::vector<Object*> FindTaggedShownBelow(const Object& parent, std::string_view tag);
// "who: the screen has no object "a", "b"".
std::string MissingMessage(std::string_view who, const std::vector<std::string>& missing);
// "who: the screen has no optional object "a"" (the screen works without it, a part left out).
std::string OptionalMissingMessage(std::string_view who, const std::string& path);

// The handle of an object, or of its component T (added when the object lacks it, as an authored
// object may leave a component to the code).
template <class T> Handle<T> HandleFor(Object& object) {
    if constexpr (std::is_same_v<T, Object>)
        return Handle<Object>(object);
    else
        return Handle<T>(object.GetOrAdd<T>());
}

} // namespace detail

// One controller's table. Entries write into the controller's own handles, in table order; an
// entry `under` another looks below the object that earlier entry found.
class ViewContract {
public:
    explicit ViewContract(std::string who) : who_(std::move(who)) {}

    const std::string& Who() const { return who_; }

    // An object at `path` (below the earlier entry `under` when given), held as T.
    template <class T>
    ViewContract& Add(Handle<T>* slot, std::string path, Need need = Need::Required, std::string under = {}) {
        entries_.push_back([=](detail::ContractScope& scope, std::vector<std::string>& missing, bool keep) {
            Object* o = detail::FindForContract(scope, path, under);
            Note(scope, o, path, under, need, missing);
            if (keep) *slot = o ? detail::HandleFor<T>(*o) : Handle<T>();
        });
        return *this;
    }

    // An object at `path` that must itself carry T, named `kind` in messages (the code does not add it).
    template <class T>
    ViewContract& AddCarried(Handle<T>* slot, std::string path, std::string kind, std::string under = {}) {
        entries_.push_back([=](detail::ContractScope& scope, std::vector<std::string>& missing, bool keep) {
            Object* o = detail::FindForContract(scope, path, under);
            Note(scope, o, path, under, Need::Required, missing);
            T* carried = o ? o->Get<T>() : nullptr;
            if (o && !carried) missing.push_back(path + " (with its " + kind + ")");
            if (keep) *slot = carried;
        });
        return *this;
    }

    // The first object of that name in scene order, hidden ones included, held as T.
    template <class T> ViewContract& AddNamed(Handle<T>* slot, std::string name, Need need = Need::Required) {
        entries_.push_back([=](detail::ContractScope& scope, std::vector<std::string>& missing, bool keep) {
            Object* o = detail::FindNamedForContract(scope, name);
            Note(scope, o, name, {}, need, missing);
            if (keep) *slot = o ? detail::HandleFor<T>(*o) : Handle<T>();
        });
        return *this;
    }

    // The next of a list of objects, appended in table order (the caller empties the list first).
    template <class T> ViewContract& AddListed(std::vector<Handle<T>>* list, std::string path) {
        entries_.push_back([=](detail::ContractScope& scope, std::vector<std::string>& missing, bool keep) {
            Object* o = detail::FindForContract(scope, path, {});
            Note(scope, o, path, {}, Need::Required, missing);
            if (keep && o) list->push_back(detail::HandleFor<T>(*o));
        });
        return *this;
    }

    // One of a family of objects, kept under `key` (left out when optional and absent).
    template <class K, class T>
    ViewContract& AddKeyed(std::map<K, Handle<T>>* family, K key, std::string path,
                           Need need = Need::Required, std::string under = {}) {
        entries_.push_back([=](detail::ContractScope& scope, std::vector<std::string>& missing, bool keep) {
            Object* o = detail::FindForContract(scope, path, under);
            Note(scope, o, path, under, need, missing);
            if (!keep) return;
            if (o)
                (*family)[key] = detail::HandleFor<T>(*o);
            else
                family->erase(key);
        });
        return *this;
    }

    // Every object with the tag in scene order, hidden ones included; there may be none. Each must
    // have the children named in `each` (paths below it).
    ViewContract& AddTagged(std::vector<Handle<Object>>* list, std::string tag,
                            std::vector<std::string> each = {});
    // The same below the earlier entry `under`, only those shown there once it is itself shown
    // (what a popup holds as authored, whether or not the popup is open).
    ViewContract& AddTaggedBelow(std::vector<Handle<Object>>* list, std::string tag, std::string under,
                                 std::vector<std::string> each = {});

    // An object the controller finds again by path as it lays the screen out: checked, not held.
    ViewContract& Expect(std::string path, std::string under = {});

    // Every object of the open scenes that a button's authored show, hide or toggle names:
    // checked, not held (the button finds it when pressed).
    ViewContract& ExpectButtonTargets();

    // Binds every entry, on the current engine's open scenes. Throws MissingObjectError naming every
    // required object the screen lacks (the handles are then bound as far as the screen allows);
    // logs one line for each optional object it lacks.
    void Bind() const;

    // The required objects the open scenes lack, binding nothing.
    std::vector<std::string> Missing() const;

    // The optional objects the open scenes lack, binding nothing.
    std::vector<std::string> OptionalMissing() const;

    // The same within one scene only (a destination's objects in its own scene).
    void Bind(const Scene& scene) const;
    std::vector<std::string> Missing(const Scene& scene) const;

    // Each name the table declares on the open scenes (or in one scene), as its messages would
    // write it, with the object found for it (none when absent), binding nothing.
    std::vector<std::pair<std::string, Object*>> Declared() const;
    std::vector<std::pair<std::string, Object*>> Declared(const Scene& scene) const;

private:
    using Entry = std::function<void(detail::ContractScope&, std::vector<std::string>&, bool keep)>;

    // Every entry in order, in one scene or every open one; what the screen lacks.
    std::vector<std::string> Run(detail::ContractScope& scope, bool keep) const;
    void BindIn(const Scene* scene) const;
    std::vector<std::pair<std::string, Object*>> DeclaredIn(const Scene* scene) const;

    static void Note(detail::ContractScope& scope, Object* o, const std::string& path,
                     const std::string& under, Need need, std::vector<std::string>& missing);

    std::string who_;
    std::vector<Entry> entries_;
};

} // namespace ww::view
