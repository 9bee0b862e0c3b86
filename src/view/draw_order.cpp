// The shown tree flattened into drawing order, shared by drawing and hit-testing.

#include "view/animation_clip.hpp"
#include "view/animator.hpp"
#include "view/button.hpp"
#include "view/engine_impl.hpp"
#include "view/image.hpp"
#include "view/layer.hpp"
#include "view/scroll_view.hpp"
#include "view/text.hpp"
#include "view/toggle.hpp"

#include <algorithm>
#include <cmath>

namespace ww::view {

namespace {

// Visits the shown objects parent first, so that children land after, and thus over, their parent.
// Layer order, clip, movement and the pressed and disabled marks go down as arguments: a change
// made at one object reaches what lies below it but not its siblings.
struct Walker {
    std::vector<DrawItem>& out;
    std::vector<int>& orders; // each Layer's order, and 0 for objects under none
    uint32_t sequence = 0;
    bool mixedOrders = false;

    void Walk(Object& o, const Rect& parent, int order, const Rect* clip, const DrawMap& map, bool pressed,
              bool disabled) {
        if (!o.IsShownSelf()) return;
        DrawItem item;
        item.object = &o;
        item.rect = detail::RectIn(o, parent);
        const Animator* animator = nullptr;
        for (const auto& c : o.Components()) {
            Component* component = c.get();
            switch (component->kind()) {
            case ComponentKind::Image:
                item.image = static_cast<Image*>(component);
                break;
            case ComponentKind::Text:
                item.text = static_cast<Text*>(component);
                break;
            case ComponentKind::Button:
                item.button = static_cast<Button*>(component);
                break;
            case ComponentKind::Toggle:
                item.toggle = static_cast<Toggle*>(component);
                break;
            case ComponentKind::ScrollView:
                item.scroll = static_cast<ScrollView*>(component);
                break;
            case ComponentKind::Animator:
                animator = static_cast<Animator*>(component);
                break;
            case ComponentKind::Layer:
                // The object's own Layer replaces the order it inherited instead of adding to it:
                // under a Layer of 5, a Layer of 2 gives its subtree 2.
                order = static_cast<Layer*>(component)->order;
                orders.push_back(order);
                break;
            default:
                break;
            }
        }
        // Stays false while all orders are 0; the visiting order is then the drawing order and
        // CollectDrawItems skips its sort.
        if (order != 0) mixedOrders = true;
        item.order = order;
        item.sequence = sequence++;
        // This is the clip of the viewports above. The object's own viewport takes effect only
        // further down, so a scroll view's own picture is not cut by it.
        if (clip) {
            item.clip = *clip;
            item.clipped = true;
        }
        DrawMap moved = map;
        if (animator && animator->enabled && !animator->CurrentState().empty()) {
            auto state = animator->states.find(animator->CurrentState());
            if (state != animator->states.end() && !state->second.empty())
                moved = map.Then(EvaluateClip(state->second, animator->StateTime()), item.rect);
        }
        const bool animated = !moved.Identity();
        item.drawn = moved.Apply(item.rect);
        // Moved in whole pixels: a slow motion then changes the picture only now and then.
        if (animated)
            item.drawn = {std::round(item.drawn.x), std::round(item.drawn.y), std::round(item.drawn.width),
                          std::round(item.drawn.height)};
        item.alpha = moved.alpha;
        item.flip = moved.flip;
        if (item.button) {
            pressed = pressed || item.button->pressed;
            disabled = disabled || !item.button->interactable;
        }
        item.pressed = pressed;
        item.disabled = disabled;
        // Children are laid out against the unmoved rectangle; the movement reaches them through
        // `moved` alone, otherwise it would count twice.
        const Rect own = item.rect;
        Rect inner;
        if (item.scroll) {
            // A viewport inside another lets through only what both do. `inner` lives as long as
            // this call, which outlasts the calls below that read it through `clip`.
            inner = clip ? detail::Intersect(*clip, own) : own;
            clip = &inner;
        }
        out.push_back(item);
        for (size_t i = 0; i < o.ChildCount(); ++i)
            Walk(*o.ChildAt(i), own, order, clip, moved, pressed, disabled);
    }
};

} // namespace

namespace detail {

void CollectDrawItems(const Engine& engine, std::vector<DrawItem>& out, DrawScratch& scratch) {
    out.clear();
    const Rect whole = ScreenRect(engine.screen());
    scratch.orders.clear();
    // Objects under no Layer have order 0, which the Walker does not record, so it is put in here
    // for the bucket search to find.
    scratch.orders.push_back(0);
    Walker walker{out, scratch.orders};
    for (const auto& scene : engine.Scenes())
        for (const auto& root : scene->Roots())
            walker.Walk(*root, whole, 0, nullptr, DrawMap{}, false, false);
    if (!walker.mixedOrders) return;
    // A higher layer over a lower one; equal layers keep scene order. A screen holds few
    // distinct layers, so a counting sort by layer keeps scene order without comparisons.
    std::vector<int>& orders = scratch.orders;
    std::sort(orders.begin(), orders.end());
    orders.erase(std::unique(orders.begin(), orders.end()), orders.end());
    std::vector<size_t>& starts = scratch.starts;
    // Counts are stored one slot late, so that the running sum leaves in starts[b] where layer b
    // begins. Three items in layer 0 and two in layer 5 give {0, 3, 2}, then {0, 3, 5}: layer 5
    // begins at index 3.
    starts.assign(orders.size() + 1, 0);
    auto bucket = [&](int order) {
        return static_cast<size_t>(std::lower_bound(orders.begin(), orders.end(), order) - orders.begin());
    };
    for (const DrawItem& item : out)
        ++starts[bucket(item.order) + 1];
    for (size_t i = 1; i < starts.size(); ++i)
        starts[i] += starts[i - 1];
    scratch.items.resize(out.size());
    // Placing the items in visiting order, and moving the start on after each, keeps equal layers
    // in scene order.
    for (const DrawItem& item : out)
        scratch.items[starts[bucket(item.order)]++] = item;
    out.swap(scratch.items);
}

} // namespace detail

} // namespace ww::view
