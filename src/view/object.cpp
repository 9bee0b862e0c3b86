/*
 * Keeps a tree of owned objects and works out where each one lies on the screen. Parents own
 * children and components through unique_ptr, while the links back up are plain pointers, so the
 * scene is found by climbing to the root. Changes to children or components report through
 * detail::TreeChanged, and removal takes the part out of the tree before its behaviours hear of
 * it. Rectangles are not stored: WorldRect climbs to the screen and applies anchors and offsets on
 * the way back down.
 */
#include "view/object.hpp"

#include "view/behaviour.hpp"
#include "view/engine.hpp"
#include "view/engine_impl.hpp"
#include "view/scene.hpp"

#include <algorithm>

namespace ww::view {

namespace {

// Splits "A/B/C" at its first '/': head "A", rest "B/C"; no rest when there is no '/'.
std::pair<std::string_view, std::optional<std::string_view>> SplitFirst(std::string_view path) {
    const size_t slash = path.find('/');
    if (slash == std::string_view::npos) return {path, std::nullopt};
    return {path.substr(0, slash), path.substr(slash + 1)};
}

// The area a root is laid out in: the screen of its own scene's engine, else that of the current
// engine (a template has no scene), else a default Screen.
Rect ScreenRectFor(const Object& root) {
    const Scene* scene = root.OwnerScene();
    const Screen screen = scene && scene->engine() ? scene->engine()->screen()
                          : HasCurrent()           ? Current().screen()
                                                   : Screen{};
    return detail::ScreenRect(screen);
}

} // namespace

Object::Object(std::string name) : name_(std::move(name)) {}

Object::~Object() = default;

bool Object::IsShownInHierarchy() const {
    for (const Object* o = this; o; o = o->parent_)
        if (!o->shown_) return false;
    return true;
}

void Object::SetShown(bool shown) {
    if (shown_ == shown) return;
    // Asked of the parent, not of this object: under a hidden ancestor the flag is only stored,
    // and it takes effect when that ancestor is shown.
    const bool parentShown = !parent_ || parent_->IsShownInHierarchy();
    shown_ = shown;
    if (!parentShown) return; // the hierarchy state did not change
    const Scene* scene = OwnerScene();
    // The new flag must be stored by now, because SyncLifecycle reads IsShownInHierarchy to choose
    // between OnEnable and OnDisable.
    if (scene && scene->engine()) detail::SyncLifecycle(*this);
}

Scene* Object::OwnerScene() const {
    const Object* root = this;
    while (root->parent_)
        root = root->parent_;
    return root->scene_;
}

Object* Object::Child(std::string_view path) const {
    if (path.empty()) return nullptr; // also what "A/" and "A//B" come to
    auto [head, rest] = SplitFirst(path);
    for (const auto& child : children_) {
        if (child->name_ != head) continue;
        if (!rest) return child.get();
        // A dead end does not stop the search: with two siblings named A, where only the second
        // holds B, "A/B" fails in the first and is found in the second.
        if (Object* found = child->Child(*rest)) return found;
    }
    return nullptr;
}

std::string Object::Path() const {
    std::vector<const Object*> chain;
    for (const Object* o = this; o; o = o->parent_)
        chain.push_back(o);
    std::string path;
    for (auto it = chain.rbegin(); it != chain.rend(); ++it) {
        if (!path.empty()) path += '/';
        path += (*it)->name_;
    }
    return path;
}

Object& Object::AddChild(std::unique_ptr<Object> child) {
    child->parent_ = this;
    // Only roots carry a scene pointer; a former root that kept its own would hold a stale link
    // beside the one OwnerScene finds by climbing.
    child->scene_ = nullptr;
    children_.push_back(std::move(child));
    detail::TreeChanged();
    return *children_.back();
}

Object& Object::AddChild(std::string name) {
    return AddChild(std::make_unique<Object>(std::move(name)));
}

// Hands ownership to the caller without calling OnDisable or OnDestroy. Returns nullptr, with
// nothing changed, when the object is not a direct child.
std::unique_ptr<Object> Object::DetachChild(Object& child) {
    auto it =
        std::find_if(children_.begin(), children_.end(), [&](const auto& c) { return c.get() == &child; });
    if (it == children_.end()) return nullptr;
    std::unique_ptr<Object> owned = std::move(*it);
    children_.erase(it);
    detail::TreeChanged();
    owned->parent_ = nullptr;
    return owned;
}

void Object::RemoveChild(Object& child) {
    // Detached first, so that OnDisable/OnDestroy never see a half-removed tree.
    std::unique_ptr<Object> owned = DetachChild(child);
    // The behaviours are told while the object is still alive; it is destroyed when `owned` goes
    // out of scope, so the caller's reference is dangling after the return.
    if (owned) detail::NotifyDestroy(*owned);
}

void Object::RemoveChildren() {
    // The whole list is taken out first, so that a callback that adds children here fills a fresh
    // list and does not disturb the loops below.
    std::vector<std::unique_ptr<Object>> removed = std::move(children_);
    children_.clear();
    detail::TreeChanged();
    // A separate pass, so that no removed child still points to this parent when the first
    // callback runs.
    for (auto& child : removed)
        child->parent_ = nullptr;
    for (auto& child : removed)
        detail::NotifyDestroy(*child);
}

Object& Object::CopyUnder(Object& parent) const {
    return parent.AddChild(DeepCopy());
}

// Copies the authored state into a tree without parent or scene. The rectangle from
// KeepAuthoredRect is left out, so RestoreAuthoredRect does nothing on a copy.
std::unique_ptr<Object> Object::DeepCopy() const {
    auto copy = std::make_unique<Object>(name_);
    copy->tag_ = tag_;
    copy->shown_ = shown_;
    copy->anchorMin_ = anchorMin_;
    copy->anchorMax_ = anchorMax_;
    copy->pivot_ = pivot_;
    copy->offsetMin_ = offsetMin_;
    copy->offsetMax_ = offsetMax_;
    for (const auto& component : components_)
        copy->AddComponent(component->Clone());
    for (const auto& child : children_)
        copy->AddChild(child->DeepCopy());
    return copy;
}

void Object::KeepAuthoredRect() {
    authored_ =
        std::make_unique<AuthoredRect>(AuthoredRect{anchorMin_, anchorMax_, pivot_, offsetMin_, offsetMax_});
}

void Object::RestoreAuthoredRect() {
    // The kept rectangle is not used up, so restoring can be repeated for each new screen size.
    if (!authored_) return;
    anchorMin_ = authored_->anchorMin;
    anchorMax_ = authored_->anchorMax;
    pivot_ = authored_->pivot;
    offsetMin_ = authored_->offsetMin;
    offsetMax_ = authored_->offsetMax;
}

// Shares the size out around the pivot point. With offsets 0 and 100 and pivot 0.25 the point is
// at 25; a size of 200 gives offsets -25 and 175, and the point is still at 25.
void Object::SetSizeDelta(Vector2 size) {
    const Vector2 position = anchoredPosition();
    offsetMin_ = {position.x - size.x * pivot_.x, position.y - size.y * pivot_.y};
    offsetMax_ = {position.x + size.x * (1 - pivot_.x), position.y + size.y * (1 - pivot_.y)};
}

Vector2 Object::anchoredPosition() const {
    return {offsetMin_.x * (1 - pivot_.x) + offsetMax_.x * pivot_.x,
            offsetMin_.y * (1 - pivot_.y) + offsetMax_.y * pivot_.y};
}

void Object::SetAnchoredPosition(Vector2 position) {
    const Vector2 move = position - anchoredPosition();
    // Both offsets move by the same amount, so sizeDelta stays as it was.
    offsetMin_ = offsetMin_ + move;
    offsetMax_ = offsetMax_ + move;
}

Rect Object::rect() const {
    const Rect world = WorldRect();
    return {-pivot_.x * world.width, -pivot_.y * world.height, world.width, world.height};
}

// Worked out anew on each call by recursion through ParentRect, so a change to an ancestor's
// rectangle shows at once and the cost grows with depth.
Rect Object::WorldRect() const {
    return detail::RectIn(*this, ParentRect());
}

Rect Object::ParentRect() const {
    return parent_ ? parent_->WorldRect() : ScreenRectFor(*this);
}

Component& Object::AddComponent(std::unique_ptr<Component> component) {
    component->object_ = this;
    components_.push_back(std::move(component));
    detail::TreeChanged();
    return *components_.back();
}

void Object::RemoveComponent(Component& component) {
    auto it = std::find_if(components_.begin(), components_.end(),
                           [&](const auto& c) { return c.get() == &component; });
    if (it == components_.end()) return;
    // Held here so that the component outlives its removal from the list and a behaviour can still
    // run OnDisable and OnDestroy.
    std::unique_ptr<Component> owned = std::move(*it);
    components_.erase(it);
    detail::TreeChanged();
    if (auto* behaviour = dynamic_cast<Behaviour*>(owned.get())) detail::NotifyDestroy(*behaviour);
}

std::vector<Behaviour*> Object::Behaviours() const {
    std::vector<Behaviour*> found;
    for (const auto& c : components_)
        if (auto* b = dynamic_cast<Behaviour*>(c.get())) found.push_back(b);
    return found;
}

namespace detail {

// Each edge is an anchor's fraction of the parent plus an offset in pixels. In a parent 1000 wide
// at x 0, anchors 0.5 and 0.5 with offsets -50 and 50 give 450 to 550, while anchors 0 and 1 with
// offsets 10 and -10 stretch from 10 to 990.
Rect RectIn(const Object& object, const Rect& parent) {
    const Vector2 aMin = object.anchorMin(), aMax = object.anchorMax();
    const Vector2 oMin = object.offsetMin(), oMax = object.offsetMax();
    const float left = parent.x + aMin.x * parent.width + oMin.x;
    const float right = parent.x + aMax.x * parent.width + oMax.x;
    const float bottom = parent.y + aMin.y * parent.height + oMin.y;
    const float top = parent.y + aMax.y * parent.height + oMax.y;
    return {left, bottom, right - left, top - bottom};
}

Rect Intersect(const Rect& a, const Rect& b) {
    const float left = std::max(a.xMin(), b.xMin());
    const float bottom = std::max(a.yMin(), b.yMin());
    const float right = std::min(a.xMax(), b.xMax());
    const float top = std::min(a.yMax(), b.yMax());
    // Rectangles that do not meet give a width or height of zero, not a negative one.
    return {left, bottom, std::max(0.0f, right - left), std::max(0.0f, top - bottom)};
}

} // namespace detail

} // namespace ww::view
