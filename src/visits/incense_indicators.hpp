// The two indicators near the wallet: each counts down the incense of its kind burning here, and
// hides itself in the frame that incense burns out.
#pragma once

#include "catalogue/ids.hpp"
#include "view/behaviour.hpp"

namespace ww {

namespace view {
class Text;
}

class IncenseIndicator {
public:
    explicit IncenseIndicator(IncenseType type) : type_(type) {}
    // Finds its countdown text by the indicator's own name.
    void FindText(const view::Object& indicator);
    void Tick(view::Object& indicator);

private:
    IncenseType type_;
    view::Text* text_ = nullptr;
};

class ExoticIncenseUpdater : public view::BehaviourT<ExoticIncenseUpdater> {
public:
    void Start() override { indicator_.FindText(*object()); }
    void Update() override { indicator_.Tick(*object()); }

private:
    IncenseIndicator indicator_{IncenseType::Exotic};
};

class SweetIncenseUpdater : public view::BehaviourT<SweetIncenseUpdater> {
public:
    void Start() override { indicator_.FindText(*object()); }
    void Update() override { indicator_.Tick(*object()); }

private:
    IncenseIndicator indicator_{IncenseType::Sweet};
};

} // namespace ww
