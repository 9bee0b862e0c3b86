// What start-up brings up that the screens read: the loading screen, whether the saved game has
// been loaded, the tutorial's wait for its first visit, and the collections' tile templates.
#pragma once

#include "ui/ui_templates.hpp"
#include "view/object.hpp"

namespace ww {

// Everything StartUp holds, with its value before start-up; its Reset() assigns a fresh one.
struct StartUpState {
    // The catalogue's structure templates (the collections page's tiles).
    UITemplates StructureTemplates;
    view::Handle<view::Object> Loading;
    bool IsSaveDataLoaded = false;
    // Raised by the tutorial when it waits for its first visit, lowered by its hour-later display.
    bool IsWaiting = false;
};

class StartUp {
public:
    using State = StartUpState;
    static inline State state_;

    // The loading screen is on screen (a destination is loading or its hold has not ended).
    static bool IsLoadingUp() { return state_.Loading != nullptr && state_.Loading->IsShownInHierarchy(); }
    static void Reset() { state_ = {}; }
};

} // namespace ww
