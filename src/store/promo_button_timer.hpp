// The countdown on a promotion button's label: the time its cool-down has left, and "Watch Ad"
// with the button pressable again once it has run out.
#pragma once

#include "view/behaviour.hpp"

#include <string>

namespace ww {

namespace view {
class Text;
}

class PromoButtonTimer : public view::BehaviourT<PromoButtonTimer> {
public:
    // The promotion it counts down, by name ("InstantAnimal", ...).
    std::string promoType;
    // Path below its object of the label; "" for the object's own Text.
    std::string text;

    void BindFields(view::FieldBinder& binder) override {
        binder.Bind("promoType", promoType);
        binder.Bind("text", text);
    }
    void Start() override;
    void Update() override;

    view::Text* Label() const;

private:
    bool counting_ = false; // the label shows a countdown
};

} // namespace ww
