// The music beat: a two-phase clock flipping once per beat of the current destination's music,
// which the scrapbook's stickers sway to. It restarts with the first phase at every destination load.
#include "shell/main_controller.hpp"
#include "visits/destination_controller.hpp"

namespace ww {

namespace {

float TempoOf(DestinationID destination) {
    return destination == DestinationID::NamibianSafari ? 100.0f : 60.0f;
}

} // namespace

void MainController::ResetScrapbookStickers() {
    CancelInvoke("ScrapbookSticker1");
    CancelInvoke("ScrapbookSticker2");
    state_.MusicBPM = TempoOf(DestinationController::CurrentDestinationID());
    ScrapbookSticker1();
}

void MainController::ScrapbookSticker1() {
    state_.IsFirstFrame = true;
    Invoke("ScrapbookSticker2", BeatSeconds(), [this] { ScrapbookSticker2(); });
}

void MainController::ScrapbookSticker2() {
    state_.IsFirstFrame = false;
    Invoke("ScrapbookSticker1", BeatSeconds(), [this] { ScrapbookSticker1(); });
}

} // namespace ww
