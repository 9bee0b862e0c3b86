// Which destination the player stands at, its decoration record, and the destination scene's
// backgrounds and music.
#pragma once

#include "catalogue/destination.hpp"
#include "save/save_data.hpp"
#include "view/audio_source.hpp"
#include "view/object.hpp"
#include "view/view_contract.hpp"

#include <functional>
#include <memory>

namespace ww {

// Everything DestinationController holds, with its value before start-up; its Reset() assigns a fresh one.
struct DestinationControllerState {
    // The very record in SaveData.DecorationsPlaced; null for a destination without a decoration.
    std::shared_ptr<ww::DecorationStatus> DecorationStatus;
    view::Handle<view::AudioSource> Background_Music;
    view::Handle<view::Object> DefaultBackground;
    view::Handle<view::Object> DecorationBackground;
    view::Handle<view::Object> MusicPlayer; // the object carrying the music
};

class DestinationController {
public:
    using State = DestinationControllerState;
    static inline State state_;
    // Read through the saved game: the catalogue record named by SaveData.LastDestinationID, or
    // nullptr while no saved game is loaded or the name names no destination.
    static const Destination* CurrentDestination();
    // Writes the record's identifier name into SaveData.LastDestinationID; does not save.
    static void CurrentDestination(const Destination& destination);
    static DestinationID CurrentDestinationID();

    // After a destination scene has loaded and CurrentDestination was set from its name.
    static void InitDestination();
    static void UpdateBackground();
    // Places or hides the bought decoration here, saves, and closes the shop.
    static void SwitchDecoration();
    static void MuteMusic();

    static void Reset();
    // What every destination scene must hold: its music under its background, and its two
    // backgrounds.
    static view::ViewContract SceneContract();

    // What the destination asks of the screens above it, which the shell connects
    // (ConnectSubsystemEvents). Wiring, not state: Reset keeps it.
    struct Events {
        // The decoration was placed or taken away: the shop's button shows it and the shop closes.
        std::function<void(const ww::DecorationStatus&)> decorationSwitched;
        // Whether the player muted the music.
        std::function<bool()> musicMuted;
    };
    static inline Events events;

private:
};

} // namespace ww
