#include "settings/settings_layout.hpp"

#include "ui/reference_pixels.hpp"
#include "ui/scene_lookup.hpp"
#include "view/engine.hpp"

#include <algorithm>

namespace ww {

namespace {

constexpr const char* kWho = "The settings screen";

view::Object& At(const char* path) {
    return RequireObject(path, kWho);
}

void Place(view::Object& object, view::Vector2 lowerLeft, view::Vector2 upperRight) {
    object.SetOffsetMin(lowerLeft);
    object.SetOffsetMax(upperRight);
}

} // namespace

void LayOutSettingsScreen(const std::vector<view::Object*>& rows, float w, float h) {
    const float n = static_cast<float>(rows.size());
    const float row = w / 8;

    Place(At("setting-header/Version-Number"), {15, 0}, {w / 6 + 15, 0});
    Place(At("PrivacyPolicy/PrivacyPolicyButton"), {w / 5 - 40, 0}, {40 - w / 5, 0});
    // The privacy page opens below the screen's close button and the touch area around it.
    view::Object& page = At("PrivacyPolicy");
    const view::Rect close = At("Settings-Wrapper/Close-Button").WorldRect();
    const float clear = close.y + close.height / 2 - view::LeastTouchPixels(view::Current().screen()) / 2;
    if (const float over = page.WorldRect().yMax() - clear; over > 0)
        page.SetOffsetMax({page.offsetMax().x, page.offsetMax().y - over});
    view::Object& header = At("Settings-Wrapper/setting-header");
    ScaleFromReference(header);
    Place(At("Settings-Wrapper/Scroll View"), {0, -h}, {0, header.offsetMin().y});

    // The rows start 10 pixels in on the reference phone; on a wider screen (a large phone, whose
    // corners are rounded) that would leave the boxes and headers flush with the edge, so the
    // indent grows by a twelfth of the width beyond the reference phone's.
    const float indent = 10 + std::max(0.0f, w - 750) / 12;
    for (size_t i = 0; i < rows.size(); ++i) {
        view::Object& r = *rows[i];
        const float fi = static_cast<float>(i);
        Place(r, {indent, -(fi + 1) * row - 10}, {10, -fi * row - 10});
        // Toggle rows: the words start after the box.
        if (r.Child("Background"))
            if (view::Object* label = r.Child("Label")) label->SetOffsetMin({row + 5, 0});
    }

    const float below = -n * row;
    Place(At("Settings-Content/PrivacyPolicyButton"), {w / 6, below - 2 * w / 15 - 20}, {-w / 6, below - 20});
    Place(At("Settings-Content/Support-Button"), {w / 6, below - 4 * w / 15 - 40},
          {-w / 6, below - 2 * w / 15 - 40});
    Place(At("Settings-Content/Reset-Save-Button"), {w / 6, below - 8 * w / 15 - 60},
          {-w / 6, below - 4 * w / 15 - 60});
    Place(At("Settings-Wrapper/Scroll View/Viewport/Settings-Content"),
          {0, -(80 + (n + 1) * row + 4 * w / 15)}, {0, 0});
}

} // namespace ww
