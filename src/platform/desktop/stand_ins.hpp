#pragma once

// Honest on-screen stand-ins for the services a phone would have: a demonstration advert with a
// countdown, and a test purchase sheet. Both are drawn by the back end over the game and take
// every touch while they are up, and the keys (StandInRouting); their answers reach the game from
// the frame loop.

#include "view/draw_list.hpp"
#include "view/input.hpp"
#include "view/screen.hpp"
#include "view/services.hpp"

#include <functional>
#include <string>
#include <vector>

namespace ww::desktop {

struct OverlayButton {
    std::string label;
    view::Rect rect;
    view::Color color;
};

// A press that lifts inside the button it began in is a click.
class ButtonPresses {
public:
    // The index of the clicked button, or -1.
    int Touch(const view::Touch& touch, const std::vector<OverlayButton>& buttons);
    int pressed() const { return pressed_; }
    void Clear() { pressed_ = -1; }

private:
    int pressed_ = -1;
};

class AdvertStandIn : public view::Adverts {
public:
    static constexpr double kSeconds = 5; // the demonstration "advert" runs this long

    bool IsReady(const std::string&) const override { return !showing(); }
    void Show(const std::string& placement, std::function<void(view::AdResult)> done) override;
    // What the advert pays, in the player's words; without it the placement is named.
    std::function<std::string()> offer;

    bool showing() const { return static_cast<bool>(done_); }
    double remaining() const { return remaining_; }
    void Tick(double dt);
    bool Touch(const view::Touch& touch, const view::Screen& screen); // true: taken by the advert
    void Press(size_t button);                                        // of Buttons(), by index
    void Back();                                                      // the back key skips
    // "Skip" while counting down, "Close" once it has ended.
    std::vector<OverlayButton> Buttons(const view::Screen& screen) const;
    void Draw(view::DrawList& list, const view::Screen& screen) const;
    // What it is and pays, as a screen reader says it when it comes up.
    std::string Words() const;

private:
    void Answer(view::AdResult result);
    std::string Offer() const;

    std::string placement_;
    std::function<void(view::AdResult)> done_;
    std::vector<std::function<void()>> refused_; // asked while one is showing: failed next tick
    double remaining_ = 0;
    ButtonPresses presses_;
};

class PurchaseStandIn : public view::Purchases {
public:
    void Initialize(const std::vector<std::string>& productIds) override;
    // What a product gives, in the player's words; without it the identifier is shown.
    std::function<std::string(const std::string&)> describe;
    bool IsInitialized() const override { return initialized_; }
    void Buy(const std::string& productId, std::function<void(const std::string&)> delivered,
             std::function<void(const std::string&, view::PurchaseFailure)> failed) override;

    bool showing() const { return static_cast<bool>(delivered_); }
    void Tick();
    bool Touch(const view::Touch& touch, const view::Screen& screen);
    void Press(size_t button);                                            // of Buttons(), by index
    void Back();                                                          // the back key cancels
    std::vector<OverlayButton> Buttons(const view::Screen& screen) const; // "Confirm", "Cancel"
    void Draw(view::DrawList& list, const view::Screen& screen) const;
    // What it sells, as a screen reader says it when it comes up.
    std::string Words() const;

private:
    void Answer(bool confirmed);
    std::string Product() const;

    bool initialized_ = false;
    std::vector<std::string> products_;
    std::string product_;
    std::function<void(const std::string&)> delivered_;
    std::function<void(const std::string&, view::PurchaseFailure)> failed_;
    std::vector<std::function<void()>> refused_;
    ButtonPresses presses_;
};

} // namespace ww::desktop
