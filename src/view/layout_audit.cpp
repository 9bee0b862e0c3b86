#include "view/layout_audit.hpp"

#include "view/button.hpp"
#include "view/engine_impl.hpp"
#include "view/image.hpp"
#include "view/layer.hpp"
#include "view/scroll_view.hpp"
#include "view/text.hpp"
#include "view/toggle.hpp"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <unordered_map>

namespace ww::view {

namespace {

// Half a pixel either way is rounding, not a fault.
constexpr float kSlack = 1.0f;
// A cover at least this share of the screen is a menu or veil in front on purpose.
constexpr float kModalShare = 0.9f;

std::string Size(const Rect& r) {
    char text[48];
    std::snprintf(text, sizeof text, "%.0fx%.0f", double(r.width), double(r.height));
    return text;
}

std::string Pixels(float v) {
    char text[32];
    std::snprintf(text, sizeof text, "%.0f", double(std::ceil(v)));
    return text;
}

std::string Excerpt(const std::string& text) {
    std::string one;
    for (char c : text)
        one += c == '\n' ? ' ' : c;
    return one.size() > 40 ? one.substr(0, 37) + "..." : one;
}

bool Draws(const DrawItem& item) {
    const bool picture = item.image && item.image->color.a > 0;
    const bool words = item.text && !item.text->text.empty() && item.text->color.a > 0;
    return picture || words;
}

bool Positive(const Rect& r) {
    return r.width > 0 && r.height > 0;
}

// How far `inner` reaches past `outer`, the largest of its four sides; 0 when inside.
float Overhang(const Rect& inner, const Rect& outer) {
    return std::max({outer.x - inner.x, inner.xMax() - outer.xMax(), outer.y - inner.y,
                     inner.yMax() - outer.yMax(), 0.0f});
}

bool Overlap(const Rect& a, const Rect& b) {
    const float w = std::min(a.xMax(), b.xMax()) - std::max(a.x, b.x);
    const float h = std::min(a.yMax(), b.yMax()) - std::max(a.y, b.y);
    return w > 2 * kSlack && h > 2 * kSlack;
}

bool IsAncestor(const Object* maybe, const Object* of) {
    for (const Object* o = of ? of->Parent() : nullptr; o; o = o->Parent())
        if (o == maybe) return true;
    return false;
}

bool Clickable(const DrawItem& item) {
    return (item.button && item.button->interactable) || (item.toggle && item.toggle->interactable);
}

class Audit {
public:
    Audit(Engine& engine, FontMetrics* metrics) : engine_(engine), metrics_(metrics) {
        screen_ = detail::ScreenRect(engine.screen());
        scale_ = detail::FontScale(engine.screen());
    }

    std::vector<LayoutFinding> Run(const std::vector<DrawItem>& items) {
        for (const DrawItem& item : items)
            rects_[item.object] = &item;
        for (const DrawItem& item : items) {
            // A box collapsed to a point is not placed yet (a snowflake waiting to fall).
            const bool unplaced = item.rect.width == 0 && item.rect.height == 0;
            if (Draws(item) && !Positive(item.rect) && !unplaced)
                Report(item, "a box of no size (" + Size(item.rect) + ") holds something to draw");
            if (!Draws(item) || !Positive(item.rect)) continue;
            CheckText(item);
            CheckPlace(item);
        }
        CheckButtons(items);
        CheckHiddenText(items);
        CheckVeils(items);
        return std::move(findings_);
    }

private:
    void Report(const DrawItem& item, std::string problem) {
        LayoutFinding f{item.object->Path(), std::move(problem)};
        if (std::find(findings_.begin(), findings_.end(), f) == findings_.end())
            findings_.push_back(std::move(f));
    }

    void CheckText(const DrawItem& item) {
        if (!metrics_ || !item.text || item.text->text.empty()) return;
        DrawText draw;
        detail::WriteDrawText(draw, *item.text, item.rect, scale_);
        const TextBlock block = LayOutText(draw, item.rect.width, item.rect.height, *metrics_);
        if (!block.fits)
            Report(item, "text \"" + Excerpt(item.text->text) + "\" does not fit its box (" +
                             Size(item.rect) + ") even at " + std::to_string(block.size) + " px");
    }

    // The nearest ancestor that draws a panel (a filled rectangle or a shape) smaller than the
    // screen: what holds the item on screen.
    const DrawItem* PanelOf(const DrawItem& item) const {
        for (const Object* o = item.object->Parent(); o; o = o->Parent()) {
            auto found = rects_.find(o);
            if (found == rects_.end()) continue;
            const DrawItem& p = *found->second;
            const bool panel = p.image && p.image->color.a > 0 &&
                               (p.image->sprite.empty() || p.image->sprite.rfind("shape:", 0) == 0);
            if (!panel || !Positive(p.rect)) continue;
            if (p.rect.width >= screen_.width - kSlack && p.rect.height >= screen_.height - kSlack)
                return nullptr;
            return &p;
        }
        return nullptr;
    }

    // The scroll view an item is drawn through, and the area it can bring into view.
    bool ScrollArea(const DrawItem& item, const DrawItem*& view, Rect& area) const {
        for (const Object* o = item.object->Parent(); o; o = o->Parent()) {
            auto found = rects_.find(o);
            if (found == rects_.end() || !found->second->scroll) continue;
            view = found->second;
            // What is not part of the scrolled content (a caption of the viewport) stays put.
            const Object* content = o->Child(view->scroll->content);
            const bool scrolled = content && (content == item.object || IsAncestor(content, item.object));
            area = scrolled ? view->scroll->Reach() : view->rect;
            return true;
        }
        return false;
    }

    void CheckPlace(const DrawItem& item) {
        if (item.clipped) {
            const DrawItem* view = nullptr;
            Rect area;
            if (ScrollArea(item, view, area) && Overhang(item.rect, area) > kSlack)
                Report(item, "lies " + Pixels(Overhang(item.rect, area)) + " px outside what \"" +
                                 view->object->Name() + "\" can scroll into view");
            return;
        }
        if (const DrawItem* panel = PanelOf(item); panel && Overhang(item.rect, panel->rect) > kSlack)
            Report(item, "reaches " + Pixels(Overhang(item.rect, panel->rect)) + " px outside its panel \"" +
                             panel->object->Path() + "\"");
    }

    // A button is covered when something of its own layer lies over its centre; what a higher
    // layer puts in front (a menu, a notice) covers it on purpose. Screen-wide buttons are the
    // backdrops that close menus: they lie under everything of their menu by design.
    void CheckButtons(const std::vector<DrawItem>& items) {
        std::vector<const DrawItem*> reachable;
        for (size_t i = 0; i < items.size(); ++i) {
            const DrawItem& item = items[i];
            // A button in a scroll view is judged by what the view can scroll to (CheckPlace).
            if (!Clickable(item) || !Positive(item.rect) || Backdrop(item.rect) || item.clipped) continue;
            if (Overhang(item.rect, screen_) > kSlack) {
                Report(item, "button reaches " + Pixels(Overhang(item.rect, screen_)) + " px off the screen");
                continue;
            }
            const Vector2 centre{item.rect.x + item.rect.width / 2, item.rect.y + item.rect.height / 2};
            if (const DrawItem* cover = Cover(items, i, centre)) {
                if (!CoversOnPurpose(cover->object))
                    Report(item, "button is covered at its centre by \"" + cover->object->Path() +
                                     "\", of a higher layer that is not a screen in front");
                continue;
            }
            if (const DrawItem* lid = Lid(items, item, centre)) {
                Report(item, "button is covered at its centre by \"" + lid->object->Path() + "\"");
                continue;
            }
            Object* hit = engine_.HitTest(centre);
            if (Engine::ClickTargetOf(hit) == item.object) {
                reachable.push_back(&item);
                CheckTouchSize(item, centre);
                continue;
            }
            if (!hit) continue;
            auto cover = rects_.find(hit);
            if (cover == rects_.end() || cover->second->order != item.order || Backdrop(cover->second->rect))
                continue;
            Report(item, "button is covered at its centre by \"" + hit->Path() + "\"");
        }
        for (size_t i = 0; i < reachable.size(); ++i)
            for (size_t j = i + 1; j < reachable.size(); ++j) {
                const DrawItem& a = *reachable[i];
                const DrawItem& b = *reachable[j];
                if (a.order != b.order || a.clipped != b.clipped) continue;
                if (IsAncestor(a.object, b.object) || IsAncestor(b.object, a.object)) continue;
                if (Overlap(a.rect, b.rect)) Report(b, "button overlaps \"" + a.object->Path() + "\"");
            }
    }

    // A see-through veil across the screen's top or bottom, a button that closes what it dims,
    // meets the panel it dims: no strip of what lies under stays undimmed (and tappable) between.
    void CheckVeils(const std::vector<DrawItem>& items) {
        for (size_t i = 0; i < items.size(); ++i) {
            const DrawItem& veil = items[i];
            const bool seeThrough = veil.image && veil.image->color.a > 0 && veil.image->color.a < 0.9f;
            if (!seeThrough || !Clickable(veil) || !Positive(veil.rect) || Backdrop(veil.rect)) continue;
            if (veil.rect.width < screen_.width - kSlack || !veil.object->Parent()) continue;
            const bool top = veil.rect.yMax() >= screen_.yMax() - kSlack;
            const bool bottom = veil.rect.y <= screen_.y + kSlack;
            if (top == bottom) continue;
            // The nearest edge of the panels drawn after it under the same root.
            const DrawItem* nearest = nullptr;
            float gap = 0;
            for (size_t j = i + 1; j < items.size(); ++j) {
                const DrawItem& p = items[j];
                if (!p.image || p.image->color.a < 0.9f || !Positive(p.rect)) continue;
                if (!IsAncestor(veil.object->Parent(), p.object)) continue;
                const float g = top ? veil.rect.y - p.rect.yMax() : p.rect.y - veil.rect.yMax();
                if (!nearest || g < gap) {
                    nearest = &p;
                    gap = g;
                }
            }
            if (nearest && gap > kSlack)
                Report(veil,
                       "veil leaves a " + Pixels(gap) + " px gap to \"" + nearest->object->Path() + "\"");
        }
    }

    // A finger a little off a button's centre still presses it: touches half the least touch
    // target to each side of its centre (and above and below) reach it, by its picture or by its
    // touch area.
    void CheckTouchSize(const DrawItem& item, Vector2 centre) {
        const float half = LeastTouchPixels(engine_.screen()) / 2 - kSlack; // rounding is no fault
        const struct {
            const char* side;
            Vector2 at;
        } probes[] = {{"left of", {centre.x - half, centre.y}},
                      {"right of", {centre.x + half, centre.y}},
                      {"below", {centre.x, centre.y - half}},
                      {"above", {centre.x, centre.y + half}}};
        for (const auto& probe : probes) {
            Object* under = engine_.HitTest(probe.at);
            if (Engine::ClickTargetOf(under) == item.object) continue;
            Object* hit = Engine::ClickTargetOf(under) ? Engine::ClickTargetOf(under) : under;
            Report(item, "button takes touches over less than " + Pixels(kLeastTouchPoints) +
                             " pt: a touch " + Pixels(kLeastTouchPoints / 2) + " pt " + probe.side +
                             " its centre reaches " +
                             (hit ? "\"" + hit->Path() + "\"" : std::string("nothing")));
            return;
        }
    }

    // Words whose middle lies under a picture of their own layer drawn after them (not their own
    // card).
    // Words a higher layer covers (a tab behind the one in front, a page under a menu) are
    // hidden on purpose.
    void CheckHiddenText(const std::vector<DrawItem>& items) {
        for (size_t i = 0; i < items.size(); ++i) {
            const DrawItem& t = items[i];
            if (!t.text || t.text->text.empty() || !Positive(t.rect)) continue;
            const Vector2 centre{t.rect.x + t.rect.width / 2, t.rect.y + t.rect.height / 2};
            // Words scrolled out of their view are judged by where they can be scrolled to.
            if (t.clipped && !t.clip.Contains(centre)) continue;
            if (Behind(items, i, centre)) continue;
            if (const DrawItem* lid = Lid(items, t, centre)) {
                Report(t, "text is hidden behind \"" + lid->object->Path() + "\"");
                continue;
            }
            CheckCoveredWords(items, t);
        }
    }

    // Words of a text whose middle is clear that a later picture of the same layer still covers
    // (a price over the end of a blurb, the next note over a reward line): each word's middle,
    // as the text is laid out with the real font.
    void CheckCoveredWords(const std::vector<DrawItem>& items, const DrawItem& t) {
        if (!metrics_) return;
        DrawText draw;
        detail::WriteDrawText(draw, *t.text, t.rect, scale_);
        const TextBlock block = LayOutText(draw, t.rect.width, t.rect.height, *metrics_);
        for (const PlacedWord& word : block.words) {
            const float width = metrics_->Width(word.text, word.bold, block.size);
            const Vector2 middle{t.rect.x + word.x + width / 2,
                                 t.rect.yMax() - word.y - block.lineHeight / 2};
            if (t.clipped && !t.clip.Contains(middle)) continue;
            if (const DrawItem* lid = Lid(items, t, middle)) {
                Report(t, "word \"" + Excerpt(word.text) + "\" is hidden behind \"" + lid->object->Path() +
                              "\"");
                return;
            }
        }
    }

    // Whether a picture of a higher layer hides the point of item i: a screen in front of it.
    bool Behind(const std::vector<DrawItem>& items, size_t i, Vector2 point) const {
        return Cover(items, i, point) != nullptr;
    }
    const DrawItem* Cover(const std::vector<DrawItem>& items, size_t i, Vector2 point) const {
        for (size_t j = i + 1; j < items.size(); ++j) {
            const DrawItem& d = items[j];
            if (d.order > items[i].order && d.image && d.image->color.a >= 0.9f && d.rect.Contains(point) &&
                (!d.clipped || d.clip.Contains(point)))
                return &d;
        }
        return nullptr;
    }

    // Whether the layer an object is drawn in is declared a screen in front.
    static bool CoversOnPurpose(const Object* object) {
        for (const Object* o = object; o; o = o->Parent())
            if (const auto* layer = o->Get<Layer>()) return layer->covers;
        return false;
    }

    // The first picture of the item's own layer drawn after it that hides the point: not its own
    // card or one of its parts, not a screen-wide veil.
    const DrawItem* Lid(const std::vector<DrawItem>& items, const DrawItem& item, Vector2 point) const {
        bool after = false;
        for (const DrawItem& d : items) {
            if (&d == &item) {
                after = true;
                continue;
            }
            if (!after || d.order != item.order || !d.image || d.image->color.a < 0.9f || !Positive(d.rect))
                continue;
            if (IsAncestor(d.object, item.object) || IsAncestor(item.object, d.object) || Backdrop(d.rect))
                continue;
            if (d.clipped != item.clipped || !d.rect.Contains(point)) continue;
            return &d;
        }
        return nullptr;
    }

    bool Backdrop(const Rect& r) const {
        return r.width * r.height >= kModalShare * screen_.width * screen_.height;
    }

    Engine& engine_;
    FontMetrics* metrics_;
    Rect screen_;
    float scale_ = 1;
    std::unordered_map<const Object*, const DrawItem*> rects_;
    std::vector<LayoutFinding> findings_;
};

} // namespace

std::vector<LayoutFinding> AuditDrawList(const DrawList& list, float width, float height,
                                         FontMetrics* metrics) {
    std::vector<LayoutFinding> findings;
    const Rect screen{0, 0, width, height};
    for (size_t i = 0; i < list.commands.size(); ++i) {
        const std::string where = "command " + std::to_string(i + 1);
        if (const auto* text = std::get_if<DrawText>(&list.commands[i])) {
            std::string words;
            for (const TextRun& run : text->runs)
                words += run.text;
            if (!Positive(text->rect)) {
                findings.push_back({where, "a box of no size (" + Size(text->rect) + ") holds text"});
                continue;
            }
            if (metrics && !LayOutText(*text, text->rect.width, text->rect.height, *metrics).fits)
                findings.push_back({where, "text \"" + Excerpt(words) + "\" does not fit its box (" +
                                               Size(text->rect) + ")"});
            if (Overhang(text->rect, screen) > kSlack)
                findings.push_back({where, "text \"" + Excerpt(words) + "\" reaches off the screen"});
        } else if (const auto* fill = std::get_if<FillRect>(&list.commands[i])) {
            if (Overhang(fill->rect, screen) > kSlack)
                findings.push_back({where, "a panel reaches " + Pixels(Overhang(fill->rect, screen)) +
                                               " px off the screen"});
        }
    }
    return findings;
}

MeasuredRects MeasureRects(Engine& engine) {
    engine.BuildDrawList();
    std::vector<DrawItem> items;
    detail::DrawScratch scratch;
    detail::CollectDrawItems(engine, items, scratch);
    MeasuredRects rects;
    std::map<std::string, int> seen;
    for (const DrawItem& item : items) {
        const bool words = item.text && !item.text->text.empty();
        if (!(words || item.button || item.toggle) || !Positive(item.rect)) continue;
        std::string path = item.object->Path();
        if (const int n = ++seen[path]; n > 1) path += "#" + std::to_string(n);
        rects[path] = item.rect;
    }
    return rects;
}

std::vector<LayoutFinding> CompareProportions(const MeasuredRects& reference, const MeasuredRects& now,
                                              float growth) {
    constexpr float kLeastJudged = 24, kShareOfGrowth = 0.25f;
    std::vector<LayoutFinding> findings;
    if (growth < 1.25f) return findings;
    for (const auto& [path, then] : reference) {
        auto found = now.find(path);
        if (found == now.end() || then.height < kLeastJudged) continue;
        const float ratio = found->second.height / then.height;
        if (ratio >= 1 + (growth - 1) * kShareOfGrowth) continue;
        char numbers[96];
        std::snprintf(numbers, sizeof numbers,
                      "%.0f px high on the reference phone and %.0f px here, on a screen %.2f",
                      double(then.height), double(found->second.height), double(growth));
        findings.push_back({path, std::string("keeps its reference height: ") + numbers + " times as large"});
    }
    return findings;
}

std::vector<LayoutFinding> AuditLayout(Engine& engine, FontMetrics* metrics) {
    engine.BuildDrawList();
    std::vector<DrawItem> items;
    detail::DrawScratch scratch;
    detail::CollectDrawItems(engine, items, scratch);
    return Audit(engine, metrics).Run(items);
}

} // namespace ww::view
