/*
 * Shows the loading object, then swaps one destination's scene for another's, using the
 * identifiers' text as scene names.
 */
#include "settings/settings_journey.hpp"

#include "shell/scene_lookup.hpp"
#include "view/engine.hpp"

namespace ww {

void TravelAfterReset(DestinationID to, DestinationID from) {
    view::Engine& engine = view::Current();
    if (view::Object* loading = FirstNamed("Loading")) loading->Show();
    const std::string fromName = ToString(from);
    // A scene the engine does not find is skipped, and the new one still loads.
    if (engine.FindScene(fromName)) engine.UnloadScene(fromName);
    engine.LoadSceneAdditive(ToString(to));
}

void TravelButtonsAfterReset() {}

} // namespace ww
