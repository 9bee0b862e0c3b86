/*
 * Runs a button's click: authored actions first, then run-time handlers, both from copies taken at
 * the start. An action whose operation or target is not found is logged and skipped, and the rest
 * still run.
 */
#include "view/button.hpp"

#include "view/engine.hpp"
#include "view/object.hpp"

namespace ww::view {

void Button::Click() {
    // Copies first: a handler may remove this button's object, or change its handlers.
    const std::vector<Action> actions = authored;
    const std::vector<std::function<void()>> handlers = runtime_;
    // Taken now for the log lines, since the object may be gone by the time an action fails.
    const std::string where = object() ? object()->Path() : std::string("(no object)");
    Engine& engine = Current();
    for (const Action& action : actions) {
        if (action.kind == Action::Kind::Call) {
            if (engine.registry().HasOperation(action.operation))
                engine.registry().Call(action.operation, action.argument);
            else
                engine.LogLine("Button \"" + where + "\": no operation \"" + action.operation + "\"");
            continue;
        }
        // Looked up at each action, so it sees what earlier actions of the same click changed.
        Object* target = engine.FindIncludingHidden(action.target);
        if (!target) {
            engine.LogLine("Button \"" + where + "\": no object \"" + action.target + "\"");
            continue;
        }
        if (action.kind == Action::Kind::Show)
            target->Show();
        else if (action.kind == Action::Kind::Hide)
            target->Hide();
        else
            target->SetShown(!target->IsShownSelf());
    }
    for (const auto& handler : handlers)
        handler();
}

} // namespace ww::view
