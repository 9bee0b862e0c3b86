// The shown tree flattened into drawing order, shared by drawing and hit-testing.

#include "view/button.hpp"
#include "view/engine_impl.hpp"
#include "view/image.hpp"
#include "view/layer.hpp"
#include "view/scroll_view.hpp"
#include "view/text.hpp"
#include "view/toggle.hpp"

#include <algorithm>
#include <typeinfo>

namespace ww::view {

namespace {

struct Walker {
    std::vector<DrawItem>& out;
    uint32_t sequence = 0;
    bool mixedOrders = false;

    void Walk(Object& o, const Rect& parent, int order, const Rect* clip) {
        if (!o.IsShownSelf()) return;
        DrawItem item;
        item.object = &o;
        item.rect = detail::RectIn(o, parent);
        // Exact types: these components are never derived from, and typeid is cheaper than
        // dynamic_cast on a path that runs every frame.
        for (const auto& c : o.Components()) {
            const std::type_info& type = typeid(*c);
            if (type == typeid(Image))
                item.image = static_cast<Image*>(c.get());
            else if (type == typeid(Text))
                item.text = static_cast<Text*>(c.get());
            else if (type == typeid(Button))
                item.button = static_cast<Button*>(c.get());
            else if (type == typeid(Toggle))
                item.toggle = static_cast<Toggle*>(c.get());
            else if (type == typeid(ScrollView))
                item.scroll = static_cast<ScrollView*>(c.get());
            else if (type == typeid(Layer))
                order = static_cast<Layer*>(c.get())->order;
        }
        if (order != 0) mixedOrders = true;
        item.order = order;
        item.sequence = sequence++;
        if (clip) {
            item.clip = *clip;
            item.clipped = true;
        }
        const Rect own = item.rect;
        Rect inner;
        if (item.scroll) {
            inner = clip ? detail::Intersect(*clip, own) : own;
            clip = &inner;
        }
        out.push_back(item);
        for (size_t i = 0; i < o.ChildCount(); ++i)
            Walk(*o.ChildAt(i), own, order, clip);
    }
};

} // namespace

namespace detail {

void CollectDrawItems(const Engine& engine, std::vector<DrawItem>& out) {
    out.clear();
    const Screen& screen = engine.screen();
    const Rect whole{0, 0, static_cast<float>(screen.width), static_cast<float>(screen.height)};
    Walker walker{out};
    for (const auto& scene : engine.Scenes())
        for (const auto& root : scene->Roots())
            walker.Walk(*root, whole, 0, nullptr);
    // A higher layer over a lower one; equal layers keep scene order.
    if (walker.mixedOrders)
        std::sort(out.begin(), out.end(), [](const DrawItem& a, const DrawItem& b) {
            return a.order != b.order ? a.order < b.order : a.sequence < b.sequence;
        });
}

} // namespace detail

} // namespace ww::view
