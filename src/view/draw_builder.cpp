// The draw list of the shown tree. Commands are rewritten in place frame after frame, so that
// a steady screen reuses last frame's strings and run lists instead of allocating anew.

#include "view/button.hpp"
#include "view/engine_impl.hpp"
#include "view/focus_ring.hpp"
#include "view/image.hpp"
#include "view/picture.hpp"
#include "view/text.hpp"

#include <unordered_map>

namespace ww::view {

namespace {

// Writes commands over last frame's from the front, with count_ marking how many are current. It
// also tracks the one open clip, so neighbouring items with the same clip share a single push and
// pop.
class Emitter {
public:
    explicit Emitter(DrawList& list) : commands_(list.commands) {}
    // Cuts off what is left of a longer previous frame.
    ~Emitter() { commands_.resize(count_); }

    // A reused slot still holds last frame's values, so the caller must set its fields anew. The
    // reference is good only until the following Next, which may grow the vector and move the
    // commands.
    template <class T> T& Next() {
        if (count_ < commands_.size()) {
            DrawCommand& slot = commands_[count_++];
            if (auto* same = std::get_if<T>(&slot)) return *same;
            return slot.emplace<T>();
        }
        ++count_;
        return std::get<T>(commands_.emplace_back(T{}));
    }

    // Opens, changes or closes the clip so that it is the item's before it draws.
    void ClipFor(const DrawItem& item) {
        // Clips do not nest: a different one is popped before the next is pushed. A second call
        // for the same item emits nothing.
        if (clipOpen_ && (!item.clipped || !(item.clip == clip_))) {
            Next<PopClip>();
            clipOpen_ = false;
        }
        if (item.clipped && !clipOpen_) {
            Next<PushClip>().rect = item.clip;
            clip_ = item.clip;
            clipOpen_ = true;
        }
    }
    void CloseClip() {
        if (clipOpen_) Next<PopClip>();
        clipOpen_ = false;
    }

private:
    std::vector<DrawCommand>& commands_;
    size_t count_ = 0;
    bool clipOpen_ = false;
    Rect clip_;
};

bool Visible(const Rect& r) {
    return r.width > 0 && r.height > 0;
}

Color Faded(Color c, float alpha) {
    c.a *= alpha;
    return c;
}

// A button that cannot be pressed: its colours drained towards grey, and a little faded.
Color Disabled(Color c) {
    // The weights add up to 1, so a grey stays as it is. Opaque pure red has grey 0.3 and becomes
    // 0.51, 0.21, 0.21 with alpha 0.75.
    const float grey = 0.3f * c.r + 0.59f * c.g + 0.11f * c.b;
    constexpr float kDrain = 0.7f;
    return {c.r + (grey - c.r) * kDrain, c.g + (grey - c.g) * kDrain, c.b + (grey - c.b) * kDrain,
            c.a * 0.75f};
}

Color Tinted(Color c, const Color& tint) {
    return {c.r * tint.r, c.g * tint.g, c.b * tint.b, c.a * tint.a};
}

// Composed pictures are parsed once per sprite text.
const std::vector<PictureLayer>& LayersOf(const std::string& sprite) {
    // Shared by all calls and never emptied. References to map values survive a rehash, so the
    // returned list stays valid when other sprites are added.
    static std::unordered_map<std::string, std::vector<PictureLayer>> parsed;
    auto found = parsed.find(sprite);
    if (found == parsed.end()) found = parsed.emplace(sprite, ParsePicture(sprite)).first;
    return found->second;
}

// Swaps the left and right gaps: a box from 10 to 30 within 0 to 100 moves to 70 to 90.
Rect Mirrored(const Rect& r, const Rect& within) {
    return {within.x + (within.xMax() - r.xMax()), r.y, r.width, r.height};
}

} // namespace

namespace detail {

// Sets the text's own colour, without fading; BuildDrawList replaces it afterwards.
void WriteDrawText(DrawText& draw, const Text& text, const Rect& rect, float scale) {
    draw.rect = rect;
    draw.runs = text.Runs();
    draw.fontSize = text.fontSize * scale;
    draw.color = text.color;
    draw.bold = text.bold;
    draw.wrap = text.wrap;
    draw.shrinkToFit = text.shrinkToFit;
    draw.hAlign = text.hAlign;
    draw.vAlign = text.vAlign;
}

} // namespace detail

const DrawList& Engine::BuildDrawList() {
    detail::RunLayoutPass(*this);
    detail::CollectDrawItems(*this, impl_->items, impl_->drawScratch);
    const float scale = detail::FontScale(screen_);
    {
        Emitter emit(impl_->drawList);
        for (const DrawItem& item : impl_->items) {
            if (!Visible(item.drawn)) continue;
            const bool pressed = item.pressed;
            if (const Image* image = item.image; image && image->color.a * item.alpha > 0) {
                emit.ClipFor(item);
                const Color color = item.disabled ? Disabled(Faded(image->color, item.alpha))
                                                  : Faded(image->color, item.alpha);
                if (image->sprite.empty()) {
                    FillRect& fill = emit.Next<FillRect>();
                    fill.rect = item.drawn;
                    fill.color = color;
                    fill.cornerRadius = image->cornerRadius * scale;
                    fill.shadow = image->shadow;
                    fill.pressed = pressed;
                } else if (IsComposedPicture(image->sprite)) {
                    for (const PictureLayer& layer : LayersOf(image->sprite)) {
                        DrawImage& draw = emit.Next<DrawImage>();
                        draw.rect = LayerRect(item.drawn, layer.box);
                        if (item.flip) draw.rect = Mirrored(draw.rect, item.drawn);
                        draw.sprite = layer.sprite;
                        draw.color = Tinted(color, layer.tint);
                        draw.pressed = pressed;
                        draw.flip = layer.flip != item.flip;
                    }
                } else {
                    DrawImage& draw = emit.Next<DrawImage>();
                    draw.rect = item.drawn;
                    draw.sprite = image->sprite;
                    draw.color = color;
                    draw.pressed = pressed;
                    draw.flip = item.flip;
                }
            }
            if (const Text* text = item.text; text && !text->text.empty() && text->color.a * item.alpha > 0) {
                emit.ClipFor(item);
                DrawText& draw = emit.Next<DrawText>();
                // A text grows and shrinks with the object that carries it.
                detail::WriteDrawText(draw, *text, item.drawn,
                                      scale *
                                          (item.rect.height > 0 ? item.drawn.height / item.rect.height : 1));
                draw.color =
                    item.disabled ? Disabled(Faded(text->color, item.alpha)) : Faded(text->color, item.alpha);
            }
        }
        emit.CloseClip();
    }
    // Where it stands: a wheel may have turned it out of its viewport since.
    // Around the touch area: a small button shows the square a finger may press.
    if (impl_->focusShown && !impl_->focusCovered)
        if (const DrawItem* item = detail::ReachableItem(impl_->items, impl_->focus.Get(), screen_, false))
            DrawFocusRing(impl_->drawList, TouchArea(item->drawn, screen_), screen_);
    return impl_->drawList;
}

} // namespace ww::view
