// The draw list of the shown tree. Commands are rewritten in place frame after frame, so that
// a steady screen reuses last frame's strings and run lists instead of allocating anew.

#include "view/button.hpp"
#include "view/engine_impl.hpp"
#include "view/image.hpp"
#include "view/text.hpp"

namespace ww::view {

namespace {

class Emitter {
public:
    explicit Emitter(DrawList& list) : commands_(list.commands) {}
    ~Emitter() { commands_.resize(count_); }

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

} // namespace

namespace detail {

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
            if (!Visible(item.rect)) continue;
            const bool pressed = item.button && item.button->pressed;
            if (const Image* image = item.image; image && image->color.a > 0) {
                emit.ClipFor(item);
                if (image->sprite.empty()) {
                    FillRect& fill = emit.Next<FillRect>();
                    fill.rect = item.rect;
                    fill.color = image->color;
                    fill.cornerRadius = image->cornerRadius * scale;
                    fill.shadow = image->shadow;
                    fill.pressed = pressed;
                } else {
                    DrawImage& draw = emit.Next<DrawImage>();
                    draw.rect = item.rect;
                    draw.sprite = image->sprite;
                    draw.color = image->color;
                    draw.pressed = pressed;
                }
            }
            if (const Text* text = item.text; text && !text->text.empty() && text->color.a > 0) {
                emit.ClipFor(item);
                detail::WriteDrawText(emit.Next<DrawText>(), *text, item.rect, scale);
            }
        }
        emit.CloseClip();
    }
    return impl_->drawList;
}

} // namespace ww::view
