// Aspect keepers, applied before drawing only: game code sees the rectangles it wrote.

#include "view/aspect_keeper.hpp"
#include "view/engine_impl.hpp"

namespace ww::view {

namespace {

// The static_cast relies on the kind tag: a component that reports AspectKeeper must be of that
// type.
const AspectKeeper* KeeperOf(const Object& o) {
    return static_cast<const AspectKeeper*>(o.GetKind(ComponentKind::AspectKeeper));
}

// Sets the offsets so that the object covers `target`, anchors untouched.
void Place(Object& o, const Rect& parent, const Rect& target) {
    const Vector2 aMin = o.anchorMin(), aMax = o.anchorMax();
    // Solves detail::RectIn for the offsets: each one is the target edge minus the anchor's point
    // in the parent.
    o.SetOffsetMin(
        {target.x - (parent.x + aMin.x * parent.width), target.y - (parent.y + aMin.y * parent.height)});
    o.SetOffsetMax({target.xMax() - (parent.x + aMax.x * parent.width),
                    target.yMax() - (parent.y + aMax.y * parent.height)});
}

void Apply(Object& o, const AspectKeeper& keeper, const Rect& parent, const Rect& own) {
    // Written as a negation so that NaN is turned away along with zero and negative ratios, before
    // any division.
    if (!(keeper.aspect > 0)) return;
    switch (keeper.mode) {
    case AspectKeeper::Mode::WidthControlsHeight:
        // Adds the missing height to sizeDelta rather than writing the height itself, because with
        // stretched anchors sizeDelta is not the size. At aspect 2 a 200x50 box needs 100, so
        // sizeDelta.y grows by 50.
        o.SetSizeDelta({o.sizeDelta().x, o.sizeDelta().y + own.width / keeper.aspect - own.height});
        break;
    case AspectKeeper::Mode::HeightControlsWidth:
        o.SetSizeDelta({o.sizeDelta().x + own.height * keeper.aspect - own.width, o.sizeDelta().y});
        break;
    case AspectKeeper::Mode::FitInParent: {
        // The largest rectangle of that shape inside the parent, placed by the pivot.
        float width = parent.width, height = parent.width / keeper.aspect;
        // Full width is tried first. In a 400x100 parent at aspect 2 that gives 400x200, too high,
        // so the result is 200x100.
        if (height > parent.height) {
            height = parent.height;
            width = parent.height * keeper.aspect;
        }
        const Vector2 pivot = o.pivot();
        Place(o, parent,
              {parent.x + pivot.x * (parent.width - width), parent.y + pivot.y * (parent.height - height),
               width, height});
        break;
    }
    }
}

// Goes from parent to child, since a child's rectangle is worked out from its parent's final one.
// A hidden object ends the descent, so its whole subtree keeps its offsets.
void Layout(Object& o, const Rect& parent) {
    if (!o.IsShownSelf()) return;
    Rect own = detail::RectIn(o, parent);
    if (const AspectKeeper* keeper = KeeperOf(o)) {
        Apply(o, *keeper, parent, own);
        // Apply changed the offsets, so the rectangle handed to the children has to be computed
        // again.
        own = detail::RectIn(o, parent);
    }
    for (size_t i = 0; i < o.ChildCount(); ++i)
        Layout(*o.ChildAt(i), own);
}

} // namespace

namespace detail {

void RunLayoutPass(Engine& engine) {
    const Rect whole = ScreenRect(engine.screen());
    for (const auto& scene : engine.Scenes())
        for (const auto& root : scene->Roots())
            Layout(*root, whole);
}

} // namespace detail

} // namespace ww::view
