/*
 * Moves one flake by rewriting its offsets: RestartSnowflake picks a start and an end, Update
 * slides between them until offsetMax has passed the screen's height, then a delayed Invoke
 * restarts the fall.
 */
#include "scenery/antarctica_snow.hpp"

#include "scenery/scenery_screen.hpp"
#include "view/object.hpp"

namespace ww {

namespace {
constexpr const char* kRestart = "RestartSnowflake";
constexpr double kPauseAfterFall = 1.0;
constexpr float kFallSpeed = 0.7f;
} // namespace

void AntarcticaSnow::Start() {
    size = 20;
    Invoke(kRestart, startTime, [this] { RestartSnowflake(); });
}

void AntarcticaSnow::RestartSnowflake() {
    // The offsets written below give the whole placement, so the flake needs no other reset.
    const view::Vector2 screen = ScreenSize();
    time = 0;
    if (RandomBetween(0, 1) > 0.5f)
        startPos = {RandomBetween(0, screen.x / 2), size - 1};
    else
        startPos = {-size, RandomBetween(-screen.y / 2, 0)};
    endPos = {RandomBetween(0.75f * screen.x, 2 * screen.x), size + screen.y};
    object()->SetOffsetMin(startPos);
    object()->SetOffsetMax({startPos.x + 50, startPos.y - size});
    isGoing = true;
}

void AntarcticaSnow::Update() {
    if (!isGoing) return;
    time += kFallSpeed * FrameSeconds();
    if (object()->offsetMax().y <= -ScreenSize().y) {
        // Cleared so that updates during the pause do not queue further restarts.
        isGoing = false;
        Invoke(kRestart, kPauseAfterFall, [this] { RestartSnowflake(); });
        return;
    }
    // endPos.y counts downwards, hence the minus. With height 600 and startPos.y 19, time 1 gives
    // 19 - 601 = -582, so time runs slightly past 1 before the fall ends.
    const view::Vector2 at{startPos.x + time * (endPos.x - startPos.x),
                           startPos.y - time * (endPos.y - startPos.y)};
    object()->SetOffsetMin(at);
    object()->SetOffsetMax({at.x + size, at.y + size});
}

} // namespace ww
