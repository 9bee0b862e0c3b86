#include "visits/destination_controller.hpp"

#include "catalogue/decoration.hpp"
#include "save/save_data_controller.hpp"
#include "ui/scene_lookup.hpp"
#include "view/engine.hpp"

#include <string>

namespace ww {

namespace {

// The first record of the destination in SaveData.DecorationsPlaced, or null.
std::shared_ptr<ww::DecorationStatus> FirstRecordOf(DestinationID destination) {
    const auto& placed = SaveDataController::state_.SaveData->DecorationsPlaced;
    if (!placed) return nullptr;
    for (const auto& record : *placed)
        if (record && record->DestinationIDEnum() == destination) return record;
    return nullptr;
}

} // namespace

const Destination* DestinationController::CurrentDestination() {
    if (!SaveDataController::state_.SaveData || !SaveDataController::state_.SaveData->LastDestinationID)
        return nullptr;
    return Destination::FindDestinationByID(SaveDataController::state_.SaveData->LastDestinationIDEnum());
}

void DestinationController::CurrentDestination(const Destination& destination) {
    SaveDataController::state_.SaveData->LastDestinationIDEnum(destination.DestinationID());
}

DestinationID DestinationController::CurrentDestinationID() {
    const Destination* here = CurrentDestination();
    return here ? here->DestinationID() : DestinationID::Null;
}

view::ViewContract DestinationController::SceneContract() {
    view::ViewContract contract("DestinationController");
    contract.AddNamed(&state_.MusicPlayer, "Background-Music")
        .AddNamed(&state_.DefaultBackground, "Background-Image")
        .AddNamed(&state_.DecorationBackground, "Deco-Background-Image")
        // How the shell tells a destination is on screen (visits checked, the screen laid out).
        .Expect("Background/Background-Music");
    return contract;
}

void DestinationController::InitDestination() {
    const DestinationID here = CurrentDestinationID();
    auto& placed = SaveDataController::state_.SaveData->DecorationsPlaced;
    if (!placed) placed = std::make_shared<List<std::shared_ptr<ww::DecorationStatus>>>();
    if (!FirstRecordOf(here)) {
        // A save from before this destination had its decoration gains the record here; the shell
        // saves it at the end of the destination load.
        if (const Decoration* decoration = Decoration::GetDecorationByDestinationID(here))
            placed->Add(std::make_shared<ww::DecorationStatus>(decoration->ID(), here, false, false));
    }
    state_.DecorationStatus = FirstRecordOf(here);

    // Looked for in the destination's own scene, so that a scene still going away is not used.
    if (const view::Scene* scene = view::Current().FindScene(ToString(here)))
        SceneContract().Bind(*scene);
    else
        SceneContract().Bind();
    state_.Background_Music = state_.MusicPlayer->Get<view::AudioSource>();
    UpdateBackground();
}

void DestinationController::UpdateBackground() {
    if (!state_.DecorationStatus) return;
    if (state_.DefaultBackground) state_.DefaultBackground->SetShown(!state_.DecorationStatus->IsPlaced);
    if (state_.DecorationBackground) state_.DecorationBackground->SetShown(state_.DecorationStatus->IsPlaced);
}

void DestinationController::SwitchDecoration() {
    if (!state_.DecorationStatus) return;
    state_.DecorationStatus->IsPlaced = !state_.DecorationStatus->IsPlaced;
    if (auto first = FirstRecordOf(CurrentDestinationID()))
        first->IsPlaced = state_.DecorationStatus->IsPlaced;
    SaveDataController::Save();
    UpdateBackground();
    if (events.decorationSwitched) events.decorationSwitched(*state_.DecorationStatus);
}

void DestinationController::MuteMusic() {
    if (!state_.Background_Music) return;
    state_.Background_Music->mute = events.musicMuted && events.musicMuted();
}

void DestinationController::Reset() {
    // Assigned in place, so the class's reference members, which are bound to fields of state_,
    // stay valid.
    state_ = {};
}

} // namespace ww
