// The advert listener on the advert overlay: showing the overlay asks the advert service for an
// advert, and the advert's end pays the promotion.
#pragma once

#include "view/behaviour.hpp"

#include <string>

namespace ww {

class AdManager;

// Everything AdManager holds, with its value before start-up; its Reset() assigns a fresh one.
struct AdManagerState {
    // False until start-up has hidden the overlay, so that no advert shows at scene load.
    bool IsReady = false;
    // The listener the advert service reports to; nullptr while none is registered.
    view::Handle<AdManager> Listener;
};

class AdManager : public view::BehaviourT<AdManager> {
public:
    using State = AdManagerState;
    static inline State state_;
    // The one placement the game shows its rewarded adverts in.
    static constexpr const char* kPlacement = "rewardedVideo";

    // The game's identifier at the advert service, a setting of the build.
    std::string gameID;

    void BindFields(view::FieldBinder& binder) override { binder.Bind("gameID", gameID); }
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

    static void Reset() { state_ = {}; }
};

} // namespace ww
