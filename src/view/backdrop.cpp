/*
 * Fills the window around the game's screen and shifts the screen's drawing into place. InWindow
 * drives it: it clears the scratch list, appends the backdrop if asked, then the moved commands
 * between a PushClip and its PopClip. The order in the list matters, since the bands must come
 * before the veil and both before the game's own drawing.
 */
#include "view/backdrop.hpp"

#include "view/engine_impl.hpp"
#include "view/image.hpp"

namespace ww::view {

namespace {

constexpr Color kVeil{0.98f, 0.93f, 0.84f, 0.55f}; // warm paper, so the bands stay in the back

// A hidden object ends the walk for its whole subtree. One without a plain-colour image adds
// nothing itself, but its children are still laid out against its rectangle.
void Bands(const Object& o, const Rect& parent, DrawList& out) {
    if (!o.IsShownSelf()) return;
    const Rect own = detail::RectIn(o, parent);
    const auto* image = static_cast<const Image*>(o.GetKind(ComponentKind::Image));
    if (image && image->sprite.empty() && image->color.a > 0 && own.width > 0 && own.height > 0)
        out.commands.push_back(FillRect{own, image->color, 0, false, false});
    for (size_t i = 0; i < o.ChildCount(); ++i)
        Bands(*o.ChildAt(i), own, out);
}

} // namespace

void AppendBackdrop(const Engine& engine, const ScreenPlacement& placement, int windowWidth, int windowHeight,
                    DrawList& out) {
    const Rect window{0, 0, float(windowWidth), float(windowHeight)};
    if (placement.area == window) return;
    const auto& scenes = engine.Scenes();
    // Starts at 1 to leave out the main scene.
    for (size_t s = 1; s < scenes.size(); ++s)
        for (const auto& root : scenes[s]->Roots())
            if (root->Name() == "Background") Bands(*root, window, out);
    out.commands.push_back(FillRect{window, kVeil, 0, false, false});
}

void AppendMoved(const DrawList& from, Vector2 by, DrawList& out) {
    auto move = [by](Rect& r) {
        r.x += by.x;
        r.y += by.y;
    };
    for (const DrawCommand& command : from.commands) {
        DrawCommand& copy = out.commands.emplace_back(command);
        std::visit(
            [&](auto& c) {
                // PopClip is left out because it has no rectangle to move.
                if constexpr (!std::is_same_v<std::decay_t<decltype(c)>, PopClip>) move(c.rect);
            },
            copy);
    }
}

const DrawList& InWindow(const Engine& engine, const ScreenPlacement& placement, int windowWidth,
                         int windowHeight, const DrawList& screenList, bool backdrop, DrawList& scratch) {
    // The result refers to either `screenList` or `scratch`, so both must outlive its use.
    if (placement.area == Rect{0, 0, float(windowWidth), float(windowHeight)}) return screenList;
    scratch.Clear();
    if (backdrop) AppendBackdrop(engine, placement, windowWidth, windowHeight, scratch);
    // Scenery that reaches past the screen's edges stays inside it.
    scratch.commands.push_back(PushClip{placement.area});
    AppendMoved(screenList, {placement.area.x, placement.area.y}, scratch);
    scratch.commands.push_back(PopClip{});
    return scratch;
}

} // namespace ww::view
