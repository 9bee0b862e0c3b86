// The entry of the game's logic: a behaviour on the main scene whose start is the game's start-up,
// whose frame step runs every frame, and which brings every loaded destination scene on screen.
#pragma once

#include "catalogue/data_aggregator.hpp"
#include "shell/ui_templates.hpp"
#include "view/behaviour.hpp"
#include "view/object.hpp"
#include "view/scene.hpp"

#include <string>
#include <vector>

namespace ww {

class MainController : public view::BehaviourT<MainController> {
public:
    // The catalogue file, relative to the content folder.
    std::string DataCollection = "catalogue.json";

    void BindFields(view::FieldBinder& binder) override { binder.Bind("DataCollection", DataCollection); }
    void Start() override { StartUp(); }
    void Update() override { FrameStep(); }
    void OnApplicationPause(bool isPaused) override { IsUnpaused = !isPaused; }
    void OnDestroy() override;

    void StartUp();
    void FrameStep();
    // Runs for every scene that loads after start-up; scenes that name no destination are left alone.
    static void InitializeNewDestination(const view::Scene& scene);
    static bool IsOnMainScreen();

    // Sound effects (every object tagged "Sound-Effect"), played by object name.
    static void PlaySFX(const std::string& pName);
    static void MuteSFX();

    // The music beat: two phases flipping at the current destination's tempo.
    void ResetScrapbookStickers();
    void ScrapbookSticker1();
    void ScrapbookSticker2();
    static double BeatSeconds() { return 60.0 / double(MusicBPM); }

    // Start-up layout from the safe area.
    static void SetupSafeSpaces();
    static void SetupCloseButtons();
    static void SetupButtonColumns();
    static void SetupWallet();
    // A new screen size: everything laid out again as a fresh start at that size lays it out.
    static void LayOutScreenAgain();

    static void Reset();

    static inline UITemplates StructureTemplates;
    static inline std::vector<view::Object*> SoundEffects;
    static inline view::Object* Loading = nullptr;
    static inline bool IsSaveDataLoaded = false;
    static inline bool IsWaiting = false;
    static inline bool IsUnpaused = false;
    static inline float MusicBPM = 60.0f;
    static inline bool IsFirstFrame = false;

    // The one MainController of the main scene, on which the beat's timed calls run.
    static inline MainController* Instance = nullptr;
    // The catalogue asset read at start-up; the published lists are copies of its lists.
    static inline ww::DataAggregator Catalogue;
};

} // namespace ww
