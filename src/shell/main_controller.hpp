// The entry of the game's logic: a behaviour on the main scene whose start is the game's start-up,
// whose frame step runs every frame, and which brings every loaded destination scene on screen.
#pragma once

#include "catalogue/data_aggregator.hpp"
#include "view/behaviour.hpp"
#include "view/object.hpp"
#include "view/scene.hpp"
#include "view/view_contract.hpp"

#include <string>
#include <vector>

namespace ww {

class MainController;

// Everything MainController holds, with its value before start-up; its Reset() assigns a fresh one.
// What start-up brings up for the screens is StartUp's (startup/start_up.hpp), the sounds and the
// music beat are SoundEffects' and MusicBeat's (sound/).
struct MainControllerState {
    bool WasLoadingUp = false;
    bool IsUnpaused = false;
    // The one MainController of the main scene, on which the beat's timed calls run.
    view::Handle<MainController> Instance;
    // The catalogue asset read at start-up; the published lists are copies of its lists.
    ww::DataAggregator Catalogue;
};

class MainController : public view::BehaviourT<MainController> {
public:
    using State = MainControllerState;
    static inline State state_;
    // The catalogue file, relative to the content folder.
    std::string DataCollection = "catalogue.json";

    void BindFields(view::FieldBinder& binder) override { binder.Bind("DataCollection", DataCollection); }
    void Start() override { StartUp(); }
    void Update() override { FrameStep(); }
    void OnApplicationPause(bool isPaused) override { state_.IsUnpaused = !isPaused; }
    void OnDestroy() override;

    void StartUp();
    void FrameStep();
    // Runs for every scene that loads after start-up; scenes that name no destination are left alone.
    // One named step of the shell's orders; the name is what the call log records.
    struct Step {
        const char* name;
        void (*run)(MainController&);
        const char* screen = ""; // a back-key row: the screen whose levels it closes
    };
    // Start-up's steps, in order.
    static const std::vector<Step>& StartUpOrder();
    // One press of the back key: every row of BackKeyOrder, each closing one level.
    void BackKey();
    // What the back key closes, front to back.
    static const std::vector<Step>& BackKeyOrder();

    static void InitializeNewDestination(const view::Scene& scene);
    static bool IsOnMainScreen();
    // The loading screen has lifted: the arrivals made under it are heard, and the job bubbles
    // held behind it come up.
    static void ShowArrivals();

    // Start-up layout from the safe area.
    static void SetupSafeSpaces();
    static void SetupCloseButtons();
    static void SetupButtonColumns();
    static void SetupWallet();
    // A new screen size: everything laid out again as a fresh start at that size lays it out.
    static void LayOutScreenAgain();

    static void Reset();
    // The loading screen and the advert overlay start-up arms.
    static view::ViewContract Contract();
};

} // namespace ww
