/*
 * Works out the size an aspect keeper will give an object, and can write it into the object ahead
 * of the layout pass.
 */
#include "view/drawn_size.hpp"

#include "view/aspect_keeper.hpp"

namespace ww::view {

Vector2 DrawnSize(const Object& object) {
    const Rect r = object.rect();
    const auto* keeper = static_cast<const AspectKeeper*>(object.GetKind(ComponentKind::AspectKeeper));
    // Written so that a NaN aspect, like zero or a negative one, leaves the size alone.
    if (keeper == nullptr || !(keeper->aspect > 0)) return {r.width, r.height};
    switch (keeper->mode) {
    case AspectKeeper::Mode::WidthControlsHeight:
        return {r.width, r.width / keeper->aspect};
    case AspectKeeper::Mode::HeightControlsWidth:
        return {r.height * keeper->aspect, r.height};
    case AspectKeeper::Mode::FitInParent:
        break;
    }
    return {r.width, r.height};
}

void TakeDrawnSize(Object& object) {
    const Vector2 drawn = DrawnSize(object);
    const Rect r = object.rect();
    const Vector2 size = object.sizeDelta();
    // Only the difference is added, since the size delta need not equal the rectangle's size: 200
    // by 100 drawn 200 by 50 takes 50 off.
    object.SetSizeDelta({size.x + drawn.x - r.width, size.y + drawn.y - r.height});
}

} // namespace ww::view
