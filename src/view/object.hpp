#pragma once

// A UI object: a node of a scene's tree with a name, a tag, a shown flag, a rectangle,
// components and behaviours.

#include "view/component.hpp"
#include "view/geometry.hpp"
#include "view/handle.hpp"

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace ww::view {

class Behaviour;
class Scene;

class Object : public Identified {
public:
    explicit Object(std::string name = {});
    ~Object();
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;

    const std::string& Name() const { return name_; }
    void SetName(std::string name) { name_ = std::move(name); }
    // At most one tag; empty for none.
    const std::string& Tag() const { return tag_; }
    void SetTag(std::string tag) { tag_ = std::move(tag); }

    // Own flag, and whether it and all its ancestors are shown.
    bool IsShownSelf() const { return shown_; }
    bool IsShownInHierarchy() const;
    void SetShown(bool shown);
    void Show() { SetShown(true); }
    void Hide() { SetShown(false); }

    Object* Parent() const { return parent_; }
    Scene* OwnerScene() const; // the scene of its root, or nullptr for a template
    const std::vector<std::unique_ptr<Object>>& Children() const { return children_; }
    size_t ChildCount() const { return children_.size(); }
    Object* ChildAt(size_t i) const { return children_[i].get(); }
    // "A/B" below this object, hidden objects included; first match in tree order.
    Object* Child(std::string_view path) const;
    // "Root/A/B" from the scene root down.
    std::string Path() const;

    Object& AddChild(std::unique_ptr<Object> child); // as the last child
    Object& AddChild(std::string name);
    std::unique_ptr<Object> DetachChild(Object& child);
    void RemoveChild(Object& child); // destroyed at once
    void RemoveChildren();
    // A deep copy (components, behaviours with their fields, authored handlers), as `parent`'s
    // last child, shown as authored.
    Object& CopyUnder(Object& parent) const;
    std::unique_ptr<Object> DeepCopy() const;

    // Rectangle (see docs/architecture.md): anchors and pivot are fractions, offsets in pixels.
    Vector2 anchorMin() const { return anchorMin_; }
    Vector2 anchorMax() const { return anchorMax_; }
    Vector2 pivot() const { return pivot_; }
    Vector2 offsetMin() const { return offsetMin_; }
    Vector2 offsetMax() const { return offsetMax_; }
    void SetAnchorMin(Vector2 v) { anchorMin_ = v; }
    void SetAnchorMax(Vector2 v) { anchorMax_ = v; }
    void SetPivot(Vector2 v) { pivot_ = v; }
    void SetOffsetMin(Vector2 v) { offsetMin_ = v; }
    void SetOffsetMax(Vector2 v) { offsetMax_ = v; }
    // offsetMax - offsetMin; setting it keeps the pivot point where it is.
    Vector2 sizeDelta() const { return offsetMax_ - offsetMin_; }
    void SetSizeDelta(Vector2 size);
    // The pivot point relative to the anchors' reference point; setting it moves both offsets.
    Vector2 anchoredPosition() const;
    void SetAnchoredPosition(Vector2 position);
    // Local rectangle: x = -pivot.x * width, y = -pivot.y * height. Sizes may be zero or negative.
    Rect rect() const;
    // The rectangle in screen pixels (origin lower-left), from the parent chain and the screen.
    Rect WorldRect() const;
    // The parent's world rectangle, or the whole screen for a root.
    Rect ParentRect() const;
    // The rectangle as its scene brought it (anchors, pivot, offsets), kept when the scene is added
    // to the engine, so that a new screen size can be laid out from it again as at a fresh start.
    // Objects made later (copies of templates) keep none: what makes them lays them out.
    void KeepAuthoredRect();
    void RestoreAuthoredRect();

    // Components, at most one of each type.
    template <class T> T* Get() const;
    template <class T> T& Add();
    template <class T> T& GetOrAdd();
    template <class T> bool Remove(); // removes at once
    Component& AddComponent(std::unique_ptr<Component> component);
    // The first component of one of the engine's kinds, without a cast; nullptr if none.
    Component* GetKind(ComponentKind kind) const {
        for (const auto& c : components_)
            if (c->kind() == kind) return c.get();
        return nullptr;
    }
    // Removes at once; a behaviour gets OnDisable (if enabled) and OnDestroy first.
    void RemoveComponent(Component& component);
    const std::vector<std::unique_ptr<Component>>& Components() const { return components_; }

    // Behaviours are components too; Get<T>() finds them. Names registered with the engine.
    std::vector<Behaviour*> Behaviours() const;

private:
    friend class Scene;
    std::string name_;
    std::string tag_;
    bool shown_ = true;
    Object* parent_ = nullptr;
    Scene* scene_ = nullptr; // set on roots only
    std::vector<std::unique_ptr<Object>> children_;
    std::vector<std::unique_ptr<Component>> components_;
    Vector2 anchorMin_{0.5f, 0.5f};
    Vector2 anchorMax_{0.5f, 0.5f};
    Vector2 pivot_{0.5f, 0.5f};
    Vector2 offsetMin_{-50, -50};
    Vector2 offsetMax_{50, 50};
    struct AuthoredRect {
        Vector2 anchorMin, anchorMax, pivot, offsetMin, offsetMax;
    };
    std::unique_ptr<AuthoredRect> authored_;
};

template <class T> T* Object::Get() const {
    for (const auto& c : components_)
        if (auto* t = dynamic_cast<T*>(c.get())) return t;
    return nullptr;
}

template <class T> T& Object::Add() {
    return static_cast<T&>(AddComponent(std::make_unique<T>()));
}

template <class T> T& Object::GetOrAdd() {
    if (T* t = Get<T>()) return *t;
    return Add<T>();
}

template <class T> bool Object::Remove() {
    for (const auto& c : components_) {
        if (auto* t = dynamic_cast<T*>(c.get())) {
            RemoveComponent(*t);
            return true;
        }
    }
    return false;
}

} // namespace ww::view
