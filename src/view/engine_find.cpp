// Finding objects across the open scenes, always in scene order: depth-first pre-order, scenes
// in the order they were added.

#include "view/engine.hpp"

#include <vector>

namespace ww::view {

namespace {

struct PathQuery {
    std::vector<std::string_view> names; // "A/B/C" -> A, B, C
    bool rooted = false;                 // "/A/B": A must be a root
};

PathQuery ParsePath(std::string_view path) {
    PathQuery query;
    if (!path.empty() && path.front() == '/') {
        query.rooted = true;
        path.remove_prefix(1);
    }
    if (path.empty()) return query;
    // Every piece counts, empty ones too: "A/" and "A//B" name nothing.
    for (;;) {
        const size_t slash = path.find('/');
        query.names.push_back(path.substr(0, slash));
        if (slash == std::string_view::npos) break;
        path.remove_prefix(slash + 1);
    }
    return query;
}

// Whether the parents of `o` carry the query's leading names, innermost first.
bool ParentsMatch(const Object& o, const PathQuery& query) {
    const Object* p = o.Parent();
    for (size_t i = query.names.size() - 1; i-- > 0;) {
        if (!p || p->Name() != query.names[i]) return false;
        p = p->Parent();
    }
    return !query.rooted || p == nullptr;
}

Object* FindBelow(Object& o, const PathQuery& query, bool includeHidden) {
    if (!includeHidden && !o.IsShownSelf()) return nullptr;
    if (o.Name() == query.names.back() && ParentsMatch(o, query)) return &o;
    for (size_t i = 0; i < o.ChildCount(); ++i)
        if (Object* found = FindBelow(*o.ChildAt(i), query, includeHidden)) return found;
    return nullptr;
}

Object* FindInScenes(const std::vector<std::unique_ptr<Scene>>& scenes, std::string_view path,
                     bool includeHidden) {
    const PathQuery query = ParsePath(path);
    if (query.names.empty()) return nullptr;
    for (const auto& name : query.names)
        if (name.empty()) return nullptr;
    for (const auto& scene : scenes)
        for (const auto& root : scene->Roots())
            if (Object* found = FindBelow(*root, query, includeHidden)) return found;
    return nullptr;
}

void Visit(Object& o, bool shownOnly, const std::function<void(Object&)>& f) {
    if (shownOnly && !o.IsShownSelf()) return;
    f(o);
    // By index: f may add children to the object it was given.
    for (size_t i = 0; i < o.ChildCount(); ++i)
        Visit(*o.ChildAt(i), shownOnly, f);
}

void VisitAll(const std::vector<std::unique_ptr<Scene>>& scenes, bool shownOnly,
              const std::function<void(Object&)>& f) {
    for (size_t s = 0; s < scenes.size(); ++s)
        for (size_t r = 0; r < scenes[s]->Roots().size(); ++r)
            Visit(*scenes[s]->Roots()[r], shownOnly, f);
}

} // namespace

Object* Engine::Find(std::string_view path) const {
    return FindInScenes(scenes_, path, false);
}

Object* Engine::FindIncludingHidden(std::string_view path) const {
    return FindInScenes(scenes_, path, true);
}

std::vector<Object*> Engine::FindAllByName(std::string_view name) const {
    std::vector<Object*> found;
    VisitAll(scenes_, false, [&](Object& o) {
        if (o.Name() == name) found.push_back(&o);
    });
    return found;
}

std::vector<Object*> Engine::FindAllWithTag(std::string_view tag) const {
    std::vector<Object*> found;
    if (tag.empty()) return found;
    VisitAll(scenes_, true, [&](Object& o) {
        if (o.Tag() == tag) found.push_back(&o);
    });
    return found;
}

void Engine::ForEachObject(const std::function<void(Object&)>& f) const {
    VisitAll(scenes_, false, f);
}

} // namespace ww::view
