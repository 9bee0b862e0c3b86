// The loading screen's destination-name label. Class-level, so that start-up and travelling can
// name the destination about to appear.
#pragma once

#include "view/behaviour.hpp"
#include "view/text.hpp"

#include <optional>
#include <string>

namespace ww {

class LoadingLocation : public view::BehaviourT<LoadingLocation> {
public:
    void Start() override;
    void OnScreenChanged() override { Start(); } // laid out again from the new size

    // Sets the label's text. A name given before the label has started is kept and shown when it does.
    static void UpdateLoadingLocation(const std::string& pLocationName);
    static void Reset();

    static inline view::Object* rt = nullptr;
    static inline view::Text* text = nullptr;

private:
    static inline std::optional<std::string> pendingName_;
};

} // namespace ww
