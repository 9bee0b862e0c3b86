// Whether the player is on the main screen, with no menu, notice or tutorial over it. Only the
// shell knows every screen, so it answers through the hook it sets when it registers.
#pragma once

#include <functional>

namespace ww {

class MainScreen {
public:
    // Set by the shell's registration.
    static inline std::function<bool()> isShown;

    // With no screen registered, nothing can cover the main screen.
    static bool IsShown() { return !isShown || isShown(); }
};

} // namespace ww
