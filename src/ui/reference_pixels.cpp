/*
 * Multiplies an object's vertical offsets by a scale read afresh from the current screen.
 */
#include "ui/reference_pixels.hpp"

#include "view/engine.hpp"

namespace ww {

float ReferenceScale() {
    return view::ReferenceScale(view::Current().screen());
}

void ScaleFromReference(view::Object& object) {
    const float s = ReferenceScale();
    // With s = 1.5, offsets -100 and -20 become -150 and -30; x stays.
    object.SetOffsetMin({object.offsetMin().x, object.offsetMin().y * s});
    object.SetOffsetMax({object.offsetMax().x, object.offsetMax().y * s});
}

} // namespace ww
