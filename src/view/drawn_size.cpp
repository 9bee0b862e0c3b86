#include "view/drawn_size.hpp"

#include "view/aspect_keeper.hpp"

namespace ww::view {

Vector2 DrawnSize(const Object& object) {
    const Rect r = object.rect();
    const auto* keeper = static_cast<const AspectKeeper*>(object.GetKind(ComponentKind::AspectKeeper));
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

} // namespace ww::view
