/*
 * Ties the scenery and swipe behaviour types to the text names they are registered under, in one
 * call on the caller's registry.
 */
#include "scenery/scenery_registration.hpp"

#include "scenery/ambient_motion.hpp"
#include "scenery/animal_disabler.hpp"
#include "scenery/antarctica_snow.hpp"
#include "scenery/background_leveler.hpp"
#include "scenery/clouds.hpp"
#include "scenery/fiji_waves.hpp"
#include "scenery/swipe_catcher.hpp"

namespace ww {

void RegisterScenery(view::Registry& registry) {
    // The name is a separate string, so renaming a class leaves it as it was.
    registry.RegisterBehaviour<AntarcticaSnow>("AntarcticaSnow");
    registry.RegisterBehaviour<Clouds>("Clouds");
    registry.RegisterBehaviour<FijiWaves>("FijiWaves");
    registry.RegisterBehaviour<BackgroundLeveler>("BackgroundLeveler");
    registry.RegisterBehaviour<AnimalDisabler>("AnimalDisabler");
    registry.RegisterBehaviour<AmbientMotion>("AmbientMotion");
    registry.RegisterBehaviour<SwipeCatcher>("SwipeCatcher");
}

} // namespace ww
