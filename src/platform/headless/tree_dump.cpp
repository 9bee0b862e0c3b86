/*
 * Prints an object tree as indented text, parents before their children. DumpTree writes one line
 * and calls itself for each child, while Describe labels the components and OneDecimal formats the
 * rectangle's numbers.
 */
#include "platform/headless/tree_dump.hpp"

#include "view/animator.hpp"
#include "view/aspect_keeper.hpp"
#include "view/audio_source.hpp"
#include "view/behaviour.hpp"
#include "view/button.hpp"
#include "view/image.hpp"
#include "view/layer.hpp"
#include "view/scroll_view.hpp"
#include "view/text.hpp"
#include "view/toggle.hpp"

#include <cstdio>

namespace ww::platform {

namespace {

// The first matching cast wins, so a type derived from another one tested here must come before
// its base. Anything unmatched is still listed, as "Component".
std::string Describe(const view::Component& c) {
    using namespace view;
    if (auto* t = dynamic_cast<const Text*>(&c)) return "Text \"" + t->text + "\"";
    if (auto* i = dynamic_cast<const Image*>(&c)) return i->sprite.empty() ? "Image" : "Image " + i->sprite;
    if (auto* b = dynamic_cast<const Button*>(&c)) return b->interactable ? "Button" : "Button(off)";
    if (auto* t = dynamic_cast<const Toggle*>(&c))
        return std::string("Toggle(") + (t->isOn() ? "on" : "off") + (t->interactable ? "" : ", off") + ")";
    if (auto* l = dynamic_cast<const Layer*>(&c)) return "Layer " + std::to_string(l->order);
    if (dynamic_cast<const AspectKeeper*>(&c)) return "AspectKeeper";
    if (auto* a = dynamic_cast<const AudioSource*>(&c))
        return "Audio " + a->clip + (a->mute ? "(muted)" : "");
    if (auto* a = dynamic_cast<const Animator*>(&c)) return "Animator " + a->CurrentState();
    if (dynamic_cast<const ScrollView*>(&c)) return "ScrollView";
    if (auto* b = dynamic_cast<const Behaviour*>(&c))
        return b->TypeName().empty() ? "Behaviour" : b->TypeName();
    return "Component";
}

std::string OneDecimal(float v) {
    char text[32];
    std::snprintf(text, sizeof text, "%.1f", double(v));
    // A tiny negative such as -0.04 rounds to "-0.0"; dropping the sign keeps equal positions
    // equal in the text.
    return std::string(text) == "-0.0" ? "0.0" : text;
}

} // namespace

// `depth` must not be negative, since it is converted to an unsigned count of spaces. A hidden
// object's children are listed too, and each line marks only that object's own flag.
void DumpTree(const view::Object& object, int depth, std::ostream& out, bool rects) {
    out << std::string(size_t(depth) * 2, ' ') << object.Name();
    if (!object.IsShownSelf()) out << " (hidden)";
    if (!object.Tag().empty()) out << " #" << object.Tag();
    for (const auto& c : object.Components())
        out << " [" << Describe(*c) << "]";
    if (rects) {
        const view::Rect r = object.WorldRect();
        out << " @ " << OneDecimal(r.x) << "," << OneDecimal(r.y) << " " << OneDecimal(r.width) << "x"
            << OneDecimal(r.height);
    }
    out << "\n";
    for (const auto& child : object.Children())
        DumpTree(*child, depth + 1, out, rects);
}

} // namespace ww::platform
