/*
 * Plays the advert and purchase services on screen: a request stores its callback, and that stored
 * callback is what marks the overlay as showing. A touch passes through ButtonPresses to Press and
 * ends in Answer, which empties the callbacks before calling back. A request that can't be shown
 * is queued and failed from Tick, so Tick has to keep being called. Draw and Touch both take their
 * rectangles from Buttons, so what is seen is what can be clicked.
 */
#include "platform/desktop/stand_ins.hpp"

#include <algorithm>
#include <cmath>

namespace ww::desktop {

namespace {

const view::Color kInk{0.22f, 0.15f, 0.11f, 1};
const view::Color kCream{1.0f, 0.96f, 0.9f, 1};
const view::Color kLeaf{0.30f, 0.62f, 0.36f, 1};
const view::Color kClay{0.62f, 0.50f, 0.42f, 1};
const view::Color kAmber{0.96f, 0.66f, 0.22f, 1};

constexpr const char* kAdvertTitle = "Demonstration advert";
constexpr const char* kPurchaseTitle = "Test purchase";

// The overlays' unit of length: a tenth of the width, or of 55% of the height if that is smaller,
// which keeps the layout from outgrowing a wide window. At 1080 x 1920 it is min(1080, 1056) / 10
// = 105.6.
float Unit(const view::Screen& s) {
    return std::min(float(s.width), float(s.height) * 0.55f) / 10;
}

void Panel(view::DrawList& list, view::Rect rect, view::Color color, float radius, bool shadow,
           bool pressed = false) {
    list.commands.push_back(view::FillRect{rect, color, radius, shadow, pressed});
}

void Label(view::DrawList& list, view::Rect rect, const std::string& text, float size, view::Color color,
           bool bold = false) {
    view::DrawText t;
    t.rect = rect;
    t.runs = {view::TextRun{text, false, std::nullopt}};
    t.fontSize = size;
    t.color = color;
    t.bold = bold;
    list.commands.push_back(std::move(t));
}

void DrawButtons(view::DrawList& list, const std::vector<OverlayButton>& buttons, int pressed, float unit) {
    for (size_t i = 0; i < buttons.size(); ++i) {
        const OverlayButton& b = buttons[i];
        Panel(list, b.rect, b.color, unit * 0.35f, true, int(i) == pressed);
        view::Rect label = b.rect;
        // y grows upwards here, so this lowers the held button's label by two pixels.
        if (int(i) == pressed) label.y -= 2;
        Label(list, label, b.label, unit * 0.5f, kCream, true);
    }
}

bool Contains(const view::Rect& r, view::Vector2 p) {
    return r.Contains(p);
}

} // namespace

// pressed_ carries the button from Began to Ended, so one instance must see both, and the button
// order must not change in between. Where rectangles overlap, the first in the list wins.
int ButtonPresses::Touch(const view::Touch& touch, const std::vector<OverlayButton>& buttons) {
    auto under = [&] {
        for (size_t i = 0; i < buttons.size(); ++i)
            if (Contains(buttons[i].rect, touch.position)) return int(i);
        return -1;
    };
    switch (touch.phase) {
    case view::TouchPhase::Began:
        pressed_ = under();
        return -1;
    case view::TouchPhase::Moved:
    case view::TouchPhase::Stationary:
        // Sliding off keeps pressed_, so the button still looks held and sliding back before
        // release still clicks.
        return -1;
    case view::TouchPhase::Ended: {
        const int clicked = (pressed_ >= 0 && under() == pressed_) ? pressed_ : -1;
        pressed_ = -1;
        return clicked;
    }
    case view::TouchPhase::Canceled:
        pressed_ = -1;
        return -1;
    }
    return -1;
}

// --- the advert ---

void AdvertStandIn::Show(const std::string& placement, std::function<void(view::AdResult)> done) {
    if (showing()) {
        // The callback is copied and called from the next Tick, so the caller gets no answer
        // before Show has returned; the running advert is left as it was.
        refused_.push_back([done] { done(view::AdResult::Failed); });
        return;
    }
    placement_ = placement;
    done_ = std::move(done);
    remaining_ = kSeconds;
    presses_.Clear();
}

void AdvertStandIn::Answer(view::AdResult result) {
    auto done = std::move(done_);
    // A moved-from std::function may still hold something, and showing() reads done_, so it is
    // emptied explicitly.
    done_ = nullptr;
    presses_.Clear();
    done(result); // last: it may ask for the next advert
}

void AdvertStandIn::Tick(double dt) {
    // Taken out of the member first: a callback may call Show again, which could append to
    // refused_ during the loop. Such a refusal waits for the following tick.
    auto refused = std::move(refused_);
    refused_.clear();
    for (auto& r : refused)
        r();
    // Reaching zero doesn't close the advert; it turns Skip into Close and waits for a press.
    if (showing()) remaining_ = std::max(0.0, remaining_ - dt);
}

std::vector<OverlayButton> AdvertStandIn::Buttons(const view::Screen& screen) const {
    // In the safe area's corner: clear of a notch.
    const float u = Unit(screen);
    const view::Rect& safe = screen.safeArea;
    const view::Rect corner{safe.xMax() - 3.4f * u, safe.yMax() - 1.6f * u, 3 * u, 1.1f * u};
    // Both labels share one rectangle and index 0, so a press begun on Skip and lifted after the
    // countdown ends still clicks, and Press then reports Finished.
    if (remaining_ > 0) return {{"Skip", corner, kClay}};
    return {{"Close", corner, kLeaf}};
}

bool AdvertStandIn::Touch(const view::Touch& touch, const view::Screen& screen) {
    if (!showing()) return false;
    if (presses_.Touch(touch, Buttons(screen)) == 0) Press(0);
    return true;
}

void AdvertStandIn::Press(size_t button) {
    if (showing() && button == 0) Answer(remaining_ > 0 ? view::AdResult::Skipped : view::AdResult::Finished);
}

void AdvertStandIn::Back() {
    Press(0); // its one button: skip, or close once it has ended
}

std::string AdvertStandIn::Offer() const {
    return offer ? offer() : "A stand-in for a rewarded video: " + placement_;
}

std::string AdvertStandIn::Words() const {
    return std::string(kAdvertTitle) + ": " + Offer();
}

void AdvertStandIn::Draw(view::DrawList& list, const view::Screen& screen) const {
    if (!showing()) return;
    const float u = Unit(screen), w = float(screen.width), h = float(screen.height);
    Panel(list, {0, 0, w, h}, {0.17f, 0.13f, 0.12f, 1}, 0, false);
    Label(list, {u, h * 0.66f, w - 2 * u, 1.4f * u}, kAdvertTitle, 0.8f * u, kCream, true);
    Label(list, {u, h * 0.60f, w - 2 * u, 0.9f * u}, Offer(), 0.45f * u, {0.85f, 0.78f, 0.7f, 1});
    list.commands.push_back(
        view::DrawImage{{w / 2 - 2 * u, h * 0.36f, 4 * u, 4 * u}, "emoji:🎬", {1, 1, 1, 1}, false});
    // Rounded up: 4.2 left shows 5 and 0.1 shows 1, so the countdown doesn't read 0 while the
    // reward is still pending.
    const int seconds = int(std::ceil(remaining_));
    Label(list, {u, h * 0.24f, w - 2 * u, 1.2f * u},
          remaining_ > 0 ? "Reward in " + std::to_string(seconds) + " s" : "Reward earned", 0.65f * u, kAmber,
          true);
    DrawButtons(list, Buttons(screen), presses_.pressed(), u);
}

// --- the purchase sheet ---

void PurchaseStandIn::Initialize(const std::vector<std::string>& productIds) {
    products_ = productIds;
    initialized_ = true;
}

void PurchaseStandIn::Buy(const std::string& productId, std::function<void(const std::string&)> delivered,
                          std::function<void(const std::string&, view::PurchaseFailure)> failed) {
    const bool known = std::find(products_.begin(), products_.end(), productId) != products_.end();
    if (showing() || !initialized_ || !known) {
        // A known product refused only because the sheet is up gets Unknown; an unlisted one, or
        // any before Initialize, gets ProductUnavailable.
        const auto why = known && initialized_ ? view::PurchaseFailure::Unknown
                                               : view::PurchaseFailure::ProductUnavailable;
        // The id is captured by value, since the caller's string may be gone when Tick runs this.
        refused_.push_back([failed, productId, why] { failed(productId, why); });
        return;
    }
    product_ = productId;
    delivered_ = std::move(delivered);
    failed_ = std::move(failed);
    presses_.Clear();
}

// Just one of the two callbacks runs, after both members are cleared, so showing() is already
// false inside it.
void PurchaseStandIn::Answer(bool confirmed) {
    auto delivered = std::move(delivered_);
    auto failed = std::move(failed_);
    delivered_ = nullptr;
    failed_ = nullptr;
    presses_.Clear();
    if (confirmed)
        delivered(product_);
    else
        failed(product_, view::PurchaseFailure::UserCancelled);
}

void PurchaseStandIn::Tick() {
    auto refused = std::move(refused_);
    refused_.clear();
    for (auto& r : refused)
        r();
}

std::vector<OverlayButton> PurchaseStandIn::Buttons(const view::Screen& screen) const {
    // Above a home bar, inside the safe area's sides.
    const float u = Unit(screen);
    const view::Rect& safe = screen.safeArea;
    // Leaves a margin of u at each side and a gap of u between: with a safe width of 1000 and u =
    // 100, bw is 350, Cancel spans 100 to 450 and Confirm 550 to 900.
    const float bw = (safe.width - 3 * u) / 2, y = safe.y + 1.2f * u;
    // Confirm is index 0 though it stands on the right; Press relies on this order.
    return {{"Confirm", {safe.x + safe.width / 2 + 0.5f * u, y, bw, 1.3f * u}, kLeaf},
            {"Cancel", {safe.x + u, y, bw, 1.3f * u}, kClay}};
}

bool PurchaseStandIn::Touch(const view::Touch& touch, const view::Screen& screen) {
    if (!showing()) return false;
    const int clicked = presses_.Touch(touch, Buttons(screen));
    if (clicked >= 0) Press(size_t(clicked));
    return true;
}

void PurchaseStandIn::Press(size_t button) {
    if (showing() && button < 2) Answer(button == 0);
}

void PurchaseStandIn::Back() {
    if (showing()) Answer(false);
}

std::string PurchaseStandIn::Product() const {
    return describe ? describe(product_) : product_;
}

std::string PurchaseStandIn::Words() const {
    return std::string(kPurchaseTitle) + ": " + Product();
}

void PurchaseStandIn::Draw(view::DrawList& list, const view::Screen& screen) const {
    if (!showing()) return;
    const float u = Unit(screen), w = float(screen.width), h = float(screen.height);
    Panel(list, {0, 0, w, h}, {0.1f, 0.07f, 0.05f, 0.45f}, 0, false);
    // The sheet rises from the screen's bottom edge, its words and buttons above a home bar.
    const float top = screen.safeArea.y + 6.5f * u;
    Panel(list, {0.3f * u, 0.4f * u, w - 0.6f * u, top}, kCream, 0.6f * u, true);
    Label(list, {u, top - 1.1f * u, w - 2 * u, 1.1f * u}, kPurchaseTitle, 0.75f * u, kInk, true);
    Label(list, {u, top - 2.4f * u, w - 2 * u, 1.1f * u}, Product(), 0.6f * u, kInk, true);
    // This line's lower edge is 3 u above the safe area's bottom and the buttons end at 1.2 + 1.3
    // = 2.5 u, which leaves half a unit between them.
    Label(list, {u, top - 3.5f * u, w - 2 * u, 0.9f * u}, "No money changes hands: this build has no store.",
          0.38f * u, {0.45f, 0.36f, 0.3f, 1});
    DrawButtons(list, Buttons(screen), presses_.pressed(), u);
}

} // namespace ww::desktop
