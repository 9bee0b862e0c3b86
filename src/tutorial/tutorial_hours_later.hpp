// The tutorial's hour of waiting: "hour-later" for three seconds, with the visit it pretends to
// wait for checked 1.2 seconds in; then the tutorial moves on.
#pragma once

#include "view/behaviour.hpp"

#include <string>

namespace ww {

class TutorialHoursLater : public view::BehaviourT<TutorialHoursLater> {
public:
    static constexpr double kVisitDelay = 1.2;
    static constexpr double kShownFor = 3.0;

    std::string hourLater = "hour-later"; // the display's object, by name

    void BindFields(view::FieldBinder& binder) override { binder.Bind("hourLater", hourLater); }
    void Update() override;

private:
    view::Object* HourLater() const;
};

} // namespace ww
